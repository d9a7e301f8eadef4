#pragma once
// Engine analytics for tests: the custom events in order.
#include "platform/analytics/EngineAnalyticsService.h"

#include <vector>

namespace platform {

class ScriptedEngineAnalyticsService : public EngineAnalyticsService {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
    };
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<Event> events;
};

} // namespace platform
