// The survey event the game shows by itself: once per run, when the configured placement is ready with an
// event, at the first quiet moment on the home screen with enough puzzles completed.
#include "game/flow/FlowFixture.h"
#include "game/support/TempFolder.h"

#include "ads/TR.h"
#include "ads/TapResearchController.h"
#include "puzzle/Tutorial.h"
#include "telemetry/FenSave.h"
#include "telemetry/PrivacyFlow.h"

#include "platform/consent/ConsentService.h"
#include "platform/surveywall/ScriptedSurveyWallService.h"

#include "engine/io/Folders.h"
#include "engine/io/Resources.h"

#include <algorithm>

namespace {

// Adds a scratch data folder and a scripted survey partner to the flow fixture. The partner is
// owned by the service slot; sdk only points at it, so it is valid from SetUp until TearDown
// clears that slot.
class SurveyPromptTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        previousData = engine::Folders::PersistentDataPath();
        engine::Folders::SetPersistentDataPath(data.path);
        PrivacyFlow::ResetStatics();
        PrivacyFlow::LoadLocalConfig();
        auto owned = std::make_unique<platform::ScriptedSurveyWallService>();
        sdk = owned.get();
        platform::SurveyWallService::Install(std::move(owned));
    }
    // The tutorial flag is static and would carry over into the next test, so it is cleared first.
    // The base teardown then runs while the scripted partner and the scratch folder are still in
    // place.
    void TearDown() override {
        Tutorial::isOn = false;
        FlowFixture::TearDown();
        PrivacyFlow::ResetStatics();
        platform::SurveyWallService::Install(nullptr);
        platform::ConsentService::Install(nullptr);
        engine::Folders::SetPersistentDataPath(previousData);
    }
    // Counts whole log lines, so an event shown for another placement, such as "coin", does not
    // add to the result.
    int Shown() const {
        return static_cast<int>(std::count(sdk->log.begin(), sdk->log.end(), "DisplayEvent tok"));
    }

    TempFolder data;
    std::filesystem::path previousData;
    platform::ScriptedSurveyWallService* sdk = nullptr;
};

TEST_F(SurveyPromptTest, TheEventWaitsForAQuietHomeScreenAndEnoughPuzzlesOncePerRun) {
    Build();
    Manager<FenSave>("FenSave");
    auto* flow = Manager<PrivacyFlow>("PrivacyFlow");
    Step(2);
    PrivacyFlow::OnStart(); // nowhere: done at once
    StepSeconds(1);
    flow->_SetConsentState(PrivacyFlow::TargetedAdsConsentState::ConsentGiven);
    auto* object = engine::GameObject::Create("TR");
    // Kept inactive until settingsOverride is filled in, so the component wakes with these two
    // placements.
    object->SetActive(false);
    auto* tr = object->AddComponent<TR>();
    TR::Settings settings;
    settings.customUserId = false;
    settings.placements = {{"tokens", "tok"}, {"coins", "coin"}};
    tr->settingsOverride = settings;
    object->SetActive(true);
    auto* controller = Manager<TapResearchController>("TapResearchController");
    controller->config.canShowEvents = true; // as "tapResearch2" would set it, before the start step
    Step(3);
    ASSERT_TRUE(tr->isInitialised());

    sdk->Ready("coin", true, true); // another placement: still waiting for "tokens"
    sdk->Ready("tok", true, true);
    Step(1);
    home->Show(false);
    // Stops one short of the ten puzzles required, with the home screen up and the event ready, so
    // the count alone holds the event back.
    for (int i = 1; i <= 9; ++i)
        progress->SetCompletedPuzzle(i);
    StepSeconds(3);
    EXPECT_EQ(Shown(), 0) << "9 of the 10 puzzles";
    progress->SetCompletedPuzzle(10);
    // Switched on before any further step, so the tenth puzzle never meets a quiet moment. From
    // here only the tutorial blocks the event.
    Tutorial::isOn = true;
    StepSeconds(3);
    EXPECT_EQ(Shown(), 0) << "the tutorial runs";
    Tutorial::isOn = false;
    StepSeconds(1.5);
    EXPECT_EQ(Shown(), 1);

    // The partner offers the event afresh, so a count that stays at 1 comes from the once-per-run
    // rule and not from an event already used up.
    sdk->Ready("tok", true, true);
    StepSeconds(3);
    EXPECT_EQ(Shown(), 1) << "once per run";
}

} // namespace
