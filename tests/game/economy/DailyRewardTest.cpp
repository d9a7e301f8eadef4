/*
 * Drives the daily reward through its life: becoming active on a new day, lapsing or being
 * claimed, drawing its amounts and paying them out. The fixture builds the managers on stored
 * progress, and tests then move the wall clock by days and the frames by seconds, because the
 * reward notices a new day by polling. Amounts depend on the balances and on the claim count, so
 * those are set just before each draw. The stuck-player test stands apart from the fixture and
 * makes a fresh world for each case.
 */
#include "game/puzzle/ProgressWorld.h"
#include "game/support/TelemetryStandIns.h"

#include "economy/DailyReward.h"
#include "telemetry/Analytics.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/InternalAnalytics.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

// January and February of 2026 have 31 + 28 days, and the tenth of March makes 69.
const DateTime kDay(2026, 3, 10, 9, 0, 0); // day 69 of the year

class DailyRewardTest : public ::testing::Test {
protected:
    ProgressWorld w;
    DailyReward* daily = nullptr;
    InternalAnalytics* stats = nullptr;

    void SetUp() override { WallClock::SetLocalNow(kDay, TimeSpan::FromHours(1)); }
    void TearDown() override { WallClock::UseSystemClock(); }

    // The managers on the second chapter of the small map; the day count is set after the start steps.
    // `platform`: with the analytics platform's wrappers too (their stand-ins are the caller's).
    void Start(int dayCount, const std::string& progress = R"({"currentChapter":2})", bool platform = false) {
        // Stored before Build so that the managers load this progress when they start.
        w.Stored("Progress.8", progress);
        w.Build();
        if (platform) {
            w.world->Add<Common::Frbs>("Frbs");
            w.world->Add<Common::FrbsAnalytics>("FrbsAnalytics");
        }
        stats = w.world->Add<InternalAnalytics>("InternalAnalytics");
        daily = w.world->Add<DailyReward>("DailyReward");
        w.Start(1);
        stats->gameSaveData()->dayCount = dayCount;
    }
    // The cast cuts off decimals; adding a half first rounds instead, so a product that falls just
    // under 270 still gives 270 frames.
    void Seconds(double s) { w.world->Frames(static_cast<int>(s * 60 + 0.5)); }
    const DailyReward::GameSaveData& Data() const { return *daily->gameSaveData; }
    void NextDay() { WallClock::Advance(TimeSpan::FromHours(24)); }
};

TEST_F(DailyRewardTest, TheDayMachineActivatesFromTheSecondDayLapsesUnclaimedAndCountsClaims) {
    Start(1);
    Seconds(4.5);
    EXPECT_FALSE(daily->IsActive()) << "the first day of play brings nothing";

    stats->gameSaveData()->dayCount = 2;
    Seconds(2);
    EXPECT_TRUE(daily->IsActive());
    EXPECT_EQ(Data().dayOfYear, 69);
    EXPECT_NE(w.Stored("DailyReward.1").find("\"active\":true"), std::string::npos);

    // Moves the date alone. The reward changes when frames run and a poll looks at the new date.
    NextDay();
    Seconds(2);
    // Lapsing and activating take separate polls, so this also shows that one poll fell within the
    // two seconds: a second one would have made the reward active again.
    EXPECT_FALSE(daily->IsActive()) << "unclaimed, it lapses with its day";
    EXPECT_EQ(Data().count, 0);
    EXPECT_EQ(Data().dayOfYear, 69) << "the lapsing poll activates nothing";
    Seconds(2);
    EXPECT_TRUE(daily->IsActive()) << "the new day's reward comes at the next poll";
    EXPECT_EQ(Data().dayOfYear, 70);

    // The check itself takes the claim: it turns the reward off and raises the count, so a second
    // call on the same day returns false.
    EXPECT_TRUE(daily->PuzzleCompletedCheck());
    EXPECT_FALSE(daily->IsActive());
    EXPECT_EQ(Data().count, 1);
    EXPECT_FALSE(daily->PuzzleCompletedCheck()) << "one claim a day";
    // Long enough for further polls. They find day 70 already recorded and leave the reward off.
    Seconds(4);
    EXPECT_FALSE(daily->IsActive()) << "a claimed day stays claimed";
    EXPECT_EQ(Data().count, 1);
}

TEST_F(DailyRewardTest, TheDayKeyHasNoYear) {
    // Last played on the same day of the year, a year ago: nothing today.
    w.Stored("DailyReward.1", R"({"count":3,"dayOfYear":69,"active":false})");
    Start(5);
    Seconds(4.5);
    // Just the day number is compared, so a stored 69 matches today's 69 whatever the year.
    EXPECT_FALSE(daily->IsActive());
}

TEST_F(DailyRewardTest, AmountsFollowWhatThePlayerCanAffordAndEveryFifthClaimIsMultiplied) {
    Start(2);
    // Expected results are whole sets of values, and {0} means that the currency isn't given at
    // all. The limit for low coins is 100: 99 still brings coins, 100 doesn't. On the fifth claim
    // each amount is tripled after the draw, so tokens go from 3..10 to 9..30 in steps of 3.
    struct Case {
        const char* name;
        int tokens, coins, count;
        std::set<int> tokenDraws, coinDraws;
    };
    const std::set<int> coinsInTens{50, 60, 70, 80, 90, 100};
    const std::set<int> someTokens{3, 4, 5, 6, 7, 8, 9, 10};
    const Case cases[] = {
        {"an affordable puzzle: coins only", 10, 500, 1, {0}, coinsInTens},
        {"nothing affordable, coins low: tokens and coins", 0, 99, 1, someTokens, coinsInTens},
        {"nothing affordable, coins at the threshold: tokens", 0, 100, 1, someTokens, {0}},
        {"the fifth claim triples",
         0,
         99,
         5,
         {9, 12, 15, 18, 21, 24, 27, 30},
         {150, 180, 210, 240, 270, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.currency->tokens(c.tokens);
        w.currency->coins(c.coins);
        // Written directly to reach the fifth claim without playing through five days.
        daily->gameSaveData->count = c.count;
        std::set<int> tokens, coins;
        // 400 fixed seeds make the draws repeatable and give every value many chances to turn up.
        // Comparing sets catches a value outside the range as well as one that is never drawn.
        for (int seed = 1; seed <= 400; ++seed) {
            engine::Random::InitState(seed);
            daily->CalculateRewards();
            tokens.insert(daily->GetTokenReward());
            coins.insert(daily->GetCoinReward());
        }
        EXPECT_EQ(tokens, c.tokenDraws);
        EXPECT_EQ(coins, c.coinDraws);
    }
}

TEST_F(DailyRewardTest, RemoteAmountsThatMakeNoSenseAreMadeSafe) {
    Start(2);
    // With neither tokens nor coins both currencies are drawn, so both ranges are put to use.
    w.currency->tokens(0);
    w.currency->coins(0);

    DailyReward::GameConfigData never;
    never.multiplierDays = 0; // "never"
    daily->gameConfigData = DailyReward::Sanitised(never);
    // Five would be a multiplied claim under the default settings; with 0 days the amounts must
    // stay within the plain limits of 10 and 100.
    daily->gameSaveData->count = 5;
    engine::Random::InitState(7);
    daily->CalculateRewards();
    EXPECT_LE(daily->GetTokenReward(), 10) << "no day is multiplied";
    EXPECT_LE(daily->GetCoinReward(), 100);

    DailyReward::GameConfigData upsideDown;
    upsideDown.coinRewardMin = 300;
    upsideDown.coinRewardMax = 120;
    upsideDown.tokenRewardMin = -8;
    upsideDown.tokenRewardMax = -2;
    // A minimum above the maximum comes down to it, 300 to 120, and negative token amounts become
    // 0. Each range is then a single value, so the draw below is exact without a seed.
    DailyReward::GameConfigData safe = DailyReward::Sanitised(upsideDown);
    EXPECT_EQ(safe.coinRewardMin, 120);
    EXPECT_EQ(safe.tokenRewardMin, 0);
    EXPECT_EQ(safe.tokenRewardMax, 0);
    daily->gameConfigData = safe;
    daily->gameSaveData->count = 1;
    daily->CalculateRewards();
    EXPECT_EQ(daily->GetCoinReward(), 120);
    EXPECT_EQ(daily->GetTokenReward(), 0);
}

TEST(DailyRewardStuckPlayer, GetsTheLaterOfTheCheapestPuzzlesAndOnlyThen) {
    // Chapter 2 prices 17..31: 2 3 4 2 3 4 ...; the cheapest, 2, are 17, 20, 23, 26 and 29.
    struct Case {
        const char* name;
        std::string progress;
        int tokens;
        bool opens;
        int opened;
    };
    const Case cases[] = {
        {"nothing affordable", R"({"currentChapter":2})", 1, true, 29},
        {"an affordable puzzle", R"({"currentChapter":2})", 2, false, 0},
        {"an open puzzle to play", R"({"currentChapter":2,"unlockedPuzzles":[31]})", 0, false, 0},
        {"nothing left but the boss",
         R"({"currentChapter":2,"completedPuzzles":[17,18,19,20,21,22,23,24,25,26,27,28,29,30,31]})", 0,
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressWorld fresh;
        fresh.Stored("Progress.8", c.progress);
        fresh.Build();
        DailyReward* d = fresh.world->Add<DailyReward>("DailyReward");
        fresh.Start(1);
        fresh.currency->tokens(c.tokens);
        std::vector<int> before;
        // Taken before the call, so that a refusal can be shown to have changed nothing and a
        // success to have added exactly one puzzle.
        fresh.progress->GetUnlockedPuzzles(before);
        EXPECT_EQ(d->CheckPuzzles(), c.opens);
        std::vector<int> after;
        fresh.progress->GetUnlockedPuzzles(after);
        if (c.opens) {
            ASSERT_EQ(after.size(), before.size() + 1);
            EXPECT_TRUE(fresh.progress->IsUnlockedPuzzle(c.opened));
            // The puzzle just opened now counts as something to play, so a second call must not
            // give another.
            EXPECT_FALSE(d->CheckPuzzles()) << "the opened puzzle is there to play";
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(DailyRewardTest, TheCreditDoublesForTheVideoAndIsLogged) {
    TelemetryStandIns telemetry;
    Start(2, R"({"currentChapter":2})", true);
    // Both logs are emptied after the start, so that what they hold below comes from the reward.
    Analytics::ClearLoggedEvents();
    telemetry.events->Clear();
    // Set by hand instead of drawn, to give exact sums: doubled, 60 pays 120 and 4 pays 8.
    daily->coinReward = 60;
    daily->tokenReward = 4;
    int coins = w.currency->coins(), tokens = w.currency->tokens();
    daily->GiveReward(0.0f, true);
    EXPECT_EQ(w.currency->coins(), coins + 120);
    EXPECT_EQ(w.currency->tokens(), tokens + 8);
    // An assertion that stops the test, since back() on an empty list is undefined.
    ASSERT_FALSE(Analytics::LoggedEvents().empty());
    const Analytics::LoggedEvent& e = Analytics::LoggedEvents().back();
    EXPECT_NE(e.name.find("DailyReward"), std::string::npos);
    EXPECT_EQ(e.parameters.count("watchvideo.coinsandtokens"), 1u);
    EXPECT_EQ(telemetry.events->EventNames(),
              (std::vector<std::string>{"DailyRewardDoubled", "DailyRewardCoinsAndTokensX2"}));
}

} // namespace
