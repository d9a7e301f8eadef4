/*
 * Checks puzzle prices and rewards, the search for puzzles the player can afford and the gift for
 * coming back after a week. Most lookups run on a small table built as JSON text and handed to the
 * economy between building and starting the world. One test takes the shipped table through the
 * configuration manager instead. The gift tests store an earlier launch time and run frames,
 * because the gift waits for the boot overlay to go.
 */
#include "game/puzzle/ProgressWorld.h"

#include "game/LogCapture.h"

#include "foundation/Boot.h"
#include "foundation/save/GameConfig.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

// An economy table with the given token costs for the listed puzzles (rewards 3 tokens, 30 coins).
std::shared_ptr<engine::TextAsset> Table(const std::vector<std::pair<int, int>>& costs,
                                         const std::string& extra = "") {
    // Rows are joined with commas. The extra text goes in front of the puzzle list, so it has to
    // bring its own trailing comma, as in "bin":70, further down.
    std::string rows;
    for (auto [number, cost] : costs)
        rows += (rows.empty() ? "" : ",") + std::string("{\"number\":") + std::to_string(number) +
                ",\"tokenCost\":" + std::to_string(cost) + ",\"tokenReward\":3,\"coinReward\":30}";
    auto asset = std::make_shared<engine::TextAsset>();
    asset->name = "Economy";
    asset->text = "{" + extra + "\"puzzles\":[" + rows + "]}";
    return asset;
}

class EconomyTest : public ::testing::Test {
protected:
    ProgressWorld w;
    void SetUp() override { WallClock::SetLocalNow(DateTime(2026, 3, 1, 12, 0, 0), TimeSpan()); }
    void TearDown() override { WallClock::UseSystemClock(); }
    void Start(std::shared_ptr<engine::TextAsset> table) {
        w.Build();
        // The table goes in after Build has made the manager and before Start, where its rows are
        // read.
        w.economy->config = std::move(table);
        w.Start();
    }
    Economy& E() { return *w.economy; }
};

TEST_F(EconomyTest, ShippedTableLoadsThroughTheConfigurationTable) {
    w.Build();
    // No table is handed to the economy here, so the shipped values can arrive only through this
    // component.
    GameConfig* config = w.world->Add<GameConfig>("GameConfig");
    w.Start();
    EXPECT_TRUE(config->Dic().contains("Economy"));
    EXPECT_EQ(E().GetBinCost(), 50);
    EXPECT_EQ(E().GetComeBackCoinReward(), 250);
    EXPECT_EQ(E().gameConfigData.puzzles.size(), 736u);
    EXPECT_EQ(E().GetPuzzleTokenCost(1), 0);
    EXPECT_TRUE(E().IsFreePuzzle(1));
    // The getter's answer isn't the figure in the table, so editing that figure alone leaves this
    // result as it is.
    EXPECT_FLOAT_EQ(E().GetVideoExtraRewardChance(), 0.5f); // the table says 0.25
}

TEST_F(EconomyTest, PuzzleLookupsUseTheRowOrTheDefaults) {
    std::vector<std::pair<int, int>> rows;
    for (int n = 1; n <= 400; ++n)
        rows.push_back({n, n % 7});
    LogCapture log;
    // The capture is already in place when Start reads this row and logs that it was skipped. Its
    // price of 5 must not show up below, where -3 gets the default of 1.
    rows.push_back({-3, 5});
    Start(Table(rows, R"("bin":70,)"));
    EXPECT_TRUE(log.Contains("[Economy] Row for puzzle -3 skipped"));
    EXPECT_EQ(E().GetBinCost(), 70);
    EXPECT_EQ(E().GetAddCost(), 50); // the table lacks it
    // Prices are the number modulo 7, so puzzle 13 costs 6, which can't be mistaken for the
    // default of 1.
    EXPECT_EQ(E().GetPuzzleTokenCost(13), 6);
    EXPECT_EQ(E().GetPuzzleCoinReward(13), 30);
    // Beyond the table, below 1 and the word of the day: no row, default amounts.
    for (int number : {401, 0, -3, WOTD::PuzzleNumber}) {
        EXPECT_EQ(E().GetPuzzle(number), nullptr) << number;
        EXPECT_EQ(E().GetPuzzleTokenCost(number), 1);
        EXPECT_EQ(E().GetPuzzleTokenReward(number), 1);
        EXPECT_EQ(E().GetPuzzleCoinReward(number), 10);
    }
}

TEST_F(EconomyTest, SplitWordPricesFollowChapterAndIndex) {
    struct Case {
        int number, cost, tokens, coins;
    };
    for (Case c : {Case{1, 4, 7, 75}, Case{47, 3, 0, 50}, Case{2, 9, 0, 100}, Case{737, 54, 38, 75},
                   Case{1168, 80, 53, 50}}) {
        EXPECT_EQ(Economy::GetPuzzleTokenCostSH(c.number), c.cost) << c.number;
        EXPECT_EQ(Economy::GetPuzzleTokenRewardSH(c.number), c.tokens) << c.number;
        EXPECT_EQ(Economy::GetPuzzleCoinRewardSH(c.number), c.coins) << c.number;
    }
    // Numbers from 1 to 1168 have a price, and one step outside on either side gives no value.
    // That differs from a real 0, such as the token reward of puzzle 47.
    EXPECT_EQ(Economy::GetPuzzleTokenCostSH(0), std::nullopt);
    EXPECT_EQ(Economy::GetPuzzleCoinRewardSH(1169), std::nullopt);
}

TEST_F(EconomyTest, CheapestAndAffordableLockedPuzzlesOfTheCurrentChapter) {
    // Chapter 1: 1 and 2 unlocked or done, 3..6 priced 5, 2, 1, 1, the rest (and the boss) 999.
    std::vector<std::pair<int, int>> rows{{1, 0}, {2, 0}, {3, 5}, {4, 2}, {5, 1}, {6, 1}};
    for (int n = 7; n <= 16; ++n)
        rows.push_back({n, 999});
    // Index 15 holds puzzle 16, because numbers start at 1.
    rows[15].second = 0; // the boss is never offered, even free
    Start(Table(rows));
    w.progress->SetCompletedPuzzle(1);
    w.progress->SetUnlockedPuzzle(2);
    // Puzzles 1 to 15 without the finished 1 and the unlocked 2 leave 13; the boss isn't counted.
    EXPECT_EQ(w.map->GetNumTokenLockedPuzzlesForCurrentChapter(), 13);
    EXPECT_EQ(w.map->GetCheapestTokenLockedPuzzleInCurrentChapter(), 5); // first of the equal lowest
    w.currency->tokens(3);
    // Affordable means the first in order that the balance covers, not the cheapest: 4 costs 2 and
    // wins over 5, which costs 1.
    EXPECT_EQ(E().GetAffordablePuzzleInCurrentChapter(), 4); // 3 costs 5; 4 is the first within 3

    w.progress->SetUnlockedPuzzle(3);
    w.progress->SetUnlockedPuzzle(4);
    w.progress->SetUnlockedPuzzle(5);
    w.progress->SetUnlockedPuzzle(6);
    // Puzzles 7 to 15 are still locked, yet at 999 the search reports 0, its answer for nothing
    // found.
    EXPECT_EQ(w.map->GetCheapestTokenLockedPuzzleInCurrentChapter(), 0); // what is left costs 999
    EXPECT_EQ(E().GetAffordablePuzzleInCurrentChapter(), 0);
}

TEST_F(EconomyTest, ComeBackGiftAfterAWeekAwayOnly) {
    EXPECT_FALSE(Economy::IsComeBack(DateTime(), DateTime::Now())); // a first launch
    struct Case {
        TimeSpan away;
        int coins;
    };
    for (Case c :
         {Case{TimeSpan::FromDays(6) + TimeSpan::FromHours(23), 500}, Case{TimeSpan::FromDays(7), 750}}) {
        // The old world goes before the store is wiped, so that each case starts from the stored
        // launch time alone.
        w.world.reset();
        w.store->DeleteAll();
        w.Stored("Economy.1", "{\"launch\":\"" + DateTime::Now().Subtract(c.away).ToIsoString() + "\"}");
        w.Build();
        w.world->Frames(1);
        EXPECT_EQ(w.currency->coins(), 500); // not before the overlay has gone and half a second more
        // 40 frames are about 0.67 seconds, just past the half second of waiting. An hour short of
        // seven days pays nothing; exactly seven pays 250 on top of 500.
        w.world->Frames(40);
        EXPECT_EQ(w.currency->coins(), c.coins) << c.away.TotalHours();
        // The launch time is renewed whether or not a gift was paid, so the next absence counts
        // from this run.
        EXPECT_NE(w.Stored("Economy.1").find(DateTime::Now().ToIsoString()), std::string::npos);
    }
}

TEST_F(EconomyTest, ComeBackGiftWaitsWhileTheBootOverlayIsUp) {
    w.Stored("Economy.1",
             "{\"launch\":\"" + DateTime::Now().Subtract(TimeSpan::FromDays(8)).ToIsoString() + "\"}");
    w.Build();
    // the overlay stands still: its own start road would take it away
    Boot* boot = engine::GameObject::Create("Boot")->AddComponent<Boot>();
    // Inactive, the overlay still exists as an instance, and its existence is what holds the gift
    // back.
    boot->gameObject()->SetActive(false);
    ASSERT_TRUE(Boot::InstanceExists());
    // Five seconds, ten times the usual delay, to show that the wait depends on the overlay and
    // not on time.
    w.world->Frames(5 * 60);
    EXPECT_EQ(w.currency->coins(), 500);
    engine::Object::Destroy(boot->gameObject());
    // Once the overlay is destroyed the half second runs, and the gift arrives within these
    // frames.
    w.world->Frames(40);
    EXPECT_EQ(w.currency->coins(), 750);
}

} // namespace
