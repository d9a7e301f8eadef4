// The review prompt: when it may show, on which home showings, what it pays and what each answer does.
#include "game/flow/FlowFixture.h"

#include "game/LogCapture.h"
#include "game/support/TelemetryStandIns.h"

#include "economy/AskForReview.h"
#include "foundation/device/App.h"
#include "puzzle/Tutorial.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/FrbsRemoteConfig.h"
#include "ui/UIAskForReviewPopup.h"

#include "platform/remoteconfig/ScriptedRemoteConfigService.h"
#include "platform/store/ScriptedStoreService.h"

#include "engine/app/Application.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

namespace {

// Puts the prompt and its popup into the flow fixture's home screen, with scripted store and
// remote configuration services. SetUp installs the store only; a test has to call Start before it
// uses review, which is null until then. TearDown takes both services out again because they are
// installed process-wide.
class AskForReviewTest : public FlowFixture {
protected:
    AskForReview* review = nullptr;
    UIAskForReviewPopup* popup = nullptr;
    // The installed StoreService owns this object, so the pointer is good only until TearDown
    // installs null.
    platform::ScriptedStoreService* storePages = nullptr;
    std::unique_ptr<TelemetryStandIns> telemetry;

    void MakePopups() override {
        popup = MakeLaidOut<UIAskForReviewPopup>("AskForReviewPopup");
        popups->askForReviewPopup = popup;
    }

    void SetUp() override {
        FlowFixture::SetUp();
        // This version is what the saved appVersion is compared with, and what an OK answer writes
        // there.
        App::Load(App::Facts{.version = "2.0.0"});
        auto owned = std::make_unique<platform::ScriptedStoreService>();
        storePages = owned.get();
        platform::StoreService::Install(std::move(owned));
    }
    void TearDown() override {
        platform::StoreService::Install(nullptr);
        platform::RemoteConfigService::Install(nullptr);
        // A static flag that one test raises; cleared here so it can't carry over to the next.
        Tutorial::isOn = false;
        FlowFixture::TearDown();
        telemetry.reset();
    }

    // Remote keys, then the managers and the prompt.
    void Start(std::map<std::string, std::string> remote = {}) {
        auto service = std::make_unique<platform::ScriptedRemoteConfigService>();
        service->SetActiveValues(std::move(remote));
        platform::RemoteConfigService::Install(std::move(service));
        telemetry = std::make_unique<TelemetryStandIns>();
        Manager<Common::Frbs>("Frbs");
        Manager<Common::FrbsAnalytics>("FrbsAnalytics");
        Manager<Common::FrbsRemoteConfig>("FrbsRemoteConfig");
        // Lets the remote configuration come up before the prompt is made, which takes values such
        // as afr_minPuzzles from it.
        Step(5);
        review = Manager<AskForReview>("AskForReview");
        Build();
    }

    // Counts from puzzle 1 each time, so a call with 5 after a call with 4 completes one more
    // puzzle, not five more.
    void CompletePuzzles(int n) {
        for (int i = 1; i <= n; ++i)
            progress->SetCompletedPuzzle(i);
    }

    // Shows the home screen animated and waits out the prompt's delay.
    bool PromptOnNextShowing() {
        home->Show(true);
        StepSeconds(2.5);
        bool shown = UIPopup::activePopup.Get() == popup;
        home->Hide(false);
        Step();
        return shown;
    }

    // Goes through the popup's own button handler, unlike the tests that call OnPopupResult
    // directly.
    void Answer(int code) {
        popup->OnButtonClick(code);
        StepSeconds(0.5);
    }
};

TEST_F(AskForReviewTest, CanShowNeedsEnoughPuzzlesNoTutorialAndNoEarlierAnswer) {
    Start();
    CompletePuzzles(4);
    EXPECT_FALSE(review->CanShow()) << "4 of the 5 puzzles";
    CompletePuzzles(5);
    EXPECT_TRUE(review->CanShow());
    Tutorial::isOn = true;
    EXPECT_FALSE(review->CanShow());
    Tutorial::isOn = false;

    struct Case {
        const char* what;
        std::optional<std::string> appVersion;
        bool neverShow;
        double hoursAhead;
        bool canShow;
    } cases[] = {{"accepted for this version", "2.0.0", false, -1, false},
                 {"accepted for another version", "1.9.0", false, -1, true},
                 {"never", std::nullopt, true, -1, false},
                 {"later, 11 hours ago", std::nullopt, false, 1, false},
                 {"later, 13 hours ago", std::nullopt, false, -1, true}};
    // All three saved fields are set for each case, so no case depends on the one before. The
    // field "when" is the end of the rest: "later" puts it 12 hours ahead, so one hour still to go
    // means the answer was 11 hours ago, and one hour past means 13.
    for (const Case& c : cases) {
        review->gameSaveData->appVersion = c.appVersion;
        review->gameSaveData->neverShow = c.neverShow;
        review->gameSaveData->when = engine::DateTime::Now().AddHours(c.hoursAhead);
        EXPECT_EQ(review->CanShow(), c.canShow) << c.what;
    }
}

TEST_F(AskForReviewTest, AnUpdateClearsTheAcceptedVersionAndRemoteMinimumApplies) {
    // The record accepted 1.9.0 while the app runs as 2.0.0, so the start drops the old version.
    // The remote text "2" also replaces the usual minimum of five puzzles, which is why two are
    // enough below.
    Stored("AskForReview.4", R"({"appVersion":"1.9.0","neverShow":false})");
    Start({{"afr_minPuzzles", "2"}});
    EXPECT_FALSE(review->gameSaveData->appVersion.has_value());
    EXPECT_EQ(review->gameConfigData.minPuzzles, 2);
    CompletePuzzles(2);
    EXPECT_TRUE(review->CanShow());
}

TEST_F(AskForReviewTest, ThePromptComesOnlyOnEveryThirdAnimatedHomeShowing) {
    Start();
    CompletePuzzles(5);
    home->Show(false); // the first screen at start is not animated
    // This showing brings no prompt but does count as the first, so the second animated one is the
    // third showing.
    StepSeconds(2.5);
    EXPECT_EQ(UIPopup::activePopup.Get(), nullptr);
    home->Hide(false);
    std::vector<bool> prompts;
    for (int i = 0; i < 2; ++i)
        prompts.push_back(PromptOnNextShowing());
    EXPECT_EQ(prompts, (std::vector<bool>{false, true})) << "showings 2 and 3";
    Answer(UIAskForReviewPopup::LATER);
    EXPECT_FALSE(review->CanShow()) << "12 hours of rest";
    // Thirteen hours outlast the rest, so the two refusals that follow come from the count of
    // showings alone.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(13));
    prompts.clear();
    for (int i = 0; i < 3; ++i)
        prompts.push_back(PromptOnNextShowing());
    EXPECT_EQ(prompts, (std::vector<bool>{false, false, true})) << "showings 4, 5 and 6";
    // The clock is process-wide, so the shift is taken back for the tests that come after.
    engine::WallClock::UseSystemClock();
}

TEST_F(AskForReviewTest, TheRewardFollowsThePlayersSituation) {
    Start();
    struct Case {
        int chapter;
        int coins;
        CurrencyType reward;
        // The first two cases differ only in the chapter and the last two only in the coins.
        // Chapter 1 pays coins even with 500 in hand; in chapter 2 the same 500 bring tokens,
        // while 300 bring coins again.
        int amount;
    } cases[] = {{1, 500, CurrencyType::Coins, 200},
                 {2, 500, CurrencyType::Tokens, 20},
                 {2, 300, CurrencyType::Coins, 200}};
    for (const Case& c : cases) {
        progress->gameSaveData->currentChapter = c.chapter;
        currency->coins(c.coins);
        currency->tokens(50); // every locked puzzle affordable
        review->GenerateReward();
        EXPECT_EQ(review->GetRewardCurrency(), c.reward) << c.chapter << " " << c.coins;
        EXPECT_EQ(review->GetRewardAmount(), c.amount);
    }
}

TEST_F(AskForReviewTest, OkPaysOnceSetsTheVersionAndOpensTheStorePageOnce) {
    Start({{"afr_storePage", "https://store.example/pictogrid"}});
    CompletePuzzles(5);
    currency->coins(100);
    review->ShowPopup();
    Step();
    // The first OK adds 200 to the 100 coins and opens the page. The second must leave both the
    // 300 and the single opened page as they are.
    Answer(UIAskForReviewPopup::OK);
    Answer(UIAskForReviewPopup::OK); // a second tap on the fading popup
    EXPECT_EQ(currency->coins(), 300);
    EXPECT_EQ(review->gameSaveData->appVersion, std::optional<std::string>("2.0.0"));
    EXPECT_EQ(storePages->pages, std::vector<std::string>{"https://store.example/pictogrid"});
    EXPECT_FALSE(review->CanShow());
}

TEST_F(AskForReviewTest, AStorePageThatIsNotHttpsGivesWayToTheGamesOwnPageAndOkStillPays) {
    LogCapture quiet;
    Start({{"afr_storePage", "http://store.example/p"}});
    currency->coins(0);
    // The popup isn't shown in this test, so the reward that Ok pays out has to be generated by
    // hand.
    review->GenerateReward();
    review->OnPopupResult(static_cast<int>(PopupAssistant::AskForReviewPopupResult::Ok));
    EXPECT_EQ(currency->coins(), 200);
    // The plain http address is passed over for a market address made from the application's
    // identifier. The payment above doesn't depend on which page opens.
    EXPECT_EQ(storePages->pages,
              std::vector<std::string>{"market://details?id=" + engine::Application::Identifier()});
}

TEST_F(AskForReviewTest, NeverAndCloseAreRememberedAndOkOpensTheGamesOwnPageWithoutConfiguration) {
    LogCapture quiet;
    Start();
    currency->coins(0);
    review->GenerateReward();
    review->OnPopupResult(static_cast<int>(PopupAssistant::AskForReviewPopupResult::Ok));
    EXPECT_EQ(currency->coins(), 200);
    EXPECT_EQ(storePages->pages, std::vector<std::string>{AskForReview::DefaultStorePage()})
        << "no page configured";
    review->OnPopupResult(static_cast<int>(PopupAssistant::AskForReviewPopupResult::Cancel));
    // The rest is 12 hours; comparing with 11 leaves room for the time the test itself takes.
    EXPECT_TRUE(engine::DateTime::Now().AddHours(11) < review->gameSaveData->when)
        << "a close counts as later";
    review->OnPopupResult(static_cast<int>(PopupAssistant::AskForReviewPopupResult::Never));
    EXPECT_TRUE(review->gameSaveData->neverShow);
    // One step lets the changed record reach the store before its text is read.
    Step();
    EXPECT_NE(Stored("AskForReview.4").find("\"neverShow\":true"), std::string::npos);
}

} // namespace
