// The local play statistics over a sequence of launches and returns to the app.
#include "telemetry/InternalAnalytics.h"
#include "puzzle/UIPuzzle.h"
#include "telemetry/Analytics.h"

#include "game/config/ConfigFixture.h"

namespace {

class InternalAnalyticsTest : public ConfigFixture {
protected:
    // Adds the component and runs one frame, in which it reads the stored record and counts the
    // launch. Clock, app version and any stored record must therefore be set before the call.
    InternalAnalytics* Start() {
        auto* statistics = world->Add<InternalAnalytics>("InternalAnalytics");
        world->Frames(1);
        return statistics;
    }
    // Hides the fixture's method of the same name, which rebuilds the world. Pointers from the
    // earlier launch are stale afterwards, so callers take the returned one.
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
    // A newer version at the second launch must not replace the recorded first one, which is
    // checked below.
    App::Load({"3.2.0", false});
    stats = Relaunch();
    EXPECT_EQ(stats->GetLaunchCount(), 2);
    EXPECT_EQ(stats->GetDayCount(), 1);
    EXPECT_EQ(stats->GetFirstLaunchVersion(), "3.1.0");

    // Returning after midnight counts the day once.
    SetLocalNow(2026, 3, 2, 0, 30);
    world->player.ApplicationFocus(false);
    world->player.ApplicationFocus(true);
    // A second gain of focus with no loss between must not count the day again: the total goes
    // from 1 to 2 and stays there.
    world->player.ApplicationFocus(true);
    EXPECT_EQ(stats->GetDayCount(), 2);

    // Four more launches after the first two make 6, one more than the list of recent launches
    // keeps.
    for (int day = 3; day <= 6; ++day) {
        SetLocalNow(2027, 3, day, 12);
        stats = Relaunch();
    }
    EXPECT_EQ(stats->GetLaunchCount(), 6);
    EXPECT_EQ(stats->GetNumRecentLaunches(), InternalAnalytics::MaxNumRecentLaunches);
    EXPECT_EQ(stats->GetRecentLaunch(0).Day(), 6);
    // Index 0 is the newest. Indexes 0 to 3 are the days 6, 5, 4 and 3 of 2027, so index 4 is the
    // 18:00 launch of 2026 and the 09:00 one is gone.
    EXPECT_EQ(stats->GetRecentLaunch(4).Hour(), 18) << "the oldest launch drops out";
}

TEST_F(InternalAnalyticsTest, EachCalendarDayCountsOnce) {
    struct Moment {
        int year, month, day, hour;
        bool focus; // a regained focus instead of a launch
    };
    struct Case {
        const char* name;
        std::vector<Moment> moments;
        int days;
    };
    // The row a year apart fails if only the day of the year is compared. The row with focus after
    // midnight fails if the launch at noon counts again the day that the focus already counted.
    const Case cases[] = {
        {"same day", {{2026, 3, 1, 9, false}, {2026, 3, 1, 18, false}}, 1},
        {"next day", {{2026, 3, 1, 9, false}, {2026, 3, 2, 9, false}}, 2},
        {"a year later, the same day of the year", {{2026, 3, 2, 9, false}, {2027, 3, 2, 9, false}}, 2},
        {"focus after midnight, then a launch that day",
         {{2026, 3, 1, 23, false}, {2026, 3, 2, 0, true}, {2026, 3, 2, 12, false}},
         2},
        {"focus twice the same day",
         {{2026, 3, 1, 9, false}, {2026, 3, 2, 8, true}, {2026, 3, 2, 9, true}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is destroyed before the store is emptied, so that nothing from the previous
        // case can write its record back afterwards.
        world.reset();
        store->DeleteAll();
        ConfigFixture::Relaunch();
        InternalAnalytics* stats = nullptr;
        bool first = true;
        for (const Moment& m : c.moments) {
            // The clock moves before the launch or focus, since that is when the component reads
            // the date.
            SetLocalNow(m.year, m.month, m.day, m.hour);
            if (m.focus) {
                world->player.ApplicationFocus(false);
                world->player.ApplicationFocus(true);
                // The record is written when the app goes to the background, as a phone would.
                world->player.ApplicationPause(true);
                world->player.ApplicationPause(false);
            } else {
                // The first moment of a case must be a launch, because stats is null until then.
                // It needs only Start(), as the world was rebuilt above; later launches go through
                // Relaunch().
                stats = first ? Start() : Relaunch();
                first = false;
            }
        }
        EXPECT_EQ(stats->GetDayCount(), c.days);
    }
}

TEST_F(InternalAnalyticsTest, TheFirstLaunchEventOnlyInAStoreInstall) {
    for (bool store : {false, true}) {
        SCOPED_TRACE(store ? "store" : "development");
        world.reset();
        // The loop variable hides the fixture's member of the same name, so the key store is
        // reached through this.
        this->store->DeleteAll();
        // The logged events outlive the world. Without clearing them the second pass would also
        // count what the first one logged.
        Analytics::ClearLoggedEvents();
        App::Load({"3.1.0", store});
        ConfigFixture::Relaunch();
        Start();
        Relaunch(); // a second launch never sends it
        int sent = 0;
        // The prefix depends on the kind of install, so each pass looks for the name it would
        // have: one event for a store install over two launches, none for development.
        for (const auto& event : Analytics::LoggedEvents())
            if (event.name == (store ? "all.FirstLaunch" : "dev.FirstLaunch")) ++sent;
        EXPECT_EQ(sent, store ? 1 : 0);
    }
}

TEST_F(InternalAnalyticsTest, StoredRecordsAndConversions) {
    // The record is in place before Start(), which reads it and adds this launch: 4 becomes 5.
    store->SetString("GameSave.InternalAnalytics.3",
                     R"({"firstLaunch": "2026-01-05T10:00:00+01:00", "launchCount": 4, "binCounts": [2]})");
    auto* stats = Start();
    EXPECT_EQ(stats->GetLaunchCount(), 5);
    EXPECT_EQ(stats->GetFirstLaunchVersion(), "1.0") << "a record without a first launch knows no version";

    UIPuzzle::onBinUsed.Raise(true);
    UIPuzzle::onCompletedPuzzle.Raise(12, false);
    // The stored 2 belongs to earlier play and stays as it is; the bin used in this launch opens a
    // new entry, so {2} becomes {2, 1}.
    EXPECT_EQ(stats->gameSaveData()->binCounts, (std::vector<int>{2, 1}));
    EXPECT_EQ(stats->GetNumPuzzlesCompleted(), 1);

    // Nine reports, the first three of them true, are still too few for a rate. The tenth, false,
    // makes it available: 3 of 10 is 0.3.
    for (int i = 0; i < 9; ++i)
        stats->ReportX2PuzzleRewardCoinsOnly(i < 3);
    EXPECT_FALSE(stats->GetX2PuzzleRewardConversionCoinsOnly());
    stats->ReportX2PuzzleRewardCoinsOnly(false);
    ASSERT_TRUE(stats->GetX2PuzzleRewardConversionCoinsOnly());
    EXPECT_FLOAT_EQ(*stats->GetX2PuzzleRewardConversionCoinsOnly(), 0.3f);
}
