// The local play statistics over a sequence of launches and returns to the app.
#include "telemetry/InternalAnalytics.h"
#include "puzzle/UIPuzzle.h"

#include "game/config/ConfigFixture.h"

namespace {

class InternalAnalyticsTest : public ConfigFixture {
protected:
    InternalAnalytics* Start() {
        auto* statistics = world->Add<InternalAnalytics>("InternalAnalytics");
        world->Frames(1);
        return statistics;
    }
    InternalAnalytics* Relaunch() {
        ConfigFixture::Relaunch();
        return Start();
    }
};

} // namespace

TEST_F(InternalAnalyticsTest, LaunchesDaysAndRecentLaunches) {
    App::Load({"3.1.0", false});
    SetLocalNow(2026, 3, 1, 9);
    auto* stats = Start();
    EXPECT_EQ(stats->GetLaunchCount(), 1);
    EXPECT_EQ(stats->GetDayCount(), 1);
    EXPECT_EQ(stats->GetNumRecentLaunches(), 1);
    EXPECT_EQ(stats->GetFirstLaunchVersion(), "3.1.0");
    EXPECT_TRUE(store->HasKey("GameSave.InternalAnalytics.3"))
        << "flushed at once: it tells the next launch apart";

    SetLocalNow(2026, 3, 1, 18); // same day
    App::Load({"3.2.0", false});
    stats = Relaunch();
    EXPECT_EQ(stats->GetLaunchCount(), 2);
    EXPECT_EQ(stats->GetDayCount(), 1);
    EXPECT_EQ(stats->GetFirstLaunchVersion(), "3.1.0");

    // Returning after midnight counts the day once.
    SetLocalNow(2026, 3, 2, 0, 30);
    world->player.ApplicationFocus(false);
    world->player.ApplicationFocus(true);
    world->player.ApplicationFocus(true);
    EXPECT_EQ(stats->GetDayCount(), 2);

    // Exactly a year later has the same day of the year: not a new day by this count.
    SetLocalNow(2027, 3, 2, 12);
    stats = Relaunch();
    EXPECT_EQ(stats->GetDayCount(), 2);

    for (int day = 3; day <= 6; ++day) {
        SetLocalNow(2027, 3, day, 12);
        stats = Relaunch();
    }
    EXPECT_EQ(stats->GetLaunchCount(), 7);
    EXPECT_EQ(stats->GetNumRecentLaunches(), InternalAnalytics::MaxNumRecentLaunches);
    EXPECT_EQ(stats->GetRecentLaunch(0).Day(), 6);
    EXPECT_EQ(stats->GetRecentLaunch(4).Day(), 2) << "the oldest launches drop out";
}

TEST_F(InternalAnalyticsTest, StoredRecordsAndConversions) {
    store->SetString("GameSave.InternalAnalytics.3",
                     R"({"firstLaunch": "2026-01-05T10:00:00+01:00", "launchCount": 4, "binCounts": [2]})");
    auto* stats = Start();
    EXPECT_EQ(stats->GetLaunchCount(), 5);
    EXPECT_EQ(stats->GetFirstLaunchVersion(), "1.0") << "a record without a first launch knows no version";

    UIPuzzle::onBinUsed.Raise(true);
    UIPuzzle::onCompletedPuzzle.Raise(12, false);
    EXPECT_EQ(stats->gameSaveData()->binCounts, (std::vector<int>{2, 1}));
    EXPECT_EQ(stats->GetNumPuzzlesCompleted(), 1);

    for (int i = 0; i < 9; ++i)
        stats->ReportX2PuzzleRewardCoinsOnly(i < 3);
    EXPECT_FALSE(stats->GetX2PuzzleRewardConversionCoinsOnly());
    stats->ReportX2PuzzleRewardCoinsOnly(false);
    ASSERT_TRUE(stats->GetX2PuzzleRewardConversionCoinsOnly());
    EXPECT_FLOAT_EQ(*stats->GetX2PuzzleRewardConversionCoinsOnly(), 0.3f);
}
