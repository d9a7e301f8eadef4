#pragma once
// The three value sets every remote-config service keeps: in-app defaults, the last fetched values and
// the activated ones that reads see.
#include "platform/remoteconfig/RemoteConfigValue.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

struct RemoteConfigValues {
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    bool fetchedPending = false; // fetched values not activated yet

    RemoteConfigValue Get(const std::string& key) const;
    std::vector<std::string> Keys() const;
    // Fetched values become the active ones; false when nothing new was waiting.
    bool Activate();
};

} // namespace platform
