#pragma once
// The desktop game's remote config: the "server" is a JSON file of keys and values,
//     { "ec_bin": 40, "vc_refill": true, "wotd": { "days": 5 }, "slackWebhook": "https://..." }
// Numbers and flags become their text, objects and arrays their compact JSON, as the real service
// would hand them over. A missing file is a server with no values; a file that isn't a JSON object
// fails the fetch with one log line. Every operation ends within the call that asks for it: nothing here
// waits on a network, so boot doesn't wait a frame for each answer.
//
// With a state file (the data folder's "remote-config-state.json" in the game), the fetched values, the
// active ones and the fetch time are kept between runs like the real service's cache: the first run
// takes the file's values as fetched and activated, and later fetches read the file again only with a
// zero cache expiration or once the default expiration (the minimum fetch interval) has passed since
// the last fetch. Without a state file every fetch reads the file.
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/remoteconfig/RemoteConfigValues.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class LocalRemoteConfigService : public RemoteConfigService {
public:
    // "RemoteConfig.json" in the persistent-data folder.
    static std::filesystem::path DefaultFile();
    // "remote-config-state.json" in the persistent-data folder.
    static std::filesystem::path DefaultStateFile();

    explicit LocalRemoteConfigService(std::filesystem::path file = DefaultFile(),
                                      std::filesystem::path stateFile = {});

    const std::filesystem::path& File() const { return file_; }
    // Availability follows this (the analytics platform's start) when set; else always available.
    void FollowAvailability(std::function<RemoteConfigAvailability()> availability) {
        availability_ = std::move(availability);
    }

    RemoteConfigAvailability Availability() const override {
        return availability_ ? availability_() : RemoteConfigAvailability::Available;
    }
    RemoteConfigSettings ConfigSettings() const override { return state_->settings; }
    RemoteConfigTaskPtr SetConfigSettingsAsync(const RemoteConfigSettings& settings) override;
    RemoteConfigTaskPtr SetDefaultsAsync(const std::map<std::string, std::string>& defaults) override;
    RemoteConfigTaskPtr FetchAsync(std::optional<engine::TimeSpan> cacheExpiration) override;
    RemoteConfigTaskPtr ActivateAsync() override;
    RemoteConfigTaskPtr FetchAndActivateAsync() override;
    RemoteConfigInfo Info() const override { return state_->info; }
    RemoteConfigValue GetValue(const std::string& key) const override { return state_->values.Get(key); }
    std::vector<std::string> Keys() const override { return state_->values.Keys(); }

    // Largest remote-config file read, as for a downloaded answer.
    static constexpr std::size_t MaxFileBytes = 8u * 1024u * 1024u;
    // The file's keys and values as text; none (with the reason) when it can't be read as an object
    // (also when it is larger than MaxFileBytes, not a regular file, or nested too deeply).
    static std::optional<std::map<std::string, std::string>> ReadFile(const std::filesystem::path& file,
                                                                      std::string& error);

private:
    // A task already ended with `status`; `apply` has run when it completed.
    RemoteConfigTaskPtr Answer(RemoteConfigTaskStatus status, std::function<void()> apply,
                               std::string error = {});
    RemoteConfigTaskPtr Fetch(std::optional<engine::TimeSpan> cacheExpiration, bool activate);

    // The service's settings, values and fetch record.
    struct State {
        RemoteConfigSettings settings;
        RemoteConfigValues values;
        RemoteConfigInfo info;
        std::filesystem::path stateFile;
        bool Load();
        void Save() const;
    };
    std::weak_ptr<State> Weak() const { return state_; }

    std::filesystem::path file_;
    std::function<RemoteConfigAvailability()> availability_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace platform
