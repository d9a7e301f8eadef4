#pragma once
#include <string>

// Told when a TimeOut runs out.
class TimeOutListener {
public:
    virtual ~TimeOutListener() = default;
    virtual void OnTimeOut(const std::string& id) = 0;
};
