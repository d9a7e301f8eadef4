/*
 * Plays a remote-config service from a script timed in engine frames. Each operation goes through
 * Run, which records the call, fixes its outcome and returns a polled task. The shared state
 * changes when that task is first seen completed, not when its frame arrives.
 */
#include "platform/remoteconfig/ScriptedRemoteConfigService.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace platform {

ScriptedRemoteConfigService::ScriptedRemoteConfigService(RemoteConfigAvailability initial)
    : initial_(initial) {}

void ScriptedRemoteConfigService::ChangeAvailabilityAt(std::int64_t frame, RemoteConfigAvailability state) {
    changes_.emplace_back(frame, state);
    // The stable sort keeps changes for the same frame in the order they were added, so the one
    // added last wins in Availability().
    std::stable_sort(changes_.begin(), changes_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

RemoteConfigAvailability ScriptedRemoteConfigService::Availability() const {
    RemoteConfigAvailability state = initial_;
    const std::int64_t now = engine::Time::FrameCount();
    // The list is ascending, so the last change already due stays. With Available at frame 5 and
    // Unavailable at frame 9, frame 7 answers Available.
    for (const auto& [frame, change] : changes_)
        if (frame <= now) state = change;
    return state;
}

void ScriptedRemoteConfigService::SetOutcome(Operation operation, Outcome outcome) {
    outcomes_[operation] = outcome;
}

int ScriptedRemoteConfigService::CountOf(Operation operation) const {
    return static_cast<int>(std::count_if(state_->calls.begin(), state_->calls.end(),
                                          [operation](const Call& c) { return c.operation == operation; }));
}

RemoteConfigTaskPtr ScriptedRemoteConfigService::Run(Call call, std::function<void(State&)> apply) {
    // The outcome is copied into the task, so a later SetOutcome doesn't alter an operation in
    // flight. With none set, the default completes after one frame.
    Outcome outcome = outcomes_.count(call.operation) ? outcomes_[call.operation] : Outcome{};
    state_->calls.push_back(call);
    // Asked at frame 10 with a delay of 1, the task is Running throughout frame 10 and completes
    // at the first look from frame 11 on.
    const std::int64_t endFrame = call.frame + outcome.delayFrames;
    // A task that outlives the service still ends, but finds no state to apply to.
    std::weak_ptr<State> weak = state_;
    return RemoteConfigTask::Polled(
        [outcome, endFrame] {
            if (outcome.never || engine::Time::FrameCount() < endFrame)
                return RemoteConfigTaskStatus::Running;
            return outcome.status;
        },
        [weak, apply = std::move(apply)](RemoteConfigTaskStatus end) {
            // A faulted or cancelled operation leaves the state as it was, the fetch record
            // included.
            if (end != RemoteConfigTaskStatus::Completed) return;
            if (auto state = weak.lock()) apply(*state);
        });
}

RemoteConfigTaskPtr
ScriptedRemoteConfigService::SetConfigSettingsAsync(const RemoteConfigSettings& settings) {
    return Run({Operation::SetConfigSettings, engine::Time::FrameCount(), std::nullopt, settings},
               [settings](State& s) { s.settings = settings; });
}

RemoteConfigTaskPtr
ScriptedRemoteConfigService::SetDefaultsAsync(const std::map<std::string, std::string>& defaults) {
    // The new defaults replace the earlier set as a whole; nothing is merged.
    return Run({Operation::SetDefaults, engine::Time::FrameCount(), std::nullopt, {}},
               [defaults](State& s) { s.values.defaults = defaults; });
}

RemoteConfigTaskPtr ScriptedRemoteConfigService::FetchAsync(std::optional<engine::TimeSpan> cacheExpiration) {
    return Run({Operation::Fetch, engine::Time::FrameCount(), cacheExpiration, {}}, [](State& s) {
        // The server values are read when the task ends, so values set during the delay are the
        // ones fetched.
        s.values.fetched = s.server;
        s.values.fetchedPending = true;
        s.info.fetchTime = engine::DateTime::UtcNow();
        s.info.lastFetchStatus = "Success";
    });
}

RemoteConfigTaskPtr ScriptedRemoteConfigService::ActivateAsync() {
    return Run({Operation::Activate, engine::Time::FrameCount(), std::nullopt, {}},
               [](State& s) { s.values.Activate(); });
}

RemoteConfigTaskPtr ScriptedRemoteConfigService::FetchAndActivateAsync() {
    return Run({Operation::FetchAndActivate, engine::Time::FrameCount(), std::nullopt, {}}, [](State& s) {
        s.values.fetched = s.server;
        // Must be set before Activate() below, which copies nothing unless fetched values are
        // pending.
        s.values.fetchedPending = true;
        s.info.fetchTime = engine::DateTime::UtcNow();
        s.info.lastFetchStatus = "Success";
        s.values.Activate();
    });
}

RemoteConfigValue ScriptedRemoteConfigService::GetValue(const std::string& key) const {
    if (!state_->failingKey.empty() && key == state_->failingKey)
        throw RemoteConfigValueError("the service failed to read " + key);
    return state_->values.Get(key);
}

} // namespace platform
