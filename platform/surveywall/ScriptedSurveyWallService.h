#pragma once
// The survey-wall partner for tests: the test sends what the partner would report (a placement ready,
// also with the not-ready code or without a wall; expired; a wall or an event opened and dismissed; a
// reward collection), each delivered by the next FrameTick. Every call is logged as text ("Configure",
// "SetUniqueUserIdentifier abcAFUID", "ShowSurveyWall tok-1"); the token itself is never logged.
#include "platform/records/FrameQueue.h"
#include "platform/surveywall/SurveyWallService.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class ScriptedSurveyWallService : public SurveyWallService {
public:
    std::vector<std::string> log;
    std::string token; // the token it was configured with
    bool configured = false;

    void SetHandlers(SurveyWallHandlers h) override { handlers = std::move(h); }
    void FrameTick() override { due.Step(); }

    void Configure(const std::string& apiToken) override;
    void SetUniqueUserIdentifier(const std::string& id) override {
        log.push_back("SetUniqueUserIdentifier " + id);
    }
    void ShowSurveyWall(const std::string& id) override { log.push_back("ShowSurveyWall " + id); }
    void DisplayEvent(const std::string& id) override { log.push_back("DisplayEvent " + id); }
    bool HasEvent(const SurveyPlacement& placement) const override { return placement.isEventAvailable; }

    // What the partner reports, delivered at the next FrameTick.
    void Ready(const std::string& id, bool wall = true, bool event = false, int code = 0);
    void Expire(const std::string& id);
    void OpenWall(const std::string& id);
    void DismissWall(const std::string& id);
    void OpenEvent(const std::string& id);
    void DismissEvent(const std::string& id);
    void Rewards(std::vector<SurveyReward> rewards);
    // Runs FrameTick n times (for tests without a frame hook).
    void Step(int n = 1);
    bool Logged(const std::string& prefix) const;

private:
    void Later(std::function<void()> deliver) { due.Later(1, std::move(deliver)); }
    static SurveyPlacement Record(const std::string& id) {
        SurveyPlacement p;
        p.identifier = id;
        return p;
    }

    SurveyWallHandlers handlers;
    FrameQueue due;
};

} // namespace platform
