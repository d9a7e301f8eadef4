#include "game/puzzle/ProgressWorld.h"

#include "game/LogCapture.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Record = Progress::GameSaveData;

std::vector<int> Range(int from, int to, int step = 1) {
    std::vector<int> out;
    for (int n = from; n <= to; n += step)
        out.push_back(n);
    return out;
}

std::string Json(const std::vector<int>& list) {
    return engine::Json::Write(list);
}

class ProgressTest : public ::testing::Test {
protected:
    ProgressWorld w;
    void SetUp() override {
        engine::WallClock::SetLocalNow(engine::DateTime(2026, 3, 1, 12, 0, 0), engine::TimeSpan());
    }
    void TearDown() override { engine::WallClock::UseSystemClock(); }
    Record& Data() { return *w.progress->gameSaveData; }
};

TEST_F(ProgressTest, NewPlayerStartsAtChapterOneAndWritesNothingUntilAChange) {
    w.Build();
    w.Start();
    Progress& p = *w.progress;
    EXPECT_EQ(p.GetCurrentChapter(), 1);
    EXPECT_EQ(p.GetCurrentChapterSH(), 1);
    EXPECT_FALSE(p.IsSHOpen());
    EXPECT_EQ(p.GetTotalNumCompletedPuzzles(), 0);
    EXPECT_EQ(p.GetNumCompletedBonusPuzzles(), 0);
    EXPECT_FALSE(w.store->HasKey("GameSave.Progress.8"));

    p.SetUnlockedPuzzle(3);
    w.world->Frames(1);
    EXPECT_TRUE(w.store->HasKey("GameSave.Progress.8"));
    EXPECT_EQ(w.store->calls.back(), "flush"); // progress changes are flushed at once
}

TEST_F(ProgressTest, ChapterIsPlayedUnlockedCompletedAndClosedByItsBoss) {
    w.Build();
    w.Start();
    Progress& p = *w.progress;

    p.SetUnlockedPuzzle(3);
    p.SetUnlockedPuzzle(3);
    EXPECT_EQ(Data().unlockedPuzzles, std::vector<int>{3});
    EXPECT_EQ(w.ProgressEvents().size(), 1u);
    EXPECT_NE(w.ProgressEvents()[0].find("Unlocked classic puzzle 1-3"), std::string::npos);

    p.SetCorrectWord(3, 0);
    for (int n = 1; n <= 14; ++n)
        p.SetCompletedPuzzle(n);
    EXPECT_TRUE(Data().unlockedPuzzles.empty());
    EXPECT_FALSE(p.IsPartiallyCompletedPuzzle(3));
    EXPECT_FALSE(p.IsCompletedChapterExceptBoss(1));
    EXPECT_FALSE(w.map->CanUnlockBossPuzzleForChapterNumber(1));

    p.SetCompletedPuzzle(15);
    p.SetCompletedPuzzle(15); // a replay: listed once, logged again
    EXPECT_EQ(p.GetNumCompletedPuzzles(), 15);
    EXPECT_EQ(w.ProgressEvents().back().substr(20), "Completed classic puzzle 1-15");
    EXPECT_NE(w.ProgressEvents()[w.ProgressEvents().size() - 2].find("1-15"), std::string::npos);
    EXPECT_TRUE(p.IsCompletedChapterExceptBoss(1));
    EXPECT_TRUE(w.map->CanUnlockBossPuzzleForChapterNumber(1));

    // No chapter may be skipped: only the current one, and only one the map has.
    LogCapture log;
    EXPECT_FALSE(p.SetCompletedChapter(2));
    EXPECT_TRUE(log.Contains("[Progress] SetCompletedChapter: chapter 2 refused"));
    EXPECT_EQ(p.GetCurrentChapter(), 1);

    p.SetCompletedPuzzle(16);
    p.SetPermanentLetter(16, 0, 1); // a stray partial state of the boss, dropped with the chapter
    EXPECT_TRUE(p.SetCompletedChapter(1));
    EXPECT_EQ(p.GetCurrentChapter(), 2);
    EXPECT_TRUE(Data().completedPuzzles.empty());
    EXPECT_TRUE(Data().puzzles.empty());
    EXPECT_TRUE(p.IsCompletedPuzzle(7)); // below the current chapter, by rule
    EXPECT_FALSE(p.IsCompletedPuzzle(17));
    EXPECT_EQ(p.GetTotalNumCompletedPuzzles(), 16);
    EXPECT_NE(w.ProgressEvents().back().find("Completed classic chapter 1"), std::string::npos);

    std::vector<int> all;
    p.SetCompletedPuzzle(20);
    EXPECT_EQ(p.GetAllCompletedPuzzles(all), 17);
    EXPECT_EQ(all.front(), 20);
    EXPECT_EQ(all[1], 1);

    p.SetCompletedPuzzle(20);
    for (int n : Range(17, 31))
        p.SetCompletedPuzzle(n);
    p.SetCompletedPuzzle(32);
    EXPECT_TRUE(p.SetCompletedChapter(2));
    EXPECT_TRUE(p.AreAllChaptersComplete());
    EXPECT_FALSE(p.SetCompletedChapter(3)); // the map has no chapter 3
    EXPECT_EQ(p.GetCurrentChapter(), 3);
}

TEST_F(ProgressTest, ProgressSurvivesARestart) {
    w.Build();
    w.Start();
    Progress& p = *w.progress;
    p.SetCorrectWord(20, 2);
    p.SetPermanentLetter(20, 3, 1);
    p.SetCompletedPuzzle(5001);
    for (int n = 1; n <= 16; ++n)
        p.SetCompletedPuzzle(n);
    p.SetCompletedChapter(1);
    p.SetUnlockedPuzzle(21);
    p.SetUnlockedPuzzleSH(47);
    w.world->Frames(1);
    const std::string stored = w.Stored("Progress.8");

    w.world.reset(); // the app ends; the next launch reads what was written
    w.Build();
    w.Start();
    Progress& again = *w.progress;
    EXPECT_EQ(again.GetCurrentChapter(), 2);
    EXPECT_TRUE(again.IsCorrectWord(20, 2));
    EXPECT_TRUE(again.IsPermanentLetter(20, 3, 1));
    EXPECT_TRUE(again.IsCompletedPuzzle(5001));
    EXPECT_TRUE(again.IsUnlockedPuzzle(21));
    EXPECT_TRUE(again.IsUnlockedPuzzleSH(47));
    w.world->Frames(1);
    EXPECT_EQ(w.Stored("Progress.8"), stored); // the clean-up found nothing to change
}

TEST_F(ProgressTest, PuzzleNumbersOutsideTheClassicMap) {
    w.Build();
    w.Start();
    Progress& p = *w.progress;
    EXPECT_FALSE(p.IsCompletedPuzzle(99)); // no chapter holds it: never complete
    EXPECT_FALSE(p.IsCompletedPuzzle(WOTD::PuzzleNumber));

    // Bonus puzzles are bits: 5001 is bit 1, 5032 the last of the first word, 5033 starts a second one.
    EXPECT_FALSE(p.IsCompletedPuzzle(5040));
    p.SetUnlockedPuzzle(5032);
    p.GetPuzzle(5032, true)->c.push_back(0);
    p.SetCompletedPuzzle(5032);
    EXPECT_EQ(Data().completedBonusPuzzles.list, std::vector<std::uint32_t>{0x80000000u});
    p.SetCompletedPuzzle(5033);
    EXPECT_EQ(Data().completedBonusPuzzles.list.size(), 2u);
    EXPECT_TRUE(p.IsCompletedPuzzle(5033));
    EXPECT_FALSE(p.IsCompletedPuzzle(5001));
    EXPECT_TRUE(Data().unlockedBonusPuzzles.empty());
    EXPECT_TRUE(Data().bonusPuzzles.empty());
    EXPECT_EQ(p.GetNumCompletedBonusPuzzles(), 2);

    // The word of the day keeps only its partial state here.
    p.SetCorrectWord(WOTD::PuzzleNumber, 0);
    EXPECT_TRUE(Data().puzzles.contains(WOTD::PuzzleNumber));
    p.SetCompletedPuzzle(WOTD::PuzzleNumber);
    EXPECT_FALSE(Data().puzzles.contains(WOTD::PuzzleNumber));
    EXPECT_TRUE(Data().completedPuzzles.empty());
}

TEST_F(ProgressTest, PartialStateRecordsEachIndexOnce) {
    w.Build();
    w.Start();
    Progress& p = *w.progress;
    EXPECT_FALSE(p.IsCorrectWord(4, 0)); // queries create nothing
    EXPECT_FALSE(p.IsPartiallyCompletedPuzzle(4));

    p.SetPermanentLetter(4, 1, 2);
    p.SetPermanentLetter(4, 1, 2);
    p.SetBinUsed(4, 1);
    p.SetBinUsed(4, 1);
    EXPECT_EQ(p.GetPuzzle(4, false)->p.at(1), std::vector<int>{2});
    EXPECT_EQ(p.GetPuzzle(4, false)->b, std::vector<int>{1});
    EXPECT_TRUE(p.IsPermanentLetter(4, 1, 2));
    EXPECT_TRUE(p.IsBinUsed(4, 1));

    p.SetCorrectWord(4, 1);
    p.SetCorrectWord(4, 1);
    EXPECT_EQ(p.GetNumCorrectWords(4), 1);
    EXPECT_FALSE(p.IsPermanentLetter(4, 1, 2)); // a solved word needs no revealed letters
    EXPECT_FALSE(p.IsBinUsed(4, 1));

    p.SetCorrectWordSH(47, 2);
    p.SetCorrectWordSH(47, 2);
    EXPECT_EQ(p.GetNumCorrectWordsSH(47), 1);
    EXPECT_FALSE(p.IsBinUsedSH(47));
    p.SetBinUsedSH(47);
    EXPECT_TRUE(p.IsBinUsedSH(47));
    p.SetUnlockedPuzzleSH(47);
    p.SetUnlockedPuzzleSH(47);
    EXPECT_EQ(p.GetNumUnlockedPuzzlesSH(), 1);
}

TEST_F(ProgressTest, LoadCleanUpRemovesWhatTheRulesForbidAndOpensTheBoss) {
    w.Stored("Progress.8", R"({"currentChapter":2,"completedPuzzles":)" + Json(Range(17, 31)) +
                               R"(,"unlockedPuzzles":[17,5],)"
                               R"("puzzles":{"5":{"c":[0]},"17":{"c":[1]},"abc":{"c":[2]},"32":{"c":[1]}},)"
                               R"("bonusPuzzles":{"5001":{"c":[0]},"5002":{"c":[0]}},)"
                               R"("unlockedBonusPuzzles":[5001,5002],"completedBonusPuzzles":{"list":[1]}})");
    LogCapture log;
    w.Build();
    w.world->Frames(1);
    Progress& p = *w.progress;
    // In the frame of the start: completed and completed-bonus puzzles lose their unlock and partial state.
    EXPECT_EQ(Data().unlockedPuzzles, std::vector<int>{5});
    EXPECT_EQ(Data().unlockedBonusPuzzles, std::vector<int>{5002});
    EXPECT_FALSE(Data().bonusPuzzles.contains(5001));
    EXPECT_TRUE(log.Contains("\"abc\" is not a whole number")); // the rest of the record was read
    EXPECT_EQ(Data().completedPuzzles.size(), 15u);

    // One frame later: earlier chapters are cleaned and the boss opens.
    w.world->Frames(1);
    EXPECT_TRUE(Data().unlockedPuzzles == std::vector<int>{32});
    std::vector<int> keys;
    for (const auto& [k, v] : Data().puzzles)
        keys.push_back(k);
    EXPECT_EQ(keys, std::vector<int>{32});
    EXPECT_NE(w.ProgressEvents().back().find("Unlocked classic puzzle 2-32"), std::string::npos);
    EXPECT_FALSE(p.IsSHOpen());
    w.world->Frames(1);
    EXPECT_EQ(w.Stored("Progress.8").find("abc"), std::string::npos);
}

TEST_F(ProgressTest, SplitWordModeOpensAfterChapter46AndPromotesSolvedPuzzles) {
    // Chapter 1 of the split-word map holds 1, 47, 93, ..., 691.
    auto sh = std::make_shared<SHPuzzlesAsset>();
    for (int number : {1, 47}) {
        // two one-fragment words, each on the grid
        SHPuzzlesAsset::Puzzle puzzle;
        puzzle.number = number;
        puzzle.words = {{u"SUN", {{u"SUN", 0}}}, {u"SET", {{u"SET", 0}}}};
        puzzle.grid = {0, 10};
        sh->puzzles.push_back(puzzle);
    }
    w.Stored("Progress.8",
             R"({"currentChapter":47,"shardplay":{"open":false,"currentChapter":1,"completedPuzzles":)" +
                 Json(Range(93, 691, 46)) +
                 R"(,"unlockedPuzzles":[1,47,5],"puzzles":{"1":{"completedWords":[1,0,1]},)"
                 R"("47":{"completedWords":[0,1]},"5":{"completedWords":[0,1]}}}})");
    // The map reaches chapter 46, or a saved chapter 47 would be past it.
    auto map = TwoChapterMap();
    MapAsset::Chapter last;
    last.number = 46;
    last.puzzles.resize(16);
    std::iota(last.puzzles.begin(), last.puzzles.end(), 721);
    last.bossPuzzle = 736;
    map->chapters.insert(map->chapters.begin(), last);
    w.Build(map, sh);
    EXPECT_FALSE(w.progress->CanOpenSH()); // nothing loaded yet
    w.Start();
    Progress& p = *w.progress;
    EXPECT_TRUE(p.IsSHOpen());
    EXPECT_EQ(p.GetCurrentChapterSH(), 2);
    EXPECT_TRUE(p.IsCompletedPuzzleSH(691));
    // Puzzle 5 isn't in this language's set: it can't be judged and is left as it was.
    EXPECT_EQ(Data().shardplay.unlockedPuzzles, std::vector<int>{5});
    EXPECT_TRUE(p.IsPartiallyCompletedPuzzleSH(5));
    EXPECT_NE(w.ProgressEvents().back().find("Completed mixup chapter 1"), std::string::npos);
}

// The saved split-word lists are cleaned at load (each number once, only split-word numbers), and a
// chapter completes when each of its own sixteen numbers is done, not at a count of sixteen.
TEST_F(ProgressTest, SplitWordChapterCompletesByItsOwnNumbers) {
    // Chapter 1 holds 1, 47, ..., 691; 691 is unlocked with both its words solved in the second case.
    struct Case {
        const char* name;
        std::vector<int> completed;
        std::vector<int> unlocked;
        int chapterAfter;
        std::vector<int> completedAfter;
        std::vector<int> unlockedAfter;
    };
    auto fifteen = Range(1, 645, 46);
    auto with = [&](std::vector<int> extra) {
        std::vector<int> list = fifteen;
        list.insert(list.end(), extra.begin(), extra.end());
        return list;
    };
    const Case cases[] = {
        {"a duplicate doesn't stand for 691", with({47}), {}, 1, fifteen, {}},
        // 2 is chapter 2's: it stays, as the record holds it.
        {"a stray number doesn't hold the chapter back", with({2000, 2, -3}), {691}, 2, {2}, {}},
        {"the unlocked list loses what's completed or repeated",
         Range(1, 599, 46),
         {47, 9999, 645, 645},
         1,
         Range(1, 599, 46),
         {645}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sh = std::make_shared<SHPuzzlesAsset>();
        SHPuzzlesAsset::Puzzle puzzle;
        puzzle.number = 691;
        puzzle.words = {{u"SUN", {{u"SUN", 0}}}, {u"SET", {{u"SET", 0}}}};
        puzzle.grid = {0, 10};
        sh->puzzles.push_back(puzzle);
        ProgressWorld world;
        world.Stored("Progress.8", R"({"shardplay":{"open":true,"currentChapter":1,"completedPuzzles":)" +
                                       Json(c.completed) + R"(,"unlockedPuzzles":)" + Json(c.unlocked) +
                                       R"(,"puzzles":{"691":{"completedWords":[0,1]}}}})");
        LogCapture log;
        world.Build(TwoChapterMap(), sh);
        world.Start();
        Progress& p = *world.progress;
        EXPECT_EQ(p.GetCurrentChapterSH(), c.chapterAfter);
        EXPECT_EQ(p.gameSaveData->shardplay.completedPuzzles, c.completedAfter);
        EXPECT_EQ(p.IsCompletedPuzzleSH(691), c.chapterAfter == 2);
        EXPECT_EQ(p.gameSaveData->shardplay.unlockedPuzzles, c.unlockedAfter);
    }
}

TEST_F(ProgressTest, SplitWordModeOpensOnlyPastChapter46) {
    w.Build();
    w.Start();
    for (int chapter : {46, 47}) {
        Data().currentChapter = chapter;
        EXPECT_EQ(w.progress->CanOpenSH(), chapter == 47) << chapter;
    }
}

} // namespace

namespace {

TEST_F(ProgressTest, DebugPageMovesThroughTheGameWithoutPlaying) {
    w.Build();
    w.Start();
    Progress& p = *w.progress;
    p.SetUnlockedPuzzle(4);
    p.DebugCompleteChapterExceptBoss();
    EXPECT_TRUE(p.IsCompletedChapterExceptBoss(1));
    p.DebugCompleteOnePuzzle(); // only the boss was left
    EXPECT_TRUE(p.IsCompletedPuzzle(16));
    p.DebugClearOneCompletedPuzzle();
    EXPECT_FALSE(p.IsCompletedPuzzle(16));

    p.DebugJumpToChapter(2, false);
    EXPECT_EQ(p.GetCurrentChapter(), 2);
    EXPECT_EQ(p.GetNumCompletedPuzzles(), 0);
    p.DebugJumpToChapter(5, true);
    EXPECT_EQ(p.GetCurrentChapterSH(), 5);

    p.DebugSetCompletedBonusBit(1, true);
    p.DebugSetCompletedBonusBit(4, true);
    EXPECT_EQ(p.DebugCompletedBonusPuzzlesText(), "5001, 5004");
    p.DebugSetCompletedBonusBit(1, false);
    EXPECT_EQ(p.DebugCompletedBonusPuzzlesText(), "5004");
}

} // namespace
