/*
 * Checks the small helpers for numbers, texts, enums, lists and random picks, each against fixed
 * expected values. The weight is on the edges: extreme integers, missing texts, empty lists, cut
 * positions out of order or range, and characters of more than one byte.
 */
#include "foundation/helpers/IEnumerableExtensions.h"
#include "foundation/helpers/ListExtensions.h"
#include "foundation/helpers/NumberHelper.h"
#include "foundation/text/StringExtensions.h"
#include "foundation/text/StringHelper.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using Toolbox::NumberHelper;
using Toolbox::StringHelper;

TEST(NumberHelper, GroupsDigitsByThree) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    // 999 and 1000 sit on either side of the first comma. INT_MIN has no positive counterpart in
    // 32 bits, so simply negating it would overflow.
    for (const Case& c : std::vector<Case>{{0, "0"},
                                           {999, "999"},
                                           {1000, "1,000"},
                                           {1234567, "1,234,567"},
                                           {-1234, "-1,234"},
                                           {INT_MAX, "2,147,483,647"},
                                           {INT_MIN, "-2,147,483,648"}})
        EXPECT_EQ(NumberHelper::Format(c.value), c.text) << c.value;
}

// A null pointer and an empty optional are skipped like empty text, but an empty vector throws.
TEST(StringHelper, ConcatSkipsMissingTextsAndRefusesEmptyList) {
    const char* missing = nullptr;
    EXPECT_EQ(StringHelper::Concat("a", missing, "b"), "ab");
    EXPECT_EQ(
        StringHelper::Concat(std::string("x"), std::optional<std::string>{}, "y", "z", "1", "2", "3", "4"),
        "xyz1234");
    std::string first = StringHelper::Concat("p", "q");
    StringHelper::Concat("r", "s");
    EXPECT_EQ(first, "pq"); // each result is a copy, not the shared builder
    EXPECT_EQ(StringHelper::Concat(std::vector<std::string>{"1", "2"}), "12");
    EXPECT_THROW(StringHelper::Concat(std::vector<std::string>{}), std::invalid_argument);
}

// In UTF-8, ä is C3 A4 and ü is C3 BC. They share their first byte, so removal has to compare
// whole characters.
TEST(StringHelper, RemovesCharactersWholeEvenWhenWide) {
    EXPECT_EQ(StringHelper::RemoveCharacters("a-b c-d", "- "), "abcd");
    EXPECT_EQ(StringHelper::RemoveCharacters("Bär är", "ä"), "Br r");
    EXPECT_EQ(StringHelper::RemoveCharacters("Bär", "ü"), "Bär"); // no byte of ü may eat a byte of ä
}

TEST(StringExtensions, SubstringsCutAtCharacterPositions) {
    using V = std::vector<std::string>;
    // Positions are cut points: 2 and 4 split six characters into 0-2, 2-4 and 4-6, always one
    // piece more than there are cuts.
    EXPECT_EQ(StringExtensions::Substrings("abcdef", {2, 4}), (V{"ab", "cd", "ef"}));
    EXPECT_EQ(StringExtensions::Substrings("abcdef", {3}), (V{"abc", "def"}));
    // Position 1 counts characters, not bytes; a byte cut there would split the two-byte ä.
    EXPECT_EQ(StringExtensions::Substrings("äöü", {1}), (V{"ä", "öü"}));
    EXPECT_THROW(StringExtensions::Substrings("abc", {}), std::invalid_argument);
    // Cuts must not run backwards, and the next line shows that they must not lie beyond the text:
    // 4 is past the end of three characters.
    EXPECT_THROW(StringExtensions::Substrings("abc", {2, 1}), std::out_of_range);
    EXPECT_THROW(StringExtensions::Substrings("abc", {4}), std::out_of_range);
}

// The gap in the values makes sure that names are matched to values and not to positions in the
// table.
enum class Fruit { Apple = 0, Pear = 3 };
// The name table that ParseEnum searches; an enum needs such a specialization before it can be
// parsed.
template <> struct EnumNames<Fruit> {
    static constexpr std::array<std::pair<Fruit, std::string_view>, 2> values{
        {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}};
};

// The second argument says whether case is ignored. An unknown name throws in either mode.
TEST(StringExtensions, ParseEnumByName) {
    EXPECT_EQ(StringExtensions::ParseEnum<Fruit>("Pear", false), Fruit::Pear);
    EXPECT_EQ(StringExtensions::ParseEnum<Fruit>("pEAR", true), Fruit::Pear);
    EXPECT_THROW(StringExtensions::ParseEnum<Fruit>("pear", false), std::invalid_argument);
    EXPECT_THROW(StringExtensions::ParseEnum<Fruit>("Plum", true), std::invalid_argument);
    EXPECT_EQ(StringExtensions::ParseEnum<engine::SystemLanguage>("german", true),
              engine::SystemLanguage::German);
    EXPECT_THROW(StringExtensions::ParseEnum<engine::SystemLanguage>("Klingon", true), std::invalid_argument);
}

TEST(ListExtensions, MakeStringAndFindIndices) {
    std::vector<int> list{5, 7, 5, 9};
    EXPECT_EQ(ListExtensions::MakeString(list), "[5,7,5,9]");
    // Matches are 5, 5 and 9. Both fives give 0, the first position holding that value, and 9
    // gives 3.
    EXPECT_EQ(ListExtensions::FindIndices(list, [](int v) { return v != 7; }), (std::vector<int>{0, 0, 3}));
    std::string builder = "list=";
    // The list is appended to the text already in the builder, and booleans are written with a
    // capital letter.
    EXPECT_EQ(IEnumerableExtensions::MakeString(std::vector<bool>{true, false}, &builder),
              "list=[True,False]");
}

#include "foundation/helpers/RandomHelper.h"

TEST(RandomHelper, PicksOnlyInsideTheRange) {
    // A fixed seed makes the draws repeatable.
    engine::Random::InitState(7);
    std::vector<int> items{10, 20, 30, 40, 50};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Toolbox::RandomHelper::RandomElement(items, 2, 1));
    // The arguments 2 and 1 are a count and a start index: two elements from index 1 are 20 and
    // 30. Comparing the whole set shows both that nothing outside was drawn and that each was
    // reached.
    EXPECT_EQ(seen, (std::set<int>{20, 30}));
    seen.clear();
    for (int i = 0; i < 200; ++i)
        seen.insert(Toolbox::RandomHelper::RandomValue(std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(seen.size(), 3u);
}
