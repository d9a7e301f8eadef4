#pragma once
// The analytics platform's event service: events with typed parameters, user properties and the user
// id, collection and session settings. Main thread only.
//
// Two implementations: LocalAnalyticsEventService (the desktop game; "analytics-platform.jsonl") and
// ScriptedAnalyticsEventService (tests: every call recorded, faults on demand).
#include "platform/analytics/AnalyticsParameter.h"

#include "platform/records/ServiceSlot.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class AnalyticsEventService {
public:
    virtual ~AnalyticsEventService() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutMinutes(int minutes) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // None removes the property.
    virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;
    static AnalyticsEventService* Instance() { return ServiceSlot<AnalyticsEventService>::Get(); }
    // Replaces the installed one (null: none).
    static void Install(std::unique_ptr<AnalyticsEventService> service) {
        ServiceSlot<AnalyticsEventService>::Set(std::move(service));
    }
};

} // namespace platform
