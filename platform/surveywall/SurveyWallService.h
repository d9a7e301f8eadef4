#pragma once
// The survey-wall partner: configured with the game's API token and told the player's survey user id, it
// reports which of its placements have a survey wall ready, shows a placement's survey wall or its survey
// event, and reports the rewards the player earned there as one collection. Main thread only.
//
// Every answer comes through the handlers set with SetHandlers, from FrameTick (called once a frame by
// the wrapper), never inside the call that caused it.
//
// LocalSurveyWallService draws a sample wall over the game and keeps the partner's side in
// "SurveyWall.json"; ScriptedSurveyWallService answers as a test scripts it and records every call.
#include "platform/records/ServiceSlot.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What the partner tells about one placement.
struct SurveyPlacement {
    static constexpr int NotReadyCode = -1;
    std::string identifier;
    int code = 0; // NotReadyCode: the partner is not ready
    bool isSurveyWallAvailable = false;
    bool hasHotSurvey = false;
    int minPayout = 0, maxPayout = 0;
    int minSurveyLength = 0, maxSurveyLength = 0; // minutes
    std::string errorMessage;
    bool isEventAvailable = false;
    int eventCount = 0;
};

// One reward the player earned on a placement.
struct SurveyReward {
    std::string transactionIdentifier;
    std::string placementIdentifier;
    std::string currencyName;
    int amount = 0;
};

struct SurveyWallHandlers {
    std::function<void(const SurveyPlacement&)> placementReady;
    std::function<void(const std::string&)> placementExpired; // placement identifier
    std::function<void(const SurveyPlacement&)> surveyWallOpened;
    std::function<void(const SurveyPlacement&)> surveyWallDismissed;
    std::function<void(const std::vector<SurveyReward>&)> rewardCollection;
    std::function<void(const SurveyPlacement&)> eventOpened;
    std::function<void(const SurveyPlacement&)> eventDismissed;
};

class SurveyWallService {
public:
    virtual ~SurveyWallService() = default;

    virtual void SetHandlers(SurveyWallHandlers handlers) = 0;
    // Delivers the answers that are due; called once per frame.
    virtual void FrameTick() = 0;

    virtual void Configure(const std::string& apiToken) = 0;
    virtual void SetUniqueUserIdentifier(const std::string& id) = 0;
    virtual void ShowSurveyWall(const std::string& placementIdentifier) = 0;
    virtual void DisplayEvent(const std::string& placementIdentifier) = 0;
    virtual bool HasEvent(const SurveyPlacement& placement) const = 0;

    static SurveyWallService* Instance() { return ServiceSlot<SurveyWallService>::Get(); }
    static void Install(std::unique_ptr<SurveyWallService> service) {
        ServiceSlot<SurveyWallService>::Set(std::move(service));
    }
};

} // namespace platform
