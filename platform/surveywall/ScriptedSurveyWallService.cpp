/*
 * Lets a test play the survey partner by hand. Configure only notes that it was called, and each
 * event method builds its record or data at once and passes a callback to Later. The callback
 * looks up the handler when it runs and does nothing if none is set.
 */
#include "platform/surveywall/ScriptedSurveyWallService.h"

#include <utility>

namespace platform {

void ScriptedSurveyWallService::Step(int n) {
    // A count of 0 or less runs no frame.
    for (int i = 0; i < n; ++i)
        FrameTick();
}

bool ScriptedSurveyWallService::Logged(const std::string& prefix) const {
    for (const auto& entry : log)
        if (entry.rfind(prefix, 0) == 0) return true;
    return false;
}

void ScriptedSurveyWallService::Configure(const std::string& apiToken) {
    // The token is kept in its own member and stays out of the log entry.
    log.push_back("Configure");
    token = apiToken;
    configured = true;
}

void ScriptedSurveyWallService::Ready(const std::string& id, bool wall, bool event, int code) {
    // Starts from the common record and overrides the availability; the event count follows from
    // the flag, 1 or 0.
    SurveyPlacement p = Record(id);
    p.code = code;
    p.isSurveyWallAvailable = wall;
    p.isEventAvailable = event;
    p.eventCount = event ? 1 : 0;
    Later([this, p] {
        if (handlers.placementReady) handlers.placementReady(p);
    });
}

void ScriptedSurveyWallService::Expire(const std::string& id) {
    Later([this, id] {
        if (handlers.placementExpired) handlers.placementExpired(id);
    });
}

void ScriptedSurveyWallService::OpenWall(const std::string& id) {
    Later([this, p = Record(id)] {
        if (handlers.surveyWallOpened) handlers.surveyWallOpened(p);
    });
}

void ScriptedSurveyWallService::DismissWall(const std::string& id) {
    Later([this, p = Record(id)] {
        if (handlers.surveyWallDismissed) handlers.surveyWallDismissed(p);
    });
}

void ScriptedSurveyWallService::OpenEvent(const std::string& id) {
    Later([this, p = Record(id)] {
        if (handlers.eventOpened) handlers.eventOpened(p);
    });
}

void ScriptedSurveyWallService::DismissEvent(const std::string& id) {
    Later([this, p = Record(id)] {
        if (handlers.eventDismissed) handlers.eventDismissed(p);
    });
}

void ScriptedSurveyWallService::Rewards(std::vector<SurveyReward> rewards) {
    Later([this, rewards = std::move(rewards)] {
        if (handlers.rewardCollection) handlers.rewardCollection(rewards);
    });
}

} // namespace platform
