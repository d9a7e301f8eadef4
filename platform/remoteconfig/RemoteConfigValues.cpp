/*
 * Looks a key up in the activated values first and the defaults second; fetched values stay
 * invisible to reads until Activate copies them over.
 */
#include "platform/remoteconfig/RemoteConfigValues.h"

#include <set>

namespace platform {

RemoteConfigValue RemoteConfigValues::Get(const std::string& key) const {
    if (auto it = active.find(key); it != active.end()) return {it->second, RemoteConfigValueSource::Remote};
    if (auto it = defaults.find(key); it != defaults.end())
        return {it->second, RemoteConfigValueSource::Default};
    return {};
}

std::vector<std::string> RemoteConfigValues::Keys() const {
    std::set<std::string> keys;
    for (const auto& [key, value] : active)
        keys.insert(key);
    for (const auto& [key, value] : defaults)
        keys.insert(key);
    return {keys.begin(), keys.end()};
}

bool RemoteConfigValues::Activate() {
    if (!fetchedPending) return false;
    // The whole set is replaced, so a key missing from the last fetch falls back to its default.
    active = fetched;
    fetchedPending = false;
    return true;
}

} // namespace platform
