/*
 * Checks a crossword grid built from a small puzzle: how squares and blanks are laid out, which
 * word a tap picks, where the cursor goes, and what survives switching, reloading or replaying.
 * Tests drive the grid by square and word index, then read its fields or the letters shown for a
 * word. Crossing words share a square, so a change to one word can show up in another.
 */
#include "game/puzzle/CrosswordFixture.h"

#include "game/LogCapture.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

class UIWordGridTest : public CrosswordFixture {};

TEST_F(UIWordGridTest, BuildsSharedSquaresRowMajorWithBlanksInTheHoles) {
    Build();
    Open();
    // CAT and ARM share (0,1); 3 + 2 + 3 + 6 squares, the rest of the 6 x 7 layout is blank
    EXPECT_EQ(grid->allCells.size(), 14u);
    // The layout has 6 columns and 7 rows, so 42 places; each one without a letter square holds a
    // blank, or later squares would slide out of their column.
    EXPECT_EQ(grid->allBlanks.size(), 42u - 14u);
    EXPECT_EQ(grid->gridWords[0].cells[1], grid->gridWords[1].cells[0]);
    EXPECT_EQ(grid->gridLayoutGroup->constraintCount, 6);
    // squares and blanks sit in the layout in reading order
    auto children = grid->gridLayoutGroup->gameObject()->Children();
    ASSERT_EQ(children.size(), 42u);
    EXPECT_EQ(children[0], Square(0, 0)->gameObject());
    EXPECT_EQ(children[7], Square(1, 1)->gameObject());
}

// The word a tap selects among the unsolved words through the square.
TEST_F(UIWordGridTest, BestWordForATappedSquare) {
    Build();
    Open();
    struct Case {
        int row, col;
        int expected;
    } cases[] = {
        {0, 1, 1},  // CAT at position 1, ARM at position 0: the earlier position wins
        {0, 0, 0},  // CAT only
        {2, 1, 1},  // ARM only
        {5, 5, -1}, // a blank has no square
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid->GetBestWordIndexForCell(Square(c.row, c.col)), c.expected) << c.row << "," << c.col;
    // Marking ARM solved takes it out of the choice, so the shared square falls back to CAT; once
    // CAT is solved too, nothing is left and the result is -1.
    grid->SetWordCorrect(1);
    EXPECT_EQ(grid->GetBestWordIndexForCell(Square(0, 1)), 0) << "solved words are not selected";
    grid->SetWordCorrect(0);
    EXPECT_EQ(grid->GetBestWordIndexForCell(Square(0, 1)), -1);
}

// Two words starting on the same square: the shorter wins, equal lengths give the later word.
TEST_F(UIWordGridTest, BestWordAtTheSamePositionByLength) {
    Build();
    struct Case {
        std::u16string across, down;
        int expected;
    } cases[] = {{u"CAT", u"CODE", 0}, {u"CODE", u"CAT", 1}, {u"CAT", u"COW", 1}};
    for (const Case& c : cases) {
        PuzzlesAsset::Puzzle p;
        p.number = 99;
        p.width = p.height = 4;
        p.minRow = p.minCol = 0;
        p.maxRow = p.maxCol = 3;
        p.words = {MakeWord(c.across, u"", c.across, 0, 0, Orientation::Across, 0),
                   MakeWord(c.down, u"", c.down, 0, 0, Orientation::Down, 1)};
        grid->SetPuzzle(p, false);
        EXPECT_EQ(grid->GetBestWordIndexForCell(Square(0, 0)), c.expected)
            << std::string(c.across.begin(), c.across.end());
    }
}

TEST_F(UIWordGridTest, CursorFollowsTheFirstEmptySquareAndSwitchingWipesTypedLetters) {
    Build();
    Open();
    grid->ChangeCurrentWordIndex(0);
    EXPECT_EQ(grid->currentCursorIndex, 0);
    grid->SetLetter(Square(0, 0), u'C');
    // The last square is filled before the middle one, so a cursor that merely counted letters
    // would stand at 2; it has to find the gap at 1.
    grid->SetLetter(Square(0, 2), u'T');
    EXPECT_EQ(grid->currentCursorIndex, 1);
    grid->SetLetter(Square(0, 1), u'A');
    EXPECT_EQ(grid->currentCursorIndex, 1) << "a full word keeps the cursor where it was";
    // Only C is made permanent, so leaving CAT for word 2 clears A and T.
    grid->SetCellPermanent(Square(0, 0));
    grid->ChangeCurrentWordIndex(2);
    EXPECT_EQ(Shown(0), u"C--") << "the abandoned word keeps only its revealed letter";
}

TEST_F(UIWordGridTest, RowColoursRepeatPastTheEndOfTheList) {
    Build();
    Open();
    grid->rowColours = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)};
    grid->SetLetter(Square(6, 0), u'R'); // row 6 of a two-colour list
    grid->SetLetter(Square(2, 1), u'M');
    grid->RefreshGrid();
    // 6 % 2 and 2 % 2 are both 0, so both rows take the first colour.
    EXPECT_EQ(Square(6, 0)->text->color, grid->rowColours[0]);
    EXPECT_EQ(Square(2, 1)->text->color, grid->rowColours[0]);
    grid->rowColours.clear();
    grid->RefreshGrid(); // no colours at all: still drawn, no crash
}

TEST_F(UIWordGridTest, StoredStateAndReplay) {
    // Stored before Build so that the puzzle opens with it: word 0 is solved, and position 1 of
    // word 2 is revealed, hence CAT in full and -O-.
    Stored("Progress.8", R"({"currentChapter":1,"puzzles":{"3":{"p":{"2":[1]},"c":[0],"b":[]}}})");
    Build();
    Open();
    EXPECT_TRUE(grid->gridWords[0].correct);
    EXPECT_EQ(Shown(0), u"CAT");
    EXPECT_EQ(Shown(2), u"-O-");
    EXPECT_TRUE(Square(0, 1)->permanent) << "the crossing square of a solved word is revealed in the other";
    // The same record is still stored, but the true flag makes the grid open without it, so all
    // four words count as unsolved.
    Open(kPuzzle, true);
    EXPECT_EQ(grid->GetNumWordsRemaining(), 4) << "a replay starts from scratch";
    EXPECT_EQ(Shown(2), u"---");
}

TEST_F(UIWordGridTest, NextWordCyclesOverUnsolvedWords) {
    Build();
    Open();
    grid->ChangeCurrentWordIndex(1);
    grid->SetWordCorrect(2);
    grid->SetWordCorrect(3);
    // From word 1 the search passes the solved 2 and 3 and wraps to 0, ahead of 1 itself, which is
    // still unsolved.
    EXPECT_EQ(grid->GetNextWordIndex(), 0);
    grid->SetWordCorrect(0);
    grid->SetWordCorrect(1);
    EXPECT_EQ(grid->GetNextWordIndex(), -1);
}

TEST_F(UIWordGridTest, CursorWithoutAWordIsReportedAsNone) {
    Build();
    Open();
    LogCapture quiet;
    EXPECT_EQ(grid->GetCursorCell(), nullptr);
}

TEST(UIWordInfoTest, LengthLabel) {
    World world;
    auto* strings = world.Add<StringTable>("StringTable");
    strings->Init("english");
    // Split points are letter offsets: {4} cuts the 9 letters into 4 and 9 - 4 = 5. With two
    // splits the label gives just the total.
    Word split = MakeWord(u"ICECREAMS", u"", u"", 0, 0, Orientation::Across, 0, {4});
    Word twoSplits = MakeWord(u"ICECREAMS", u"", u"", 0, 0, Orientation::Across, 0, {3, 6});
    EXPECT_EQ(UIWordInfo::TextFor(split), "Two words: 4 and 5 letters");
    EXPECT_EQ(UIWordInfo::TextFor(twoSplits), "9 letters");
}

} // namespace
} // namespace crossword
