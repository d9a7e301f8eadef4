#include "platform/remoteconfig/LocalRemoteConfigService.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

namespace platform {

std::filesystem::path LocalRemoteConfigService::DefaultFile() {
    return engine::Folders::PersistentDataPath() / "RemoteConfig.json";
}

LocalRemoteConfigService::LocalRemoteConfigService(std::filesystem::path file) : file_(std::move(file)) {
    std::string error;
    if (auto values = ReadFile(file_, error)) {
        state_->values.active = std::move(*values);
        state_->values.fetched = state_->values.active;
    } else {
        engine::Debug::LogError("[RemoteConfig] " + error);
    }
}

std::optional<std::map<std::string, std::string>>
LocalRemoteConfigService::ReadFile(const std::filesystem::path& file, std::string& error) {
    std::map<std::string, std::string> values;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return values;
    auto text = engine::Files::ReadText(file, MaxFileBytes);
    if (!text) {
        error = "Could not read " + file.string();
        return std::nullopt;
    }
    nlohmann::json tree;
    if (!engine::Json::Parse(*text, tree) || !tree.is_object()) {
        error = file.string() + " is not a JSON object of keys and values";
        return std::nullopt;
    }
    for (const auto& [key, value] : tree.items()) {
        if (value.is_null()) continue;
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

RemoteConfigTaskPtr LocalRemoteConfigService::Answer(RemoteConfigTaskStatus status,
                                                     std::function<void()> apply, std::string error) {
    if (status == RemoteConfigTaskStatus::Completed && apply) apply();
    return RemoteConfigTask::Finished(status, std::move(error));
}

RemoteConfigTaskPtr LocalRemoteConfigService::SetConfigSettingsAsync(const RemoteConfigSettings& settings) {
    return Answer(RemoteConfigTaskStatus::Completed, [state = Weak(), settings] {
        if (auto s = state.lock()) s->settings = settings;
    });
}

RemoteConfigTaskPtr
LocalRemoteConfigService::SetDefaultsAsync(const std::map<std::string, std::string>& defaults) {
    return Answer(RemoteConfigTaskStatus::Completed, [state = Weak(), defaults] {
        if (auto s = state.lock()) s->values.defaults = defaults;
    });
}

RemoteConfigTaskPtr LocalRemoteConfigService::FetchAsync(std::optional<engine::TimeSpan>) {
    // The file is read when the fetch is asked for and applied when it ends, like an answer in flight.
    std::string error;
    auto values = ReadFile(file_, error);
    if (!values) {
        engine::Debug::LogError("[RemoteConfig] Fetch failed: " + error);
        return Answer(RemoteConfigTaskStatus::Faulted, {}, error);
    }
    return Answer(RemoteConfigTaskStatus::Completed, [state = Weak(), fetched = std::move(*values)] {
        if (auto s = state.lock()) {
            s->values.fetched = fetched;
            s->values.fetchedPending = true;
        }
    });
}

RemoteConfigTaskPtr LocalRemoteConfigService::ActivateAsync() {
    return Answer(RemoteConfigTaskStatus::Completed, [state = Weak()] {
        if (auto s = state.lock()) s->values.Activate();
    });
}

} // namespace platform
