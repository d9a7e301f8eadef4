#pragma once
// Analytics events for tests: every call recorded in order; Fail() makes every later call throw.
#include "platform/analytics/AnalyticsEventService.h"

#include <stdexcept>

namespace platform {

class ScriptedAnalyticsEventService : public AnalyticsEventService {
public:
    struct Call {
        std::string call; // "LogEvent", "SetUserProperty", "SetUserId", ...
        std::string name; // event or property name, or the user id
        std::vector<AnalyticsParameter> parameters;
        std::optional<std::string> value; // property value
    };

    void Fail(bool fail = true) { failing_ = fail; }
    const std::vector<Call>& Calls() const { return calls_; }
    // The events logged, by name, in order.
    std::vector<std::string> EventNames() const;
    // The last event of that name, or none.
    const Call* LastEvent(const std::string& name) const;
    void Clear() { calls_.clear(); }

    void SetAnalyticsCollectionEnabled(bool enabled) override {
        Record({"SetAnalyticsCollectionEnabled", enabled ? "true" : "false", {}, {}});
    }
    void SetSessionTimeoutMinutes(int minutes) override {
        Record({"SetSessionTimeoutDuration", std::to_string(minutes), {}, {}});
    }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        Record({"LogEvent", name, parameters, {}});
    }
    void SetUserId(const std::string& id) override { Record({"SetUserId", id, {}, {}}); }
    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override {
        Record({"SetUserProperty", name, {}, value});
    }

private:
    void Record(Call call) {
        if (failing_) throw std::runtime_error("the analytics service failed");
        calls_.push_back(std::move(call));
    }
    bool failing_ = false;
    std::vector<Call> calls_;
};

} // namespace platform
