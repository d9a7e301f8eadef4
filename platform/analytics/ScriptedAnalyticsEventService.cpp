/*
 * Answers a test's questions about logged events from the recorded calls.
 */
#include "platform/analytics/ScriptedAnalyticsEventService.h"

namespace platform {

std::vector<std::string> ScriptedAnalyticsEventService::EventNames() const {
    std::vector<std::string> names;
    for (const auto& call : calls_)
        if (call.call == "LogEvent") names.push_back(call.name);
    return names;
}

// The pointer aims into the recorded calls, so a later call or Clear() can leave it dangling.
const ScriptedAnalyticsEventService::Call*
ScriptedAnalyticsEventService::LastEvent(const std::string& name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->call == "LogEvent" && it->name == name) return &*it;
    return nullptr;
}

} // namespace platform
