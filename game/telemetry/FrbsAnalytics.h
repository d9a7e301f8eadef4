#pragma once
// The second analytics sink, in its least form until the telemetry feature lands: an event goes to the
// engine log and to a short list the tests read.
#include "engine/core/Debug.h"

#include <string>
#include <vector>

class FrbsAnalytics {
public:
    static void LogEvent(const std::string& name) {
        engine::Debug::Log("[FrbsAnalytics] " + name);
        std::vector<std::string>& events = Logged();
        if (events.size() >= MaxLogged) events.erase(events.begin());
        events.push_back(name);
    }
    // What was logged this run, oldest first (at most the last 200 events).
    static const std::vector<std::string>& LoggedEvents() { return Logged(); }
    static void ClearLoggedEvents() { Logged().clear(); }

private:
    static constexpr std::size_t MaxLogged = 200;
    static std::vector<std::string>& Logged() {
        static std::vector<std::string> events;
        return events;
    }
};
