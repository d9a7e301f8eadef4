/*
 * Reconciles the device's progress with the player's cloud record and checks both sides
 * afterwards. Merge fills the fields it is given; SyncProgress also brings the record and the
 * device up to the result. The record keeps values the device can't use, such as unknown bonus
 * bits, while the device takes only what its map and catalogue hold. A current PlayFabPlayer must
 * exist, or SyncProgress returns false.
 */
#include "game/online/CloudWorld.h"

#include "game/support/MapOfChapters.h"

#include <gtest/gtest.h>

namespace {

using Extra = PlayFabPlayer::ExtraData;

// Eight chapters of 16 (chapter n holds 16n - 15 .. 16n), the shipped bonus catalogue, no cloud traffic.
struct MergeFixture : ::testing::Test {
    CloudWorld w;
    Progress* p = nullptr;
    FacebookConnectAssistant* a = nullptr;
    PlayFabPlayer* r = nullptr;

    // The pointers are taken only once BuildCloud has made the objects. The new player has no
    // progress keys yet, which the new-record test relies on.
    void SetUp() override {
        w.BuildCloud(MapOfChapters(8));
        w.StartBonus();
        p = w.progress;
        a = w.cloud;
        r = w.record;
        PlayFabPlayer::CreateCurrentPlayer("P");
    }
    void AtChapter(int n) { p->DebugJumpToChapter(n, false); }
    // Counts writes of the saved progress, so a test can show that a sync left it alone.
    int ProgressWrites() const { return w.store->Sets("GameSave.Progress.8"); }
    std::vector<int> Completed() {
        std::vector<int> list;
        p->GetCompletedPuzzles(list);
        return list;
    }
    std::vector<int> Unlocked() {
        std::vector<int> list;
        p->GetUnlockedPuzzles(list);
        return list;
    }
};

TEST_F(MergeFixture, TheFurtherChapterWinsAndItsPuzzlesAreJoined) {
    struct Case {
        const char* name;
        int cloudChapter;
        std::vector<int> cloudCompleted, cloudUnlocked;
        int localChapter;
        std::vector<int> localCompleted, localUnlocked;
        int chapter;
        std::vector<int> completed, unlocked;
    };
    const Case cases[] = {
        {"cloud ahead", 5, {65, 66}, {}, 4, {49}, {}, 5, {65, 66}, {}},
        {"device ahead drops the cloud's older chapter", 5, {65}, {67}, 6, {81}, {82}, 6, {81}, {82}},
        {"same chapter joins, completed wins over unlocked",
         5,
         {65, 70},
         {66},
         5,
         {68},
         {65, 69},
         5,
         {65, 68, 70},
         {66, 69}},
        {"beyond the map keeps the cloud's lists", 9, {200, 3}, {201}, 4, {49}, {}, 9, {200, 3}, {201}},
    };
    // Rows share one Progress and one record, so each row first jumps to its own chapter and sets
    // all three keys again. In the joined row the completed lists {65, 70} and {68} give {65, 68,
    // 70}; the unlocked lists give {65, 66, 69}, less the completed 65. In the last row chapter 9
    // lies past the eight on the map, so the cloud's lists stay in their own order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AtChapter(c.localChapter);
        for (int n : c.localCompleted)
            p->SetCompletedPuzzle(n);
        for (int n : c.localUnlocked)
            p->SetUnlockedPuzzle(n);
        r->Set("currentChapter", c.cloudChapter);
        r->Set("completedPuzzles", c.cloudCompleted);
        r->Set("unlockedPuzzles", c.cloudUnlocked);
        ASSERT_TRUE(a->Merge(a->mergedCurrentChapter, a->mergedCompletedPuzzles, a->mergedUnlockedPuzzles,
                             a->mergedExtraData));
        EXPECT_EQ(a->mergedCurrentChapter, c.chapter);
        EXPECT_EQ(a->mergedCompletedPuzzles, c.completed);
        EXPECT_EQ(a->mergedUnlockedPuzzles, c.unlocked);
    }
}

TEST_F(MergeFixture, ApplyingMovesLocalProgressThroughItsSettersOnce) {
    AtChapter(4);
    p->SetCompletedPuzzle(49);
    r->Set("currentChapter", 5);
    r->Set("completedPuzzles", std::vector<int>{65, 66});
    r->Set("unlockedPuzzles", std::vector<int>{67});
    ASSERT_TRUE(a->SyncProgress());
    EXPECT_EQ(p->GetCurrentChapter(), 5);
    EXPECT_EQ(Completed(), (std::vector<int>{65, 66}));
    EXPECT_EQ(Unlocked(), (std::vector<int>{67}));
    EXPECT_EQ(r->Get<int>("currentChapter"), 5);
    // Logged as the player's own play would have been.
    const auto& events = w.ProgressEvents();
    // Moving from chapter 4 to 5 goes through finishing chapter 4, which leaves this event.
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& e) {
        return e.find("Completed classic chapter 4") != std::string::npos;
    }));

    // Merged and applied again: nothing left to change, so no setter runs and nothing is written.
    int writes = ProgressWrites();
    ASSERT_TRUE(a->SyncProgress());
    EXPECT_EQ(ProgressWrites(), writes);
}

TEST_F(MergeFixture, ACloudChapterBeyondTheMapCompletesEveryChapterAndAppliesNoPuzzle) {
    AtChapter(7);
    r->Set("currentChapter", 12);
    r->Set("completedPuzzles", std::vector<int>{3, 200});
    ASSERT_TRUE(a->SyncProgress());
    EXPECT_TRUE(p->AreAllChaptersComplete());
    // Eight chapters put the end of the game at 9, so the cloud's 12 is held to 9 on the device.
    EXPECT_EQ(p->GetCurrentChapter(), 9);
    EXPECT_TRUE(Completed().empty());
    EXPECT_EQ(r->Get<std::vector<int>>("completedPuzzles"), (std::vector<int>{3, 200}));
}

TEST_F(MergeFixture, ANewRecordTakesTheDevicesProgressAndGainsItsKeys) {
    AtChapter(2);
    p->SetCompletedPuzzle(17);
    p->SetUnlockedPuzzle(18);
    EXPECT_FALSE(r->ContainsKey("currentChapter"));
    ASSERT_TRUE(a->SyncProgress());
    EXPECT_EQ(r->Get<int>("currentChapter"), 2);
    EXPECT_EQ(r->Get<std::vector<int>>("completedPuzzles"), (std::vector<int>{17}));
    EXPECT_EQ(r->Get<std::vector<int>>("unlockedPuzzles"), (std::vector<int>{18}));
    EXPECT_TRUE(r->ContainsKey("extraData"));
    // Without a current player there is no record to merge with, so the sync reports false.
    PlayFabPlayer::ClearCurrentPlayer();
    EXPECT_FALSE(a->SyncProgress());
}

TEST_F(MergeFixture, BonusSetsAreOredAndACompletedBonusIsNoLongerUnlocked) {
    // Bonus puzzle numbers are 5000 plus the bit, so 5003 is bit 3, which the cloud below has as
    // completed.
    p->SetUnlockedPuzzle(5003);
    Extra cloud;
    cloud.bonusPuzzles.completed.SetBit(3);
    // A bit no bonus puzzle has stays in the record and is never applied.
    cloud.bonusPuzzles.completed.SetBit(900000);
    cloud.stickerGroupRewardsReceived = {77};
    r->Set("extraData", cloud);
    ASSERT_TRUE(a->SyncProgress());
    const Extra& merged = a->mergedExtraData;
    EXPECT_TRUE(merged.bonusPuzzles.unlocked.empty());
    EXPECT_TRUE(merged.bonusPuzzles.found.GetBit(3));
    EXPECT_TRUE(p->IsCompletedPuzzle(5003));
    EXPECT_FALSE(p->IsUnlockedPuzzle(5003));
    EXPECT_FALSE(p->IsCompletedPuzzle(5000 + 900000));
    // The stray bit must not raise the count either.
    EXPECT_LT(p->GetNumCompletedBonusPuzzles(), 3);
    EXPECT_TRUE(r->Get<Extra>("extraData").bonusPuzzles.completed.GetBit(900000));
    // A sticker group the album does not know is kept, not applied.
    EXPECT_EQ(r->Get<Extra>("extraData").stickerGroupRewardsReceived, (std::vector<int>{77}));
}

TEST_F(MergeFixture, TheSplitWordModeOpensAndCatchesUp) {
    Extra cloud;
    cloud.shardplay.open = true;
    cloud.shardplay.currentChapter = 3;
    r->Set("extraData", cloud);
    // Asserted first, since an already open mode would let the check after the sync pass for
    // nothing.
    ASSERT_FALSE(p->IsSHOpen());
    ASSERT_TRUE(a->SyncProgress());
    EXPECT_TRUE(p->IsSHOpen());
    EXPECT_EQ(p->GetCurrentChapterSH(), 3);
}

} // namespace
