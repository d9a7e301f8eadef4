/*
 * Writes each call to the file as one record, under a call name and with its arguments. Turning
 * collection off is only recorded too: later events are still written.
 */
#include "platform/analytics/LocalAnalyticsEventService.h"

namespace platform {

void LocalAnalyticsEventService::SetAnalyticsCollectionEnabled(bool enabled) {
    file_.Write("SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

void LocalAnalyticsEventService::SetSessionTimeoutMinutes(int minutes) {
    file_.Write("SetSessionTimeoutDuration", {{"minutes", minutes}});
}

void LocalAnalyticsEventService::LogEvent(const std::string& name,
                                          const std::vector<AnalyticsParameter>& parameters) {
    // Starts as an object so that an event without parameters is written with {} and not null.
    // When a name occurs twice, the last value stays.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& parameter : parameters)
        values[parameter.name] = parameter.ValueJson();
    file_.Write("LogEvent", {{"name", name}, {"parameters", values}});
}

void LocalAnalyticsEventService::SetUserId(const std::string& id) {
    file_.Write("SetUserId", {{"id", id}});
}

void LocalAnalyticsEventService::SetUserProperty(const std::string& name,
                                                 const std::optional<std::string>& value) {
    // A removed property is written as null, which keeps it apart from one set to an empty text.
    file_.Write("SetUserProperty",
                {{"name", name}, {"value", value ? nlohmann::json(*value) : nlohmann::json()}});
}

} // namespace platform
