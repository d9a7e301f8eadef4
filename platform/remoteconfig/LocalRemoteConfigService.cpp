/*
 * Serves remote config values from a local JSON file that plays the server, with a second file
 * that remembers what was fetched and activated between runs. A fetch reads the config file into
 * the fetched set, and activation is the separate step that puts that set to use. Both go through
 * Answer, which applies the change and returns a finished task. Changes are closures over a weak
 * reference to the shared state, so they do nothing once that state is gone.
 */
#include "platform/remoteconfig/LocalRemoteConfigService.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

std::filesystem::path LocalRemoteConfigService::DefaultFile() {
    return engine::Folders::PersistentDataPath() / "RemoteConfig.json";
}

std::filesystem::path LocalRemoteConfigService::DefaultStateFile() {
    return engine::Folders::PersistentDataPath() / "remote-config-state.json";
}

LocalRemoteConfigService::LocalRemoteConfigService(std::filesystem::path file,
                                                   std::filesystem::path stateFile)
    : file_(std::move(file)) {
    state_->stateFile = std::move(stateFile);
    // Remembered state wins over the config file: after a restart, edits to that file show up only
    // through a fetch and activation.
    if (state_->Load()) return;
    std::string error;
    if (auto values = ReadFile(file_, error)) {
        state_->values.active = std::move(*values);
        // Copied from the active set because the values have just been moved there. A config file
        // that does not exist counts as an empty set, not as an error.
        state_->values.fetched = state_->values.active;
        // Without a state file no fetch time is recorded here, in line with Fetch, which never
        // treats such a service as cached.
        if (!state_->stateFile.empty()) {
            // The first run: as if this had been fetched and activated just now.
            state_->info.fetchTime = engine::DateTime::UtcNow();
            state_->info.lastFetchStatus = "Success";
            state_->Save();
        }
    } else {
        engine::Debug::LogError("[RemoteConfig] " + error);
    }
}

namespace {

nlohmann::json ToJson(const std::map<std::string, std::string>& values) {
    return nlohmann::json(values);
}

std::map<std::string, std::string> FromJson(const nlohmann::json& tree) {
    std::map<std::string, std::string> values;
    // Entries that are not strings are dropped, and anything but an object gives an empty map.
    if (tree.is_object())
        for (const auto& [key, value] : tree.items())
            if (value.is_string()) values[key] = value.get<std::string>();
    return values;
}

} // namespace

// False means there is nothing to resume from: no path, no file, or content that is not a JSON
// object. The constructor then falls back to the config file.
bool LocalRemoteConfigService::State::Load() {
    if (stateFile.empty()) return false;
    std::error_code ec;
    if (!std::filesystem::exists(stateFile, ec)) return false;
    auto text = engine::Files::ReadText(stateFile);
    nlohmann::json tree = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!tree.is_object()) {
        engine::Debug::LogWarning("[RemoteConfig] " + stateFile.string() +
                                  " is damaged; starting from the file");
        return false;
    }
    values.fetched = FromJson(tree.value("fetched", nlohmann::json::object()));
    values.active = FromJson(tree.value("active", nlohmann::json::object()));
    values.fetchedPending = tree.value("fetchedPending", false);
    if (tree.contains("fetchTime") && tree["fetchTime"].is_string())
        info.fetchTime = engine::DateTime::ParseIso(tree["fetchTime"].get<std::string>());
    // A missing key keeps the value the state already holds.
    info.lastFetchStatus = tree.value("lastFetchStatus", info.lastFetchStatus);
    info.lastFetchFailureReason = tree.value("lastFetchFailureReason", info.lastFetchFailureReason);
    return true;
}

// Settings and defaults are not part of the saved state, so the caller has to set them again on
// each run.
void LocalRemoteConfigService::State::Save() const {
    if (stateFile.empty()) return;
    nlohmann::json tree = {{"fetched", ToJson(values.fetched)},
                           {"active", ToJson(values.active)},
                           {"fetchedPending", values.fetchedPending},
                           {"lastFetchStatus", info.lastFetchStatus},
                           {"lastFetchFailureReason", info.lastFetchFailureReason}};
    // Left out when nothing has been fetched, and Load then leaves the time unset too.
    if (info.fetchTime) tree["fetchTime"] = info.fetchTime->ToIsoString();
    std::error_code ec;
    std::filesystem::create_directories(stateFile.parent_path(), ec);
    std::ofstream out(stateFile);
    out << tree.dump(2) << "\n";
    // A file that could not be opened also leaves the stream in a failed state, so this one check
    // covers it.
    if (!out) engine::Debug::LogWarning("[RemoteConfig] Could not write " + stateFile.string());
}

std::optional<std::map<std::string, std::string>>
LocalRemoteConfigService::ReadFile(const std::filesystem::path& file, std::string& error) {
    std::map<std::string, std::string> values;
    std::error_code ec;
    // No file means an empty set of values. Only a file that exists but can't be read or parsed is
    // an error.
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
        // A null entry leaves its key out altogether, as if the file did not name it.
        if (value.is_null()) continue;
        // Values are kept as text, with strings stored without their quotes: 5 and "5" both become
        // 5, true becomes true, and a nested object becomes its compact JSON.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

RemoteConfigTaskPtr LocalRemoteConfigService::Answer(RemoteConfigTaskStatus status,
                                                     std::function<void()> apply, std::string error) {
    // The change is made before the task is handed back, so a caller holding a completed task
    // already sees the new state. Other statuses skip it.
    if (status == RemoteConfigTaskStatus::Completed && apply) apply();
    return RemoteConfigTask::Finished(status, std::move(error));
}

RemoteConfigTaskPtr LocalRemoteConfigService::SetConfigSettingsAsync(const RemoteConfigSettings& settings) {
    // The settings are captured by value, so the closure does not depend on the caller's object.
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

// Common path of both fetch calls. Without an explicit expiration the minimum interval from the
// settings applies.
RemoteConfigTaskPtr LocalRemoteConfigService::Fetch(std::optional<engine::TimeSpan> cacheExpiration,
                                                    bool activate) {
    const engine::TimeSpan expiration = cacheExpiration.value_or(engine::TimeSpan::FromMilliseconds(
        static_cast<double>(state_->settings.minimumFetchIntervalInMilliseconds)));
    const auto& last = state_->info.fetchTime;
    // The cache holds while the time since the last successful fetch is strictly below the
    // expiration. With 3,600,000 ms, a fetch 20 minutes after the last one is answered from the
    // cache, and one after exactly 60 minutes reads the file.
    const bool cached = !state_->stateFile.empty() && last &&
                        engine::DateTime::UtcNow().Ticks() - last->Ticks() < expiration.Ticks();
    // Activation comes before the save so that the state file records the newly active set. The
    // cached path uses this as well, so values fetched earlier can still be activated without
    // reading the file.
    auto finish = [activate](State& s) {
        if (activate) s.values.Activate();
        s.Save();
    };
    if (cached) {
        // The cache still holds: nothing is read, what was fetched before stays.
        return Answer(RemoteConfigTaskStatus::Completed, [state = Weak(), finish] {
            if (auto s = state.lock()) finish(*s);
        });
    }
    // The file is read when the fetch is asked for and applied when it ends, like an answer in flight.
    std::string error;
    auto values = ReadFile(file_, error);
    if (!values) {
        engine::Debug::LogError("[RemoteConfig] Fetch failed: " + error);
        // Only the status and reason change. The values and the fetch time stay, so a failure does
        // not count as a fresh fetch and the next call may read the file again.
        state_->info.lastFetchStatus = "Failure";
        state_->info.lastFetchFailureReason = "Error";
        return Answer(RemoteConfigTaskStatus::Faulted, {}, error);
    }
    return Answer(RemoteConfigTaskStatus::Completed, [state = Weak(), fetched = std::move(*values), finish] {
        if (auto s = state.lock()) {
            s->values.fetched = fetched;
            // Marked before finish runs, so activation and the saved file both see that a new set
            // has arrived.
            s->values.fetchedPending = true;
            s->info.fetchTime = engine::DateTime::UtcNow();
            s->info.lastFetchStatus = "Success";
            s->info.lastFetchFailureReason = "None";
            finish(*s);
        }
    });
}

RemoteConfigTaskPtr LocalRemoteConfigService::FetchAsync(std::optional<engine::TimeSpan> cacheExpiration) {
    // The fetched values stay out of use until ActivateAsync is called.
    return Fetch(cacheExpiration, false);
}

RemoteConfigTaskPtr LocalRemoteConfigService::FetchAndActivateAsync() {
    return Fetch(std::nullopt, true);
}

RemoteConfigTaskPtr LocalRemoteConfigService::ActivateAsync() {
    return Answer(RemoteConfigTaskStatus::Completed, [state = Weak()] {
        if (auto s = state.lock()) {
            s->values.Activate();
            // Saved so that the activated set is the one Load restores on the next start.
            s->Save();
        }
    });
}

} // namespace platform
