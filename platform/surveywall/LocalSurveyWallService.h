#pragma once
// The survey-wall partner on the desktop. Once configured, the placements of its sample data
// ("Partners/SurveyWallSample") get ready a moment later. A placement's survey wall is the template
// "Partners/SurveyWall" over the game (a canvas of its own that reads its taps itself): the sample surveys
// with their length and reward in the placement's currency, each a few questions answered one at a time,
// in the system's language. A survey event is the same wall with one survey. A finished survey is
// recorded at once in "SurveyWall.json" in the data folder; when the wall closes, the finished surveys are
// rewarded as one reward collection and leave the file; rewards the game was never handed (it ended with
// the wall open) wait there for the next launch's configure. The file also keeps the survey user id the
// game gave. Answers come from FrameTick, never inside the call or the tap that caused them.
#include "platform/overlay/PartnerOverlay.h"
#include "platform/records/FrameQueue.h"
#include "platform/surveywall/SurveyWallService.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Player;
}

namespace platform {

class LocalSurveyWallService : public SurveyWallService {
public:
    static constexpr const char* WallTemplate = "Partners/SurveyWall";
    static constexpr const char* SurveyTemplate = "Partners/SurveyRow";
    static constexpr const char* AnswerTemplate = "Partners/SurveyAnswer";
    static constexpr const char* SampleAsset = "SurveyWallSample";
    static constexpr int ReadyFrames = 30;

    struct Question {
        std::string text;
        std::vector<std::string> answers;
    };
    struct Survey {
        int minutes = 0;
        std::map<std::string, int> reward; // by currency name
        std::string text;
        std::vector<Question> questions;
    };
    struct Placement {
        std::string identifier;
        std::string currency;
    };
    // The wall's texts in the system's language.
    struct Sample {
        std::string title, eventTitle, start, done, minutes, progress;
        std::vector<Placement> placements;
        std::vector<Survey> surveys;
    };
    static Sample LoadSample();

    // The wall's taps are read by a frame hook on this player (the current one when null).
    explicit LocalSurveyWallService(std::filesystem::path file, engine::Player* player = nullptr);
    static std::filesystem::path DefaultFile();

    engine::GameObject* Wall() const { return wall_.Root(); }

    void SetHandlers(SurveyWallHandlers h) override { handlers = std::move(h); }
    void FrameTick() override { due_.Step(); }

    void Configure(const std::string& apiToken) override;
    void SetUniqueUserIdentifier(const std::string& id) override;
    void ShowSurveyWall(const std::string& placementIdentifier) override { Open(placementIdentifier, false); }
    void DisplayEvent(const std::string& placementIdentifier) override { Open(placementIdentifier, true); }
    bool HasEvent(const SurveyPlacement& placement) const override { return placement.isEventAvailable; }

    // What the player does on the wall, as its taps do it (tests): start the survey at that index, pick an
    // answer of the current question, close the wall.
    void StartSurvey(std::size_t survey);
    void Answer(std::size_t answer);
    void Close();

private:
    struct Partner {
        std::string userId;
        std::vector<SurveyReward> pending;
        int transactions = 0;
    };
    // The partner's side as the file holds it now; a missing or unreadable file is an empty one.
    Partner Read() const;
    bool Write(const Partner& partner) const;
    void Later(int frames, std::function<void()> deliver);
    const Placement* Find(const std::string& identifier) const;
    SurveyPlacement Record(const Placement& placement) const;
    void Open(const std::string& identifier, bool event);
    void ShowList();
    void ShowQuestion();
    void Finish();
    void DeliverPending();
    void OnTaps();

    std::filesystem::path file_;
    SurveyWallHandlers handlers;
    bool configured_ = false;
    FrameQueue due_;

    Sample sample_;
    PartnerOverlay wall_;
    std::string shown_; // the placement on screen
    bool event_ = false;
    std::vector<std::size_t> listed_; // surveys on the wall, by sample index
    std::vector<bool> finished_;      // by position on the wall
    int survey_ = -1;                 // position of the survey being answered
    std::size_t question_ = 0;
};

} // namespace platform
