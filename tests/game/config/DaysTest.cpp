/*
 * Checks how launches, days and test segments are counted by setting the wall clock and starting
 * the app again and again. Each launch replaces the world but keeps the memory store, so what
 * carries over is what was saved. The clock has to be set before the launch that should see it.
 */
#include "ConfigFixture.h"

#include "foundation/config/SegmentTesting.h"
#include "foundation/device/AppHistory.h"
#include "foundation/device/NewDay.h"

namespace {

class DaysTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        App::Load({"2.4.0", false});
        // The event is static, so one subscription counts across all the worlds of a test. The
        // handler holds this fixture, which is why TearDown unsubscribes first.
        token = NewDay::OnNewDayEvent.Subscribe([this] { ++newDays; });
    }
    void TearDown() override {
        NewDay::OnNewDayEvent.Unsubscribe(token);
        ConfigFixture::TearDown();
    }
    // One launch of the app: the managers wake and start.
    void Launch() {
        // Destroys the previous world, so both manager pointers have to be fetched anew.
        Relaunch();
        history = world->Add<AppHistory>("AppHistory");
        newDay = world->Add<NewDay>("NewDay");
        world->Frames(1);
    }
    void ReturnToApp() {
        world->player.ApplicationFocus(false);
        world->player.ApplicationFocus(true);
        world->Frames(1);
    }

    AppHistory* history = nullptr;
    NewDay* newDay = nullptr;
    int newDays = 0;
    engine::EventToken token = 0;
};

} // namespace

TEST_F(DaysTest, ADaySequenceOnTheClock) {
    SetLocalNow(2026, 3, 10, 9, 0);
    Launch(); // first launch
    EXPECT_EQ(history->GetLaunchCount(), 1);
    EXPECT_EQ(history->GetDay(), 1);
    EXPECT_EQ(history->gameSaveData()->days.size(), 1u);
    EXPECT_EQ(history->GetFirstLaunchVersion(), "2.4.0");
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(newDay->gameSaveData()->day, 1);
    EXPECT_EQ(store->calls.back(), "flush");

    SetLocalNow(2026, 3, 10, 20, 0);
    Launch(); // same day again
    EXPECT_EQ(history->GetLaunchCount(), 2);
    EXPECT_EQ(history->GetDay(), 1);
    EXPECT_EQ(newDays, 1);

    SetLocalNow(2026, 3, 11, 0, 5);
    // Midnight has passed, so the first return raises the event; the second finds the day already
    // counted. The launch count stays at 2.
    ReturnToApp(); // back after midnight without a restart
    ReturnToApp(); // and once more the same day
    EXPECT_EQ(newDays, 2);
    EXPECT_EQ(history->GetDay(), 2);
    EXPECT_EQ(history->GetLaunchCount(), 2);

    // Eleven launches on eleven new days take the count from 2 to 13. The list runs from newest to
    // oldest and is capped, so 10 to 12 March have dropped off its end.
    for (int d = 12; d <= 22; ++d) {
        SetLocalNow(2026, 3, d, 10, 0);
        Launch();
    }
    EXPECT_EQ(history->GetDay(), 13);
    ASSERT_EQ(history->gameSaveData()->days.size(), static_cast<std::size_t>(AppHistory::MaxNumDays));
    EXPECT_EQ(history->gameSaveData()->days.front().Day(), 22);
    EXPECT_EQ(history->gameSaveData()->days.back().Day(), 13);
    EXPECT_EQ(newDays, 13);

    // The same calendar day of the next year is a new day for both.
    SetLocalNow(2027, 3, 22, 10, 0);
    // 22 March is day 81 in both years, so only the stored year can tell them apart.
    Launch();
    EXPECT_EQ(newDays, 14);
    EXPECT_EQ(history->GetDay(), 14);
    EXPECT_EQ(history->GetFirstLaunch()->Year(), 2026);
    EXPECT_EQ(history->GetLaunchCount(), 14);
}

TEST_F(DaysTest, ARecordWithoutTheYearCountsAsANewDayOnce) {
    SetLocalNow(2026, 3, 10);
    // Day 69 is 31 + 28 + 10, the same day as the clock's. Without a year it still counts as new
    // once, taking day from 7 to 8; the year is then saved and the next launch adds nothing.
    store->SetString("GameSave.NewDay", R"({"dayOfYear": 69, "day": 7})"); // 10 March
    Launch();
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(newDay->gameSaveData()->day, 8);
    EXPECT_EQ(newDay->gameSaveData()->year, 2026);
    Launch();
    EXPECT_EQ(newDays, 1);
}

TEST_F(DaysTest, SegmentsAreFixedAtTheFirstRun) {
    SetLocalNow(2026, 3, 10, 12, 7, 45);
    Relaunch();
    auto* segments = world->Add<SegmentTesting>("SegmentTesting");
    // Fixed in the wake step, before any start step reads them.
    EXPECT_TRUE(segments->isB());
    EXPECT_TRUE(segments->is2of2());
    EXPECT_TRUE(segments->is1of3());
    EXPECT_TRUE(segments->is2of4());
    EXPECT_TRUE(segments->is1of5());
    EXPECT_TRUE(segments->is6of10());
    EXPECT_FALSE(segments->is1of10());
    EXPECT_EQ(segments->GroupText(10), "6/10");
    world->Frames(1);

    SetLocalNow(2026, 5, 1, 8, 30, 2);
    Relaunch();
    segments = world->Add<SegmentTesting>("SegmentTesting");
    // The clock now says 30 and 2, but the saved pair wins until the key is deleted below.
    EXPECT_EQ(segments->minute, 7);
    EXPECT_EQ(segments->second, 45);

    segments->Debug_DeleteKey();
    world->Frames(1);
    Relaunch();
    segments = world->Add<SegmentTesting>("SegmentTesting");
    EXPECT_EQ(segments->minute, 30);
    EXPECT_TRUE(segments->isA());
    EXPECT_EQ(segments->second, 2);
}
