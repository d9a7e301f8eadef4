/*
 * Tests Map's lookup from puzzle to chapter, once with a small altered map and once with the
 * default one that Build(nullptr) selects. The assets are handed over before Start, after which
 * the lookups are read.
 */
#include "game/puzzle/ProgressWorld.h"

#include "game/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(MapTest, ARepeatedPuzzleKeepsItsFirstChapterAndTheTableGoesOn) {
    auto asset = TwoChapterMap();
    // Chapter 2 is at position 0, so it is entered first and keeps puzzle 5; chapter 1's claim is
    // the one reported.
    asset->chapters[0].puzzles[3] = 5; // chapter 2 (listed first) claims puzzle 5 of chapter 1
    ProgressWorld w;
    LogCapture log;
    w.Build(asset);
    w.Start();
    EXPECT_TRUE(log.Contains("[Map] Puzzle 5 of chapter 1 is already in chapter 2"));
    EXPECT_EQ(w.map->GetChapterNumberForPuzzleNumber(5), 2);
    EXPECT_EQ(w.map->GetChapterNumberForPuzzleNumber(16), 1); // later puzzles still go in
    EXPECT_EQ(w.map->GetChapterNumberForPuzzleNumber(99), 0);
    EXPECT_EQ(w.map->GetChapterWithNumber(1)->number, 1);
    EXPECT_EQ(w.map->GetChapterWithIndex(0)->number, 2); // as shipped: newest first
    EXPECT_TRUE(w.map->IsPuzzleNumberABossPuzzle(32));
    EXPECT_FALSE(w.map->IsPuzzleNumberABossPuzzle(99));
    // Starts with an entry to show that an unknown chapter empties the list as well as returning
    // 0.
    std::vector<int> list{7};
    EXPECT_EQ(w.map->GetPuzzleNumbersInChapterNumber(9, list), 0);
    EXPECT_TRUE(list.empty());
}

TEST(MapTest, ShippedMapHoldsEveryCataloguePuzzleOnce) {
    ProgressWorld w;
    w.Build(nullptr); // the map the game ships
    w.Start();
    ASSERT_EQ(w.map->GetChapterCount(), 46);
    // Sixteen puzzles a chapter: 16 gives 15 / 16 + 1 = 1, 17 gives 2, and 736 gives 46.
    for (int n = 1; n <= 736; ++n)
        EXPECT_EQ(w.map->GetChapterNumberForPuzzleNumber(n), (n - 1) / 16 + 1) << n;
    EXPECT_EQ(w.map->GetBossPuzzleNumberForChapterNumber(3), 48);
    ASSERT_NE(w.map->GetLocalisationForChapterNumber(4), nullptr);
    // Summed in the callback, so it shows that the words themselves arrive, not just their count
    // of three.
    int letters = 0;
    EXPECT_EQ(w.map->ForEachWordInChapter(4,
                                          [&](const MapAsset::Chapter::Word& word) {
                                              letters += static_cast<int>(word.letters.size());
                                          }),
              3);
    EXPECT_EQ(letters, 15);
}

} // namespace
