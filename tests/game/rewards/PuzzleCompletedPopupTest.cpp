/*
 * Runs the puzzle-completed popup in a simulated world and follows its rewards. Showing the popup,
 * or calling HoldRewards before that, makes the amounts pending; a first click on the main button
 * collects them into the balance and a second closes the popup. A video question may come first
 * and raise the held amounts. Balances start at 500 coins and 10 tokens, so expected totals are
 * those plus what was held. Further tests cover early closing, restarts, sounds, rounding and
 * configuration.
 */
#include "RewardsWorld.h"

#include "game/LogCapture.h"

#include "foundation/config/AWSConfig.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/text/StringTable.h"
#include "telemetry/Analytics.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/FrbsRemoteConfig.h"

#include "platform/remoteconfig/ScriptedRemoteConfigService.h"

#include "engine/ui/Text.h"

#include "game/support/TelemetryStandIns.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using Pending = Currency::PendingId;

class PuzzleCompletedPopupTest : public ::testing::Test {
protected:
    RewardsWorld w;

    void SetUp() override {
        w.BuildAll();
        w.Start();
    }
    UIPuzzleCompletedPopup::VideoSettings Always() { return {true, 1.0f, 1.0f}; }
    // One button serves both steps; clickCount tells them apart, being 1 while it waits for
    // collect and 2 while it waits for continue.
    bool AtCollect() { return w.Shown(w.popup->mainButton) && w.popup->clickCount == 1; }
    bool AtContinue() { return w.Shown(w.popup->mainButton) && w.popup->clickCount == 2; }
    std::string CoinText() const { return w.popup->coinText->text; }
    std::string TokenText() const { return w.popup->tokenText->text; }
};

TEST_F(PuzzleCompletedPopupTest, RewardsArePendingFromShowUntilCollectThenCreditedAsShown) {
    w.popup->ready = false; // no video: no question
    w.ShowPopup(1, 3, 60, 2);
    EXPECT_EQ(w.PendingCoins(), 60);
    EXPECT_EQ(w.PendingTokens(), 2);
    EXPECT_EQ(w.currency->coins(), 500);
    // Pending amounts reach the stored record at the end of a frame, so one has to pass before the
    // record is read.
    w.world->Frames(1);
    EXPECT_NE(w.Stored("Currency.5").find("\"pendingCoins\":{\"2\":60}"), std::string::npos);

    ASSERT_TRUE(w.RunUntil([&] { return AtCollect(); }));
    EXPECT_EQ(w.popup->mainButtonText->text, *StringTable::Get("collect"));
    EXPECT_EQ(CoinText(), "+60");
    EXPECT_EQ(TokenText(), "+2");
    EXPECT_EQ(w.currency->coins(), 500); // nothing credited before "collect"

    // CONTINUE is sent for collect as well as for closing, yet results holds it once at the end:
    // the first click only starts the credit.
    w.popup->OnButtonClick(UIPuzzleCompletedPopup::CONTINUE);
    bool flew = w.RunUntil([&] { return w.coinPool->activeCount > 0 && w.tokenPool->activeCount > 0; }, 1.0);
    EXPECT_TRUE(flew);
    ASSERT_TRUE(w.RunUntil([&] { return !w.popup->RewardsPending(); }, 1.0));
    EXPECT_EQ(w.currency->coins(), 560);
    EXPECT_EQ(w.currency->tokens(), 12);
    EXPECT_EQ(w.PendingCoins(), 0);
    EXPECT_EQ(w.PendingTokens(), 0);

    ASSERT_TRUE(w.RunUntil([&] { return AtContinue(); }));
    EXPECT_EQ(w.popup->mainButtonText->text, *StringTable::Get("continue"));
    w.popup->OnButtonClick(UIPuzzleCompletedPopup::CONTINUE);
    w.Seconds(0.5);
    EXPECT_EQ(w.results, std::vector<int>{UIPuzzleCompletedPopup::CONTINUE});
    EXPECT_EQ(w.currency->coins(), 560); // credited once
}

TEST_F(PuzzleCompletedPopupTest, RewardsHeldAtCompletionAreShownAndCreditedOnceByTheLaterShow) {
    w.popup->ready = false;
    w.popup->coinBoost = 1.3f;
    w.popup->HoldRewards(1, 3, 60, 2);
    // 60 x 1.3 = 78, and rounding down to a multiple of 5 gives 75. The boost is for coins, so
    // tokens stay at 2.
    EXPECT_EQ(w.PendingCoins(), 75); // boosted as the popup shows it
    EXPECT_EQ(w.PendingTokens(), 2);
    EXPECT_TRUE(w.popup->RewardsPending());
    w.world->Frames(1);
    EXPECT_NE(w.Stored("Currency.5").find("\"pendingCoins\":{\"2\":75}"), std::string::npos);

    // The facade hands the popup the puzzle's own amounts again: nothing is boosted or held twice.
    w.ShowPopup(1, 3, 60, 2);
    EXPECT_EQ(w.PendingCoins(), 75);
    EXPECT_EQ(w.PendingTokens(), 2);
    EXPECT_EQ(w.currency->coins(), 500);
    ASSERT_TRUE(w.RunUntil([&] { return AtCollect(); }));
    EXPECT_EQ(CoinText(), "+75");
    EXPECT_EQ(TokenText(), "+2");
    w.popup->OnButtonClick(UIPuzzleCompletedPopup::CONTINUE);
    ASSERT_TRUE(w.RunUntil([&] { return !w.popup->RewardsPending(); }, 1.0));
    EXPECT_EQ(w.currency->coins(), 575);
    EXPECT_EQ(w.currency->tokens(), 12);
    EXPECT_EQ(w.PendingCoins(), 0);
    EXPECT_EQ(w.PendingTokens(), 0);
}

TEST(PuzzleCompletedPopupVideo, ShownHeldAndCreditedAmountsAgreeOnEveryVideoOutcome) {
    struct Case {
        const char* name;
        bool yes, starts, paid;
        int coins, tokens;
    };
    // A paid video doubles 60 and 2 to 120 and 4. If the player agrees but no video can start, the
    // doubled amounts are given all the same; an unpaid or declined video leaves the base amounts.
    const Case cases[] = {
        {"the video pays", true, true, true, 120, 4},
        {"the video ends unpaid", true, true, false, 60, 2},
        {"no video starts", true, false, false, 120, 4},
        {"the player declines", false, true, true, 60, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardsWorld run;
        run.BuildAll();
        run.Start();
        run.popup->videoSettings = {true, 1.0f, 1.0f};
        run.popup->starts = c.starts;
        run.ShowPopup(1, 3, 60, 2);
        ASSERT_TRUE(run.RunUntil([&] { return run.Shown(run.popup->watchVideoSubGroup); }));
        // Cleared once the question is up, so that back() below reads an event logged by the click
        // and not by the show.
        Analytics::ClearLoggedEvents();
        run.popup->OnButtonClick(c.yes ? UIPuzzleCompletedPopup::VIDEO_YES
                                       : UIPuzzleCompletedPopup::VIDEO_NO);
        ASSERT_FALSE(Analytics::LoggedEvents().empty());
        EXPECT_EQ(Analytics::LoggedEvents().back().parameters.at("watchvideo.coinsandtokens"),
                  c.yes ? "True" : "False");
        // Dismiss ends the running video and its argument says whether it paid; when none started,
        // the reveal goes on by itself.
        if (c.yes && c.starts) {
            run.Seconds(1.0);
            EXPECT_EQ(run.PendingCoins(), 60); // nothing more is held before the video has paid
            run.popup->Dismiss(c.paid);
        }
        ASSERT_TRUE(
            run.RunUntil([&] { return run.Shown(run.popup->mainButton) && run.popup->clickCount == 1; }));
        EXPECT_EQ(run.popup->coinText->text, "+" + std::to_string(c.coins));
        EXPECT_EQ(run.popup->tokenText->text, "+" + std::to_string(c.tokens));
        EXPECT_EQ(run.PendingCoins(), c.coins);
        EXPECT_EQ(run.PendingTokens(), c.tokens);
        run.popup->OnButtonClick(UIPuzzleCompletedPopup::CONTINUE);
        ASSERT_TRUE(run.RunUntil([&] { return !run.popup->RewardsPending(); }, 1.0));
        EXPECT_EQ(run.currency->coins(), 500 + c.coins);
        EXPECT_EQ(run.currency->tokens(), 10 + c.tokens);
        EXPECT_EQ(run.PendingCoins(), 0);
    }
}

TEST_F(PuzzleCompletedPopupTest, ClosedBeforeTheCreditItCreditsAtOnce) {
    w.popup->ready = false;
    w.ShowPopup(1, 3, 60, 2);
    w.Seconds(1.0);                        // mid-reveal
    w.popup->InvokeAction(UIPopup::CLOSE); // a tap on the background
    // Closing skips the flight and credits within the call. Were the amounts still pending here,
    // the ClearAllPending below would drop them.
    EXPECT_EQ(w.currency->coins(), 560);
    EXPECT_EQ(w.currency->tokens(), 12);
    // The next reward popup clears its own pending credits: nothing of ours is left to drop.
    w.currency->ClearAllPending(Pending::PuzzleFinished);
    w.Seconds(5.0);
    EXPECT_EQ(w.currency->coins(), 560);
    EXPECT_EQ(w.results, std::vector<int>{UIPopup::CLOSE});
    EXPECT_FALSE(w.Shown(w.popup->mainButton)); // the reveal stopped with the popup
}

TEST_F(PuzzleCompletedPopupTest, AKilledAppCreditsTheHeldRewardAtTheNextStart) {
    w.popup->videoSettings = Always();
    w.ShowPopup(1, 3, 60, 2);
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown(w.popup->watchVideoSubGroup); }));
    w.popup->OnButtonClick(UIPuzzleCompletedPopup::VIDEO_YES);
    // Dismiss(true) lifts the held reward from 60 and 2 to 120 and 4, and this doubled amount is
    // what the restart pays: 500 + 120 = 620 and 10 + 4 = 14.
    w.popup->Dismiss(true);
    w.world->Frames(1); // the record is written at the end of the frame
    w.world.reset();    // killed: no credit step, no close

    // The stored record outlives the world, so the new one finds the pending amounts and credits
    // them without the popup being shown again.
    w.Build();
    w.Start();
    EXPECT_EQ(w.currency->coins(), 620);
    EXPECT_EQ(w.currency->tokens(), 14);
    EXPECT_EQ(w.PendingCoins(), 0);
}

TEST_F(PuzzleCompletedPopupTest, ABossNeverAsksForAVideoAndTokensAloneSitInTheMiddle) {
    w.popup->videoSettings = Always();
    // The second argument is 16 here, and the video option is off right after the show although
    // both chances are 1. Zero coins hide the coin image, which leaves the token centred at x = 0.
    w.ShowPopup(1, 16, 0, 3);
    EXPECT_FALSE(w.popup->videoOption);
    ASSERT_TRUE(w.RunUntil([&] { return AtCollect(); }));
    EXPECT_FALSE(w.Shown(w.popup->coinImage));
    EXPECT_TRUE(w.Shown(w.popup->tokenImage));
    EXPECT_EQ(w.popup->tokenImage->gameObject()->GetComponent<engine::RectTransform>()->AnchoredPosition().x,
              0.0f);
}

TEST(PuzzleCompletedPopupSounds, TokensAloneRevealWithTheSecondSoundAndCollectWithTheThird) {
    RewardsWorld w;
    w.BuildAll();
    w.AddAudio();
    w.Start();
    w.popup->ready = false;
    w.ShowPopup(1, 3, 0, 3);
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown(w.popup->mainButton); }));
    std::vector<std::string> reveal;
    // rfind with position 0 is a starts-with test that drops other clips. The comparison below
    // then pins both order and count: with zero coins the first clip still plays, and none plays
    // twice.
    for (const std::string& clip : RewardsWorld::Played())
        if (clip.rfind("PuzzleCompletedPopup", 0) == 0) reveal.push_back(clip);
    EXPECT_EQ(reveal, (std::vector<std::string>{"PuzzleCompletedPopup1", "PuzzleCompletedPopup2",
                                                "PuzzleCompletedPopup3"}));
}

TEST(PuzzleCompletedPopupCoins, BoostRoundsHalfToEvenThenDownToFives) {
    struct Case {
        int coins;
        float boost;
        int expected;
    };
    // 30 x 1.25 = 37.5 rounds to 38, then down to 35; 12.5 goes to 12, then 10. A boost of 0
    // leaves 25 as it is instead of wiping it out. The huge product is capped at the largest
    // multiple of 5 an int holds, 2147483645 with 32 bits, rather than overflowing.
    const Case cases[] = {
        {60, 1.3f, 75}, {30, 1.25f, 35}, {10, 1.25f, 10},
        {25, 0.0f, 25}, {0, 2.0f, 0},    {100, 1e12f, std::numeric_limits<int>::max() / 5 * 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIPuzzleCompletedPopup::BoostedCoins(c.coins, c.boost), c.expected)
            << c.coins << " x " << c.boost;
}

TEST(PuzzleCompletedPopupSettings, RemoteKeysWinOverTheDownloadedFile) {
    RewardsWorld w;
    // The cached file and the scripted service are in place before the objects that read them are
    // added, and the popup is built last so that it sees the activated values.
    w.store->SetString(
        AWSConfig::CacheKey,
        R"({"puzzle_completed_popup":{"video_enabled":false,"video_coin_chance":0.25,"video_token_chance":0.75}})");
    auto service = std::make_unique<platform::ScriptedRemoteConfigService>();
    service->SetActiveValues({{"pcp_tokenChance", "0.1"}, {"pcp_coinBoost", "1.5"}});
    platform::RemoteConfigService::Install(std::move(service));
    w.BuildAll(false);
    w.world->Add<AWSConfig>("AWSConfig");
    TelemetryStandIns telemetry;
    w.world->Add<Common::Frbs>("Frbs");
    w.world->Add<Common::FrbsAnalytics>("FrbsAnalytics");
    w.world->Add<Common::FrbsRemoteConfig>("FrbsRemoteConfig");
    w.world->Add<RemoteConfig>("RemoteConfig");
    w.world->Frames(3); // the wrapper activates its values
    w.BuildPopup();
    w.world->Frames(1);
    // The service was installed through a static call, so it is taken out again before the test
    // ends; the popup has its settings by now.
    platform::RemoteConfigService::Install(nullptr);
    EXPECT_FALSE(w.popup->videoSettings.enabled);
    EXPECT_FLOAT_EQ(w.popup->videoSettings.coinChance, 0.25f);
    // The token chance is in both sources and the remote 0.1 beats 0.75. The coin chance and the
    // enabled flag have no remote key here and keep the file's values.
    EXPECT_FLOAT_EQ(w.popup->videoSettings.tokenChance, 0.1f);
    EXPECT_FLOAT_EQ(w.popup->coinBoost, 1.5f);
}

} // namespace
