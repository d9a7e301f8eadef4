#pragma once
// The analytics platform's remote-configuration service, as the game uses it: start-up state, settings,
// in-app defaults, fetch, activation and reads of the activated values. Operations answer with a task
// the caller polls once per frame.
//
// Two implementations: LocalRemoteConfigService (the desktop game; values from a JSON file) and
// ScriptedRemoteConfigService (tests: outcomes and delays set by the test, every call recorded).
#include "platform/remoteconfig/RemoteConfigTask.h"
#include "platform/remoteconfig/RemoteConfigValue.h"

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Whether the platform behind the service has started.
enum class RemoteConfigAvailability { Starting, Available, Unavailable };

struct RemoteConfigSettings {
    std::uint64_t fetchTimeoutInMilliseconds = 60'000;
    std::uint64_t minimumFetchIntervalInMilliseconds = 12 * 60 * 60 * 1000ull;
};

// What the service knows of its last fetch.
struct RemoteConfigInfo {
    std::optional<engine::DateTime> fetchTime;   // UTC; none before the first successful fetch
    std::string lastFetchStatus = "NoFetchYet";  // "Success", "Failure", "Pending" or "NoFetchYet"
    std::string lastFetchFailureReason = "None"; // "None", "Error" or "Throttled"
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual RemoteConfigAvailability Availability() const = 0;

    virtual RemoteConfigSettings ConfigSettings() const = 0;
    virtual RemoteConfigTaskPtr SetConfigSettingsAsync(const RemoteConfigSettings& settings) = 0;
    virtual RemoteConfigTaskPtr SetDefaultsAsync(const std::map<std::string, std::string>& defaults) = 0;
    // None: the service's own default cache expiration.
    virtual RemoteConfigTaskPtr FetchAsync(std::optional<engine::TimeSpan> cacheExpiration) = 0;
    // Makes the fetched values the ones that reads return.
    virtual RemoteConfigTaskPtr ActivateAsync() = 0;
    // Both in one operation, with the default cache expiration.
    virtual RemoteConfigTaskPtr FetchAndActivateAsync() = 0;
    virtual RemoteConfigInfo Info() const = 0;

    // The activated value (or default) of the key; a key held nowhere reads as the static default.
    virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
    // Keys of the activated values and the defaults, sorted.
    virtual std::vector<std::string> Keys() const = 0;

    // ---- The service the game uses ----
    // The installed service, or null while none is installed.
    static RemoteConfigService* Instance();
    // Replaces the installed service (null: none).
    static void Install(std::unique_ptr<RemoteConfigService> service);
};

} // namespace platform
