#pragma once
// Remote config for tests: the test sets when the platform becomes available, how each operation ends
// and after how many frames (or that it never ends), and what a fetch brings; every call is recorded.
#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/remoteconfig/RemoteConfigValues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class ScriptedRemoteConfigService : public RemoteConfigService {
public:
    enum class Operation { SetConfigSettings, SetDefaults, Fetch, Activate, FetchAndActivate };

    // How an operation ends: `status` after `delayFrames` frames (0: it is over when asked), or never.
    struct Outcome {
        RemoteConfigTaskStatus status = RemoteConfigTaskStatus::Completed;
        int delayFrames = 1;
        bool never = false;
        static Outcome Never() { return {RemoteConfigTaskStatus::Running, 0, true}; }
    };

    struct Call {
        Operation operation;
        std::int64_t frame;
        std::optional<engine::TimeSpan> cacheExpiration; // Fetch
        RemoteConfigSettings settings;                   // SetConfigSettings
    };

    explicit ScriptedRemoteConfigService(
        RemoteConfigAvailability initial = RemoteConfigAvailability::Available);

    // From frame `frame` on (engine frame count), Availability() answers `state`.
    void ChangeAvailabilityAt(std::int64_t frame, RemoteConfigAvailability state);
    void SetOutcome(Operation operation, Outcome outcome);
    // What the next successful fetch brings.
    void SetServerValues(std::map<std::string, std::string> values) { state_->server = std::move(values); }
    // Values already active (as if activated in an earlier run).
    void SetActiveValues(std::map<std::string, std::string> values) {
        state_->values.active = std::move(values);
    }
    // Makes GetValue throw for this key (a service failing under the reader).
    void FailReadsOf(std::string key) { state_->failingKey = std::move(key); }

    const std::vector<Call>& Calls() const { return state_->calls; }
    int CountOf(Operation operation) const;

    RemoteConfigAvailability Availability() const override;
    RemoteConfigSettings ConfigSettings() const override { return state_->settings; }
    RemoteConfigTaskPtr SetConfigSettingsAsync(const RemoteConfigSettings& settings) override;
    RemoteConfigTaskPtr SetDefaultsAsync(const std::map<std::string, std::string>& defaults) override;
    RemoteConfigTaskPtr FetchAsync(std::optional<engine::TimeSpan> cacheExpiration) override;
    RemoteConfigTaskPtr ActivateAsync() override;
    RemoteConfigTaskPtr FetchAndActivateAsync() override;
    RemoteConfigInfo Info() const override { return state_->info; }
    // The defaults the wrapper last gave.
    const std::map<std::string, std::string>& Defaults() const { return state_->values.defaults; }
    RemoteConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override { return state_->values.Keys(); }

private:
    struct State {
        RemoteConfigSettings settings;
        RemoteConfigValues values;
        RemoteConfigInfo info;
        std::map<std::string, std::string> server;
        std::string failingKey;
        std::vector<Call> calls;
    };
    RemoteConfigTaskPtr Run(Call call, std::function<void(State&)> apply);

    RemoteConfigAvailability initial_;
    std::vector<std::pair<std::int64_t, RemoteConfigAvailability>> changes_;
    std::map<Operation, Outcome> outcomes_;
    // Shared with the tasks in flight, which apply their operation only while the service lives.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace platform
