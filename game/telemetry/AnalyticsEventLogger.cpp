/*
 * Gathers an event's parameters in one map shared by the whole run and hands the event, with that
 * map, to the sinks whose flags are set. LogEvent raises onWillLogEvent, runs the sinks and raises
 * onDidLogEvent, in that order. Logging leaves the map untouched, so a caller clears it before
 * gathering for the next event.
 */
#include "telemetry/AnalyticsEventLogger.h"

#include "platform/analytics/EngineAnalyticsService.h"

#include <nlohmann/json.hpp>

#include <exception>

std::map<std::string, std::string>& AnalyticsEventLogger::EventParams() {
    static std::map<std::string, std::string> params;
    return params;
}

void AnalyticsEventLogger::AddParam(const std::string& key, const std::string& value) {
    // emplace leaves an existing entry alone: adding "boot" as "a" and then as "b" keeps "a".
    if (!EventParams().emplace(key, value).second)
        engine::Debug::LogWarning("[AnalyticsEventLogger] Parameter added twice: " + key);
}

void AnalyticsEventLogger::Log(const std::string& name) {
    if (InstanceExists()) Instance()->LogEvent(name);
}

void AnalyticsEventLogger::LogEvent(const std::string& name) {
    eventName = name;
    onWillLogEvent.Raise(name);
    if (flurry) LogFlurryEvent(name, EventParams());
    if (engine) LogEngineAnalyticsEvent(name, EventParams());
    onDidLogEvent.Raise(name);
}

void AnalyticsEventLogger::LogEngineAnalyticsEvent(const std::string& name,
                                                   const std::map<std::string, std::string>& parameters) {
    platform::EngineAnalyticsService* service = platform::EngineAnalyticsService::Instance();
    if (!service) return;
    // A standard exception ends here as a log line, so LogEvent still goes on to raise
    // onDidLogEvent.
    try {
        service->CustomEvent(name, parameters);
    } catch (const std::exception& ex) {
        engine::Debug::LogError("[AnalyticsEventLogger] " + name + ": " + ex.what());
    }
}

void AnalyticsEventLogger::DumpParams(const std::map<std::string, std::string>& parameters) {
    engine::Debug::Log("[AnalyticsEventLogger] " + nlohmann::json(parameters).dump());
}
