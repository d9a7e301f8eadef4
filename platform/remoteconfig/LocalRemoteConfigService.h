#pragma once
// The desktop game's remote config: the "server" is a JSON file of keys and values,
//     { "ec_bin": 40, "vc_refill": true, "wotd": { "days": 5 }, "slackWebhook": "https://..." }
// Numbers and flags become their text, objects and arrays their compact JSON, as the real service
// would hand them over. The file's values count as fetched and activated in an earlier run; a fetch
// reads the file again. A missing file is a server with no values; a file that isn't a JSON object
// fails the fetch with one log line. Every operation ends within the call that asks for it: nothing here
// waits on a network, so boot doesn't wait a frame for each answer.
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

    explicit LocalRemoteConfigService(std::filesystem::path file = DefaultFile());

    const std::filesystem::path& File() const { return file_; }

    RemoteConfigAvailability Availability() const override { return RemoteConfigAvailability::Available; }
    RemoteConfigSettings ConfigSettings() const override { return state_->settings; }
    RemoteConfigTaskPtr SetConfigSettingsAsync(const RemoteConfigSettings& settings) override;
    RemoteConfigTaskPtr SetDefaultsAsync(const std::map<std::string, std::string>& defaults) override;
    RemoteConfigTaskPtr FetchAsync(std::optional<engine::TimeSpan> cacheExpiration) override;
    RemoteConfigTaskPtr ActivateAsync() override;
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

    // The service's settings and values.
    struct State {
        RemoteConfigSettings settings;
        RemoteConfigValues values;
    };
    std::weak_ptr<State> Weak() const { return state_; }

    std::filesystem::path file_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace platform
