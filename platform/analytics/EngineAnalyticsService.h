#pragma once
// The engine's own analytics service: one custom event a game event, a name and text parameters.
// LocalEngineAnalyticsService writes "analytics-engine.jsonl"; ScriptedEngineAnalyticsService records.
#include "platform/records/ServiceSlot.h"
#include <map>

#include <memory>
#include <string>

namespace platform {

class EngineAnalyticsService {
public:
    virtual ~EngineAnalyticsService() = default;
    virtual void CustomEvent(const std::string& name,
                             const std::map<std::string, std::string>& parameters) = 0;
    static EngineAnalyticsService* Instance() { return ServiceSlot<EngineAnalyticsService>::Get(); }
    // Replaces the installed one (null: none).
    static void Install(std::unique_ptr<EngineAnalyticsService> service) {
        ServiceSlot<EngineAnalyticsService>::Set(std::move(service));
    }
};

} // namespace platform
