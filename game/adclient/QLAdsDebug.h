#pragma once
// The ad client's log: information lines only while the client's logging is on, errors always.
#include <string_view>

class QLAdsDebug {
public:
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
};
