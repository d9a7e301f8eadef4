/*
 * Checks that Map2's conversions between a puzzle number and a chapter with an index undo each
 * other, first over the whole map and then at its edges. Chapters count from 1 and indices from 0,
 * and a place outside the map gives no value.
 */
#include "puzzle/Map2.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(Map2Test, EveryChapterAndIndexRoundTrips) {
    // Has one slot more than there are puzzles, because numbers start at 1. It catches two places
    // that share a number.
    std::vector<bool> seen(Map2::NumPuzzles + 1, false);
    for (int chapter = 1; chapter <= Map2::NumChapters; ++chapter) {
        for (int index = 0; index < Map2::PuzzlesPerChapter; ++index) {
            std::optional<int> number = Map2::GetPuzzleNumberForChapterAndIndex(chapter, index);
            ASSERT_TRUE(number && *number >= 1 && *number <= Map2::NumPuzzles);
            EXPECT_FALSE(seen[*number]) << *number;
            seen[*number] = true;
            EXPECT_EQ(Map2::GetChapterNumberForPuzzleNumber(*number), chapter);
            EXPECT_EQ(Map2::GetIndexForPuzzleNumber(*number), index);
            EXPECT_TRUE(Map2::IsPuzzleNumberInChapterNumber(*number, chapter));
        }
    }
}

TEST(Map2Test, BoundariesOfTheTwoNumberings) {
    struct Case {
        int number, chapter, index;
    };
    // Up to 736 the number is index * 46 + chapter, so chapter 1 at index 15 is 691. From 737
    // chapters are consecutive blocks of 16: chapter 73 at index 15 is 736 + 26 * 16 + 16 = 1168.
    for (Case c :
         {Case{1, 1, 0}, Case{46, 46, 0}, Case{47, 1, 1}, Case{92, 46, 1}, Case{691, 1, 15},
          Case{736, 46, 15}, Case{737, 47, 0}, Case{752, 47, 15}, Case{753, 48, 0}, Case{1168, 73, 15}}) {
        EXPECT_EQ(Map2::GetChapterNumberForPuzzleNumber(c.number), c.chapter) << c.number;
        EXPECT_EQ(Map2::GetIndexForPuzzleNumber(c.number), c.index) << c.number;
        EXPECT_EQ(Map2::GetPuzzleNumberForChapterAndIndex(c.chapter, c.index), c.number) << c.number;
    }
    // Outside the map there is no place, not a made-up one.
    for (int number : {0, -1, -999, 1169, 5001}) {
        EXPECT_EQ(Map2::GetChapterNumberForPuzzleNumber(number), std::nullopt) << number;
        EXPECT_EQ(Map2::GetIndexForPuzzleNumber(number), std::nullopt) << number;
        EXPECT_FALSE(Map2::IsPuzzleNumberInChapterNumber(number, 0));
    }
    // One step past each end: chapters 0 and 74, indices -1 and 16.
    for (auto [chapter, index] : {std::pair{0, 0}, {74, 0}, {1, -1}, {1, 16}})
        EXPECT_EQ(Map2::GetPuzzleNumberForChapterAndIndex(chapter, index), std::nullopt);
}

} // namespace
