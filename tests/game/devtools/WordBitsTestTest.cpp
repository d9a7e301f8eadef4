/*
 * Checks how a word puzzle grid is made from a list of answers and how its moves change it. SetUp
 * takes a position number and the answers, cuts the usable words into pieces and adds decoys;
 * TapBit, Add and Bin then move pieces between states. The tests compare the pieces, words and
 * states that result.
 */
#include "devtools/wbt/WordBitsTest.h"

#include "game/LogCapture.h"
#include "game/support/World.h"

#include <gtest/gtest.h>

namespace {

using WBT::WordBitsTest;

// The list holds an example of each reason to leave an answer out, and more usable words than fit.
// The flag on HOTDOG marks it as two words.
std::vector<WordBitsTest::Answer> Answers() {
    return {{"CAT"},
            {"HOTDOG", true},
            {"PLANET"},
            {"GARDEN"},
            {"MOUNTAINS"},
            {"ABCDEFGHIJKLM"},
            {"PLANKS"} /* PLA again */,
            {"RIVER"},
            {"BUTTERFLY"},
            {"WINDOW"},
            {"KETTLE"},
            {"CANDLE"},
            {"FOREST"}};
}

TEST(WordBitsTestTest, CutsAnswersAndLeavesOutWhatCannotBeUsed) {
    // Each pair is a piece's start and size: seven letters become 2, 3 and 2, starting at 0, 2 and
    // 5. Lengths outside 4 to 12 give no pieces.
    const std::pair<int, std::vector<std::pair<int, int>>> table[] = {
        {3, {}},
        {4, {{0, 2}, {2, 2}}},
        {7, {{0, 2}, {2, 3}, {5, 2}}},
        {10, {{0, 2}, {2, 3}, {5, 2}, {7, 3}}},
        {12, {{0, 3}, {3, 3}, {6, 3}, {9, 3}}},
        {13, {}},
    };
    for (const auto& [length, cuts] : table)
        EXPECT_EQ(WordBitsTest::Cuts(length), cuts) << length;
    for (int length = 4; length <= 12; ++length) { // the pieces cover the word exactly
        int end = 0;
        for (auto [start, size] : WordBitsTest::Cuts(length)) {
            EXPECT_EQ(start, end);
            end = start + size;
        }
        EXPECT_EQ(end, length);
    }

    LogCapture log;
    World world;
    auto* test = world.Add<WordBitsTest>("WordBitsTest");
    test->SetUp(42, Answers());
    std::vector<std::string> taken;
    for (const auto& w : test->words)
        taken.push_back(w.letters);
    // three letters, two words, thirteen letters and a repeated piece are left out; at most eight words
    EXPECT_EQ(taken, (std::vector<std::string>{"PLANET", "GARDEN", "MOUNTAINS", "RIVER", "BUTTERFLY",
                                               "WINDOW", "KETTLE", "CANDLE"}));
    int decoys = 0;
    // A negative word index marks a decoy, and no decoy may occur inside a word that was taken.
    for (const auto& bit : test->allBits)
        if (bit.word < 0) {
            ++decoys;
            for (const auto& w : test->words)
                EXPECT_EQ(w.letters.find(bit.letters), std::string::npos) << bit.letters;
        }
    EXPECT_LE(decoys, WordBitsTest::MaxNumDecoys);
    EXPECT_FALSE(log.Contains("Duplicate bits"));
}

TEST(WordBitsTestTest, APositionAlwaysGivesTheSameGridAndAddSolvesWordByWord) {
    World world;
    auto* a = world.Add<WordBitsTest>("A");
    auto* b = world.Add<WordBitsTest>("B");
    a->SetUp(7, Answers());
    // Position 8 comes first, so the comparison also shows that a second SetUp leaves nothing of
    // the earlier grid behind.
    b->SetUp(8, Answers());
    b->SetUp(7, Answers());
    ASSERT_EQ(a->allBits.size(), b->allBits.size());
    for (std::size_t i = 0; i < a->allBits.size(); ++i)
        EXPECT_EQ(a->allBits[i].letters, b->allBits[i].letters) << i;

    // A wrong start (a decoy): "Add" takes it all back and starts the first word right.
    int decoy = -1;
    for (std::size_t i = 0; i < a->allBits.size(); ++i)
        if (a->allBits[i].word < 0) decoy = static_cast<int>(i);
    ASSERT_GE(decoy, 0);
    a->TapBit(decoy);
    a->TapBit(decoy); // a piece in the answer can't be tapped again
    EXPECT_EQ(a->answerBits.size(), 1u);
    a->Add();
    // The answer now holds just the first piece of the first word, and the decoy can be tapped
    // again.
    EXPECT_EQ(a->AnswerText(), a->allBits[a->words[0].bits[0]].letters);
    EXPECT_EQ(a->allBits[decoy].bitState, WordBitsTest::BitState::AvailableToUse);
    // Limits the loop to 100 calls, so an Add that makes no progress fails the check below instead
    // of hanging the run.
    int guard = 0;
    while (!a->AllSolved() && guard++ < 100)
        a->Add();
    EXPECT_TRUE(a->AllSolved());
    for (const auto& bit : a->allBits) {
        if (bit.word >= 0) {
            EXPECT_EQ(bit.bitState, WordBitsTest::BitState::UsedInCompletedWord);
        }
    }
    // With every word solved, the decoy is still unused, and Bin is what puts it away.
    a->Bin();
    EXPECT_EQ(a->allBits[decoy].bitState, WordBitsTest::BitState::Binned);
}

} // namespace
