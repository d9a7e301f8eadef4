/*
 * Checks the whole life of a bonus puzzle: found through word 1 of its carrier, given one of four
 * slots, unlocked by the slot's timer or elsewhere, and replaced once completed. Most tests build
 * the world, mark puzzles as found, start it and then read the saved record, while some store a
 * record first to see what the start makes of it. The wall clock is set by the world and moves
 * only when a test advances it, so times can be compared exactly.
 */
#include "game/bonus/BonusWorld.h"

#include "game/LogCapture.h"

#include "online/FacebookConnect.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace {

using State = BonusPuzzles::SlotState;

class BonusPuzzlesTest : public ::testing::Test {
protected:
    BonusWorld w;
    // Dereferences the component, so it may be called only after BuildBonus.
    BonusPuzzles& B() { return *w.bonus; }
    std::vector<int> Slots() { return w.Record().slots; }
};

TEST_F(BonusPuzzlesTest, OnlyWordOneOfACarrierFindsItsBonusPuzzleAndOnlyOnce) {
    w.BuildBonus();
    w.StartBonus();
    EXPECT_EQ(B().GetNumBonusPuzzles(), 52);
    EXPECT_EQ(B().CheckForBonusPuzzle(3, 0), std::nullopt);
    EXPECT_EQ(B().CheckForBonusPuzzle(3, 2), std::nullopt);
    EXPECT_EQ(B().CheckForBonusPuzzle(4, 1), std::nullopt);
    ASSERT_EQ(B().CheckForBonusPuzzle(3, 1), 5001);

    int flagged = FacebookConnect::progressUpdates;
    EXPECT_FALSE(B().HasFoundBonusPuzzle(5001));
    B().FoundBonusPuzzle(5001);
    EXPECT_TRUE(B().HasFoundBonusPuzzle(5001));
    EXPECT_FALSE(B().HasFoundBonusPuzzle(5002));
    // One find flags the progress for upload exactly once.
    EXPECT_EQ(FacebookConnect::progressUpdates, flagged + 1);
    EXPECT_EQ(B().GetNumPuzzlesFound(), 1);
}

TEST_F(BonusPuzzlesTest, ATableWithBadRowsKeepsEveryGoodRow) {
    w.BuildBonus();
    w.StartBonus();
    auto table = std::make_shared<BonusPuzzleInfoCollectionAsset>();
    table->collection.list = {
        {"", 5001, 3},  {"", 5002, 3}, // a second row for puzzle 3
        {"", 5999, 4},                 // not in the bonus catalogue
        {"", 12, 5},                   // not a bonus number
        {"", 5003, 20},
    };
    // Capturing starts just before the table is set, so the count covers that call alone.
    LogCapture log;
    B().SetTable(table);
    // One error for each rejected row: the repeat of puzzle 3, the 5999 and the 12. The first row
    // for a puzzle wins, so 3 keeps 5001.
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_EQ(B().GetNumBonusPuzzles(), 2);
    // With the word left out the call answers as it does for word 1.
    EXPECT_EQ(B().CheckForBonusPuzzle(3), 5001);
    EXPECT_EQ(B().CheckForBonusPuzzle(4), std::nullopt);
    EXPECT_EQ(B().CheckForBonusPuzzle(20), 5003);
}

// Each row: what the slot holds, and the state and price it shows.
TEST_F(BonusPuzzlesTest, SlotStateAndPrice) {
    w.BuildBonus();
    w.StartBonus();
    Progress& p = *w.progress;
    // Writes the record directly instead of going through OpenSlot, so a row can set up states
    // such as a timer already past its end. The old end time is cleared first, so no row sees the
    // previous one's.
    auto place = [&](std::vector<int> slots, std::optional<int> timerSlot, double secondsLeft) {
        w.Record().slots = std::move(slots);
        w.Record().timerSlot = timerSlot;
        w.Record().timerEnd.reset();
        if (timerSlot) w.Record().timerEnd = engine::DateTime::Now().AddSeconds(secondsLeft);
    };
    // Shared by all the rows: 5002 is started, 5003 is unlocked, and 5001 and 5004 stay locked and
    // untouched.
    p.SetCorrectWord(5002, 0); // partly played
    p.SetUnlockedPuzzle(5003);

    struct Case {
        const char* name;
        std::vector<int> slots;
        std::optional<int> timerSlot;
        double secondsLeft;
        int slot;
        State state;
        int cost;
    };
    // The price falls with the time left and is rounded up: of 14400 s and 30 coins, 7200 s cost
    // 15 and a single second, worth about 0.002, still costs 1. At the end or past it the price is
    // 0, never negative. While another slot has the timer, the full 30 is asked.
    const Case cases[] = {
        {"empty", {0, 0, 0, 0}, {}, 0, 0, State::Empty, 0},
        {"partial", {5002, 0, 0, 0}, {}, 0, 0, State::Continue, 0},
        {"unlocked", {5003, 0, 0, 0}, {}, 0, 0, State::PlayNow, 0},
        {"open", {5001, 0, 0, 0}, {}, 0, 0, State::Open, 0},
        {"timer elsewhere", {5001, 5004, 0, 0}, 1, 7200, 0, State::Cost, 30},
        {"timer, all to run", {5001, 0, 0, 0}, 0, 14400, 0, State::Timer, 30},
        {"timer, half to run", {5001, 0, 0, 0}, 0, 7200, 0, State::Timer, 15},
        {"timer, a second to run", {5001, 0, 0, 0}, 0, 1, 0, State::Timer, 1},
        {"timer, at its end", {5001, 0, 0, 0}, 0, 0, 0, State::Timer, 0},
        {"timer, passed", {5001, 0, 0, 0}, 0, -5, 0, State::Timer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.slots, c.timerSlot, c.secondsLeft);
        // No frame runs in this loop, so a timer that has passed still reads as Timer. Asking for
        // the state doesn't unlock the puzzle.
        EXPECT_EQ(B().GetSlotState(c.slot), c.state);
        EXPECT_EQ(B().GetSlotCost(c.slot), c.cost);
    }

    // The timer starts only on an Open slot; a Cost slot keeps the other timer.
    place({5001, 5004, 0, 0}, 1, 100);
    B().OpenSlot(0);
    EXPECT_EQ(w.Record().timerSlot, 1);
    place({5001, 5004, 0, 0}, {}, 0);
    B().OpenSlot(1);
    EXPECT_EQ(B().GetSlotState(1), State::Timer);
    EXPECT_EQ(B().GetSlotState(0), State::Cost);
    // Exact equality holds because the clock stands still: a fresh timer has its full four hours
    // left.
    EXPECT_EQ(B().GetTimeRemaining(), engine::TimeSpan::FromSeconds(14400));
}

TEST_F(BonusPuzzlesTest, SlotsFillInTableOrderUnlockedFirstAndFreeUpOnCompletion) {
    w.BuildBonus();
    w.StartBonus();
    EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0, 0}));
    // Five found puzzles for four slots, so 5005 has to wait.
    w.Found({5001, 5002, 5003, 5004, 5005});
    B().UpdateSlots();
    EXPECT_EQ(Slots(), (std::vector<int>{5001, 5002, 5003, 5004}));
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(B().IsSlotNew(slot));
    EXPECT_EQ(B().newSlots.size(), 4u);

    // Completing one frees its slot for the fifth; the new list holds each slot once.
    w.progress->SetCompletedPuzzle(5002);
    B().UpdateSlots();
    // 5005 goes into the slot 5002 left, and the others keep their places instead of moving up.
    EXPECT_EQ(Slots(), (std::vector<int>{5001, 5005, 5003, 5004}));
    EXPECT_EQ(B().newSlots.size(), 4u);
    B().ClearNewSlot(1);
    EXPECT_FALSE(B().IsSlotNew(1));

    // An unlocked puzzle takes the first free slot ahead of a locked one earlier in the table.
    B().Debug_Clear();
    w.Found({5001, 5002, 5003, 5004, 5006});
    w.progress->SetUnlockedPuzzle(5006);
    B().UpdateSlots();
    // 5006 comes first because it is unlocked, and the rest follow in table order. 5002 is missing
    // although it was marked as found again, because its completion above still stands in the
    // progress.
    EXPECT_EQ(Slots(), (std::vector<int>{5006, 5001, 5003, 5004}));
    EXPECT_EQ(B().GetSlotState(0), State::PlayNow);
}

TEST_F(BonusPuzzlesTest, StartCatchesUpOnATimerThatEndedWhileClosed) {
    // Started five hours ago on slot 0.
    w.Stored("BonusPuzzles.4", R"({"slots":[5001,5002,0,0],"timerSlot":0,"timerEnd":")" +
                                   engine::DateTime::Now().AddHours(-1).ToIsoString() + "\"}");
    // The record is stored before the component is built, so it is loaded as if an earlier run had
    // left it.
    w.BuildBonus();
    w.Found({5001, 5002});
    w.StartBonus();
    EXPECT_TRUE(w.progress->IsUnlockedPuzzle(5001));
    EXPECT_FALSE(w.progress->IsUnlockedPuzzle(5002));
    EXPECT_FALSE(w.Record().timerSlot);
    EXPECT_FALSE(w.Record().timerEnd);
    // A timer that ran out while the game was closed is settled without the event, which is kept
    // for timers that end during play.
    EXPECT_EQ(w.timerEnded, 0);
    EXPECT_EQ(B().GetSlotState(0), State::PlayNow);
    EXPECT_EQ(B().GetSlotState(1), State::Open);
}

TEST_F(BonusPuzzlesTest, StartDropsAStaleTimerWithoutUnlockingAnythingElse) {
    w.Stored("Progress.8", R"({"completedBonusPuzzles":{"list":[2]}})"); // 5002 done
    w.Stored("BonusPuzzles.4", R"({"slots":[5001,5002,0,0],"timerSlot":1,"timerEnd":")" +
                                   engine::DateTime::Now().AddHours(-1).ToIsoString() + "\"}");
    w.BuildBonus();
    w.Found({5001});
    w.StartBonus();
    EXPECT_FALSE(w.Record().timerSlot);
    // The timer belonged to the slot of 5002, which is already completed. It is dropped and must
    // not pass to 5001, which stays locked in its own slot.
    EXPECT_FALSE(w.progress->IsUnlockedPuzzle(5001));
    EXPECT_EQ(Slots(), (std::vector<int>{5001, 0, 0, 0}));
}

TEST_F(BonusPuzzlesTest, StartPutsADamagedRecordRight) {
    // Three kinds of damage: too few slots with a timer index out of range, too many slots with a
    // timer that has no end, and numbers that aren't bonus puzzles with a negative timer index.
    // All three must come out as the same four slots with no timer.
    const char* records[] = {
        R"({"slots":[5001],"timerSlot":7,"timerEnd":null})",
        R"({"slots":[5001,0,0,0,5003,5004],"timerSlot":0,"timerEnd":null})",
        R"({"slots":[5001,-4,17,0],"timerSlot":-1,"timerEnd":"2026-03-01T11:00:00+01:00"})",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        // Each record gets a world of its own, since it has to be in the store before the
        // component is built.
        BonusWorld world;
        world.Stored("BonusPuzzles.4", record);
        world.BuildBonus();
        // Opened after the build, so the errors counted are those logged during the start.
        LogCapture log;
        world.StartBonus();
        EXPECT_EQ(world.Record().slots, (std::vector<int>{5001, 0, 0, 0}));
        EXPECT_FALSE(world.Record().timerSlot);
        EXPECT_FALSE(world.Record().timerEnd);
        EXPECT_GE(log.Count(engine::LogType::Error), 1);
        // The repaired record has to be written back as well, so that the damage isn't met again
        // at the next start.
        world.world->Frames(2);
        EXPECT_EQ(world.Stored("BonusPuzzles.4"),
                  R"({"slots":[5001,0,0,0],"timerSlot":null,"timerEnd":null})");
    }
}

TEST_F(BonusPuzzlesTest, ATimerEndingDuringTheRunUnlocksAndIsToldOnce) {
    w.BuildBonus();
    w.Found({5001, 5002});
    w.StartBonus();
    B().OpenSlot(0);
    EXPECT_EQ(B().GetSlotState(1), State::Cost);
    // Played a little meanwhile: the slot now shows Continue, but its puzzle is still locked.
    w.progress->SetCorrectWord(5001, 0);
    w.world->Frames(10);
    EXPECT_EQ(w.timerEnded, 0);

    // Half a second past the four hours, so the end is clearly behind when the next frames run.
    engine::WallClock::Advance(engine::TimeSpan::FromSeconds(14400.5));
    int flagged = FacebookConnect::progressUpdates;
    w.world->Frames(10);
    // Ten frames pass after the end, yet the event comes once, because the timer is cleared when
    // it is handled.
    EXPECT_EQ(w.timerEnded, 1);
    EXPECT_EQ(FacebookConnect::progressUpdates, flagged + 1);
    EXPECT_TRUE(w.progress->IsUnlockedPuzzle(5001));
    EXPECT_FALSE(w.Record().timerSlot);
    EXPECT_EQ(B().GetSlotState(1), State::Open);
}

TEST_F(BonusPuzzlesTest, AReinstallFindsAgainWhatProgressAndTheCloudSay) {
    // Chapter 1 done (3 and 12 carry 5001 and 5002); 20 has word 1 solved, 27 only word 0; 5007 was
    // unlocked and 5008 completed elsewhere.
    w.Stored("Progress.8", R"({"currentChapter":2,"puzzles":{"20":{"c":[1]},"27":{"c":[0]}},)"
                           R"("unlockedBonusPuzzles":[5007],"completedBonusPuzzles":{"list":[128]}})");
    w.BuildBonus();
    w.StartBonus();
    EXPECT_EQ(B().Debug_FoundPuzzlesText(), "5001, 5002, 5003, 5007, 5008");
    // 5007 leads because it is unlocked, then the locked ones follow in table order. 5008 is found
    // but completed, so it takes no slot.
    EXPECT_EQ(Slots(), (std::vector<int>{5007, 5001, 5002, 5003}));

    Bits cloud;
    // Bits are numbered from 1, so bit 9 stands for 5009, just as the stored 128, the eighth bit,
    // stands for 5008.
    cloud.SetBit(9);
    B().UpdatePuzzlesFound(cloud);
    // The cloud's set is merged in: it holds 5009 alone, yet the five known before remain.
    EXPECT_EQ(B().Debug_FoundPuzzlesText(), "5001, 5002, 5003, 5007, 5008, 5009");
    EXPECT_EQ(B().GetNumPuzzlesFound(), 6);
    EXPECT_EQ(B().GetNumPuzzlesCompleted(), 1);
    Bits upload;
    B().GetFoundBonusPuzzles(upload);
    EXPECT_EQ(upload.list, B().foundPuzzles.list);
}

TEST_F(BonusPuzzlesTest, Reminders) {
    w.BuildBonus();
    w.Found({5001, 5002, 5003});
    w.StartBonus();
    // Three locked puzzles with no timer running give no list at all, not an empty one.
    EXPECT_EQ(B().ScheduleNotifications(), std::nullopt);

    B().OpenSlot(0);
    auto one = B().ScheduleNotifications();
    ASSERT_TRUE(one);
    // A running timer gives two reminders, one at the moment it ends and one half an hour short of
    // three days from now.
    ASSERT_EQ(one->size(), 2u);
    EXPECT_EQ((*one)[0].customData, "BonusPuzzles1");
    EXPECT_EQ((*one)[0].when, *w.Record().timerEnd);
    EXPECT_EQ((*one)[1].customData, "BonusPuzzles2");
    EXPECT_EQ((*one)[1].when, engine::DateTime::Now().AddDays(3).AddMinutes(-30));
    EXPECT_NE((*one)[1].message, "");

    // Ends the timer by hand, leaving two unlocked puzzles; the two timer reminders then give way
    // to a single one of another kind.
    w.Record().timerSlot.reset();
    w.Record().timerEnd.reset();
    w.progress->SetUnlockedPuzzle(5001);
    w.progress->SetUnlockedPuzzle(5002);
    auto two = B().ScheduleNotifications();
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 1u);
    EXPECT_EQ((*two)[0].customData, "BonusPuzzles3");

    // The provider is registered at start and asked with the rest of the set.
    std::vector<std::string> asked;
    NotificationAssistant::ForEachScheduleInfo(
        [&](const engine::DateTime&, const std::string&, const std::string& customData) {
            asked.push_back(customData);
        });
    // The world clears the assistant when it is made, so no provider left by another test can add
    // to this list.
    EXPECT_EQ(asked, std::vector<std::string>{"BonusPuzzles3"});
}

} // namespace
