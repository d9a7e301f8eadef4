// Saved values out of any range the game makes are held to sane ones where they are read, and a record
// that can't be read keeps every unreadable text it had.
#include "game/puzzle/ProgressWorld.h"

#include "game/LogCapture.h"

#include "engine/core/DateTime.h"
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(SavedValues, OutOfRangeValuesAreHeldWhereRead) {
    // Written by the engine's own JSON writer, so the saved time has the form the record's reader
    // expects.
    const std::string yearAhead = engine::Json::Write(engine::DateTime::Now().AddSeconds(365 * 24 * 3600));
    // One stored record and what must hold once the game has read it: json goes under key before
    // the managers wake, and check runs after the start steps.
    struct Case {
        const char* name;
        const char* key;
        std::string json;
        std::function<void(ProgressWorld&)> check;
    };
    const std::vector<Case> cases = {
        {"a chapter far past the map", "Progress.8", R"({"currentChapter":2147483647})",
         [](ProgressWorld& w) {
             // One past the last chapter stands for a finished map, so both chapters count as
             // done: 2 * 16 = 32 puzzles.
             EXPECT_EQ(w.progress->GetCurrentChapter(), 3); // all of the two chapters done
             EXPECT_EQ(w.progress->GetTotalNumCompletedPuzzles(), 32);
         }},
        // Out of range with completions: the completions say the chapter, and they are kept.
        {"a chapter far past the map with completions", "Progress.8",
         R"({"currentChapter":2147483647,"completedPuzzles":[17,18],"unlockedPuzzles":[19]})",
         [](ProgressWorld& w) {
             // 17 and 18 lie in chapter 2, which holds 17 to 32, so the completions outweigh the
             // saved number and the player isn't taken for finished.
             EXPECT_EQ(w.progress->GetCurrentChapter(), 2);
             EXPECT_TRUE(w.progress->IsCompletedPuzzle(17));
             EXPECT_TRUE(w.progress->IsCompletedPuzzle(18));
             EXPECT_TRUE(w.progress->IsUnlockedPuzzle(19));
         }},
        {"a chapter of -1 with completions", "Progress.8", R"({"currentChapter":-1,"completedPuzzles":[17]})",
         [](ProgressWorld& w) {
             EXPECT_EQ(w.progress->GetCurrentChapter(), 2);
             EXPECT_TRUE(w.progress->IsCompletedPuzzle(17));
         }},
        {"negative balances", "Currency.5", R"({"coins":-100,"tokens":-1})",
         [](ProgressWorld& w) {
             EXPECT_EQ(w.currency->coins(), 0);
             EXPECT_GE(w.currency->tokens(), 0); // from 0, free tokens may have refilled it
         }},
        {"a chapter below the first", "Progress.8",
         R"({"currentChapter":-4,"shardplay":{"currentChapter":0}})",
         [](ProgressWorld& w) {
             EXPECT_EQ(w.progress->GetCurrentChapter(), 1);
             EXPECT_EQ(w.progress->GetCurrentChapterSH(), 1);
         }},
        {"a split-word chapter far past its map", "Progress.8",
         R"({"currentChapter":1,"shardplay":{"currentChapter":2147483647}})",
         [](ProgressWorld& w) { EXPECT_EQ(w.progress->GetCurrentChapterSH(), Map2::NumChapters + 1); }},
        {"the next free token a year ahead", "Currency.5",
         R"({"coins":10,"tokens":0,"nextTokenTime":)" + yearAhead + "}",
         [](ProgressWorld& w) {
             // The wait is cut to at most one free-token wait, so a clock that was once set ahead
             // can't lock the player out for a year.
             EXPECT_GT(w.currency->GetTokenWaitSeconds(), 0);
             EXPECT_LE(w.currency->GetTokenWaitSeconds(), w.currency->GetFreeTokenWait());
         }},
        {"pending coins that would overflow the balance", "Currency.5",
         R"({"coins":2147483000,"tokens":3,"pendingCoins":{"1":2147483000,"2":-5}})",
         [](ProgressWorld& w) { EXPECT_EQ(w.currency->coins(), INT_MAX); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // A new world for each case brings an empty store, so no record leaks from one case into
        // the next.
        ProgressWorld w;
        // Must come before Build and Start, in which the managers wake and read their records.
        w.Stored(c.key, c.json);
        w.Build();
        w.Start();
        c.check(w);
    }
}

TEST(SavedValues, EveryUnreadableTextOfARecordIsKept) {
    // One world for all rounds: Build replaces the managers while the store lives on, so the kept
    // copies gather in it as over several runs of the game.
    ProgressWorld w;
    const std::vector<std::string> texts = {"{\"currentChapter\":", "[1,2", "{\"currentChapter\":"};
    for (const std::string& text : texts) {
        LogCapture log;
        w.Stored("Progress.8", text);
        w.Build();
        w.Start();
        // An unreadable record gives a fresh start in chapter 1 and not a failure.
        EXPECT_EQ(w.progress->GetCurrentChapter(), 1);
    }
    // The third text is the first one again: kept once.
    EXPECT_EQ(w.store->GetString("GameSave.Progress.8.corrupt"), texts[0]);
    // The second, different text gets a numbered key of its own instead of overwriting the first.
    EXPECT_EQ(w.store->GetString("GameSave.Progress.8.corrupt-2"), texts[1]);
    // Without the comparison with texts already kept, the third round would have made this key.
    EXPECT_FALSE(w.store->HasKey("GameSave.Progress.8.corrupt-3"));
}

} // namespace
