/*
 * Checks how SHPuzzles fills a language's split-word set from the English one. SplitWordSets
 * writes small asset files whose puzzles carry their language as picture name, so after Load the
 * picture tells which set a puzzle came from. The files must be written before Load is called.
 */
#include "game/support/TempAssets.h"
#include "game/support/World.h"

#include "puzzle/SHPuzzles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace {

// An assets folder with split-word sets of the given numbers per language (each puzzle's picture
// name is the language's).
struct SplitWordSets : TempAssets {
    explicit SplitWordSets(const std::map<std::string, std::vector<int>>& numbers) {
        for (const auto& [language, list] : numbers) {
            nlohmann::json puzzles = nlohmann::json::array();
            for (int n : list)
                puzzles.push_back(
                    {{"image", language},
                     {"number", n},
                     {"words",
                      {{{"letters", "ABCD"},
                        {"bits", {{{"letters", "AB"}, {"offset", 0}}, {{"letters", "CD"}, {"offset", 2}}}}}}},
                     {"extraBits", nlohmann::json::array()},
                     {"grid", {1, 0}}});
            // One file per language; a language left out of the map has none, which is how the
            // Italian case below arises.
            Write("SHPuzzlesAsset", "Shardplay/" + language, {{"puzzles", puzzles}});
        }
    }
};

} // namespace

TEST(SHPuzzles, ALanguagesSetPlaysTheEnglishPuzzlesOfTheNumbersItLacks) {
    World world;
    SplitWordSets sets({{"english", {1, 47, 737, 1168}}, {"german", {1, 47}}});
    auto* set = world.Add<SHPuzzles>("SHPuzzles");
    set->Load("german");
    ASSERT_NE(set->GetPuzzleWithNumber(1), nullptr);
    EXPECT_EQ(set->GetPuzzleWithNumber(1)->image, "german");
    EXPECT_EQ(set->GetPuzzleWithNumber(47)->image, "german");
    ASSERT_NE(set->GetPuzzleWithNumber(737), nullptr); // past the classic range: English only
    EXPECT_EQ(set->GetPuzzleWithNumber(737)->image, "english");
    // Two German puzzles plus the two that German lacks, 737 and 1168; the shared 1 and 47 are not
    // counted twice.
    EXPECT_EQ(set->GetNumPuzzles(), 4);
    // In neither set, so the lookup gives null.
    EXPECT_EQ(set->GetPuzzleWithNumber(93), nullptr);

    // A second Load replaces the first: the German pictures are gone and the count is 4 again, not
    // a sum.
    set->Load("italian"); // no set of its own: the English one
    EXPECT_EQ(set->GetPuzzleWithNumber(1)->image, "english");
    EXPECT_EQ(set->GetNumPuzzles(), 4);
}
