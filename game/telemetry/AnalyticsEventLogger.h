#pragma once
// Fans a game event out to its sinks: the engine's own analytics service and, kept for the record, the
// legacy analytics sink, which does nothing. It holds the parameters that Analytics gathers between a
// ClearParams and a LogEvent; they stay after the event is logged, until the next ClearParams.
#include "foundation/Singleton.h"

#include "engine/core/Event.h"

#include <map>
#include <string>

class AnalyticsEventLogger : public Singleton<AnalyticsEventLogger> {
public:
    static constexpr int MaxNumEventParams = 10; // not enforced

    // Forward to the legacy sink (inert) and to the engine's analytics service.
    bool flurry = true;
    bool engine = true;
    // The last event logged.
    std::string eventName;

    static inline engine::Event<const std::string&> onWillLogEvent;
    static inline engine::Event<const std::string&> onDidLogEvent;

    // The parameters of the event being built; one set for the run, so the game's static calls work
    // from any scene.
    static std::map<std::string, std::string>& EventParams();
    static void ClearParams() { EventParams().clear(); }
    // A second add of the same key is ignored with a warning.
    static void AddParam(const std::string& key, const std::string& value);

    // Logs through the registered logger's sinks; without one the event reaches no sink.
    static void Log(const std::string& name);
    void LogEvent(const std::string& name);
    void LogFlurryEvent(const std::string& /*name*/,
                        const std::map<std::string, std::string>& /*parameters*/) {}
    void LogEngineAnalyticsEvent(const std::string& name,
                                 const std::map<std::string, std::string>& parameters);
    // The parameters as JSON in the engine log (a debug aid).
    static void DumpParams(const std::map<std::string, std::string>& parameters);
};
