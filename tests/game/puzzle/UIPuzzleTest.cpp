/*
 * Plays the crossword screen headless, through the taps and button calls a player would cause, and
 * compares the grid, the letter pool, the saved progress and the coins. A test stores its save
 * records first, then calls Build, then Open, because the screen takes its state from what was
 * loaded. Taps on squares select a word or take letters back, tiles fill the cursor square, and a
 * solved word is recorded at once but paid after a delay, so coin checks step time forward. The
 * words used are CAT (0), ARM (1), DOG (2) and REDSEA (3); CAT and ARM share the A.
 */
#include "game/puzzle/CrosswordFixture.h"

#include "game/LogCapture.h"

#include "ui/UICoinReward.h"
#include "ui/UICoinRewardPool.h"
#include "ui/UIPopup.h"
#include "ui/UIRewardSpawner.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace crossword {
namespace {

// Adds a record of completion events to the crossword fixture. The event is static and outlives
// the test, so the subscription has to be undone by hand.
class UIPuzzleTest : public CrosswordFixture {
protected:
    void SetUp() override {
        CrosswordFixture::SetUp();
        completed =
            UIPuzzle::onCompletedPuzzle.Subscribe([this](int n, bool r) { completions.emplace_back(n, r); });
    }
    void TearDown() override {
        // The handler writes into this fixture; left subscribed, it would be called by a later
        // test on a destroyed object.
        UIPuzzle::onCompletedPuzzle.Unsubscribe(completed);
        CrosswordFixture::TearDown();
    }
    // Returned by Subscribe and needed to unsubscribe that same handler.
    engine::EventToken completed = 0;
    std::vector<std::pair<int, bool>> completions;
};

// ---- Play loop ----

TEST_F(UIPuzzleTest, PoolTapsFillFromTheCursorAndATakenBackLetterReturnsToItsPlace) {
    Build();
    Open();
    // The cursor starts at the first empty square, not at the one tapped: C and X land in squares
    // 0 and 1.
    TapSquare(0, 2); // a tap anywhere in CAT selects it
    ASSERT_EQ(grid->currentWordIndex, 0);
    EXPECT_EQ(pool->numCells, 5);
    EXPECT_TRUE(addButton->IsVisible());
    Type(u"CX");
    EXPECT_EQ(Shown(0), u"CX-");
    TapSquare(0, 1); // take the X back
    EXPECT_EQ(Shown(0), u"C--");
    EXPECT_TRUE(pool->allCells[1]->IsLetterVisible()) << "the X shows again at its place in the pool";
    // The freed square 1 is the cursor again, so the A goes there and not into square 2.
    TapTile(u'A');
    EXPECT_EQ(Shown(0), u"CA-");
}

TEST_F(UIPuzzleTest, AWrongWordStopsThePoolAndARightOneIsRecordedPaidAndSolvesItsCrossing) {
    // ARM's R and M were revealed in an earlier session: solving CAT fills its A, and ARM is complete
    Stored("Progress.8", R"({"currentChapter":1,"puzzles":{"3":{"p":{"1":[1,2]},"c":[],"b":[]}}})");
    Build();
    Open();
    int coins = Coins();
    TapSquare(0, 0);
    // Fills all three squares with a wrong order; the word is checked as soon as no square is
    // empty.
    Type(u"CTA");
    EXPECT_FALSE(pool->canvasGroup->blocksRaycasts) << "a full wrong word stops the pool";
    EXPECT_FALSE(progress->IsCorrectWord(kPuzzle, 0));
    // This square belongs to ARM too, but while CAT is selected and a letter stands there the tap
    // takes the letter back.
    TapSquare(0, 1);
    EXPECT_TRUE(pool->canvasGroup->blocksRaycasts) << "taking a letter back opens it again";
    // Takes back the A as well, leaving C--, so the next two tiles finish CAT.
    TapSquare(0, 2);
    Type(u"AT");
    EXPECT_TRUE(progress->IsCorrectWord(kPuzzle, 0));
    EXPECT_TRUE(progress->IsCorrectWord(kPuzzle, 1))
        << "the crossing word is solved through its revealed squares";
    // Solving the selected word ends the selection, which also empties the pool and hides the hint
    // button.
    EXPECT_FALSE(grid->HasCurrentWord());
    EXPECT_EQ(pool->numCells, 0);
    EXPECT_FALSE(addButton->IsVisible());
    int reward = economy->GetWordCoinReward();
    // Past the first payment at 1 s and short of the second at 2 s, so the two can be told apart.
    StepSeconds(1.1);
    EXPECT_EQ(Coins(), coins + reward) << "the word pays after 1 s";
    StepSeconds(1.0);
    EXPECT_EQ(Coins(), coins + 2 * reward) << "the crossing word after 2 s";
}

TEST_F(UIPuzzleTest, ATileTapWithNoSquareToFillDoesNothing) {
    Build();
    Open();
    TapSquare(0, 0);
    Type(u"CTA"); // full and wrong: no cursor square is left
    UIAnagramGridCell* x = Tile(u'X');
    // The full wrong word had stopped the pool. Opening it by hand leaves the lack of a cursor
    // square as the one reason to refuse the tap.
    pool->canvasGroup->blocksRaycasts = true;
    screen->OnAnagramGridButtonClick(x);
    EXPECT_TRUE(x->IsLetterVisible());
    EXPECT_EQ(Shown(0), u"CTA");
}

TEST_F(UIPuzzleTest, ASquareWithoutATileJustLosesItsLetter) {
    Build();
    Open();
    TapSquare(0, 0);
    // The pool isn't told of this letter, so all five tiles are still in it.
    grid->SetLetter(Square(0, 2), u'Q'); // written without a tile behind it
    TapSquare(0, 2);
    EXPECT_EQ(Shown(0), u"---");
    // Removing the Q must not hand back a tile that was never taken: the count stays 5, not 6.
    EXPECT_EQ(pool->numCells, 5);
}

TEST_F(UIPuzzleTest, SelectingLeavesOutTheTilesOfRevealedLetters) {
    Stored("Progress.8", R"({"currentChapter":1,"puzzles":{"3":{"p":{"2":[1]},"c":[],"b":[2]}}})");
    Build();
    Open();
    // The saved record reveals square 1 of DOG and marks the bin as used for word 2, so five tiles
    // shrink to 5 - 2 - 1 = 2.
    TapSquare(4, 0);
    // OGKDO less the binned decoys O and K, less the revealed O
    std::u16string left;
    for (UIAnagramGridCell* t : pool->allCells)
        left += t->letter;
    EXPECT_EQ(left, u"GD");
    // The bin works once per word, and this word's use came from the saved record.
    EXPECT_FALSE(binButton->IsInteractable());
}

// ---- Hints ----

struct AddCase {
    // Becomes the suffix of the test's name, so it may hold just letters and digits.
    const char* name;
    int row, col;         // the square that selects the word
    std::u16string typed; // tiles tapped first
    std::u16string shown; // the word afterwards
    int revealed;         // the square revealed for good
    // Counts tiles placed in the grid too, since they keep their place in the pool; a revealed
    // letter's tile is gone for good.
    int tiles;            // tiles left in the pool
};

// Built on the plain fixture because these cases finish no puzzle and need no completion record.
class UIPuzzleAddHintTest : public CrosswordFixture, public ::testing::WithParamInterface<AddCase> {};

TEST_P(UIPuzzleAddHintTest, RevealsTheRightSquareAndUsesUpItsTile) {
    const AddCase& c = GetParam();
    Build();
    Open();
    int coins = Coins();
    TapSquare(c.row, c.col);
    Type(c.typed);
    int word = grid->currentWordIndex;
    screen->OnAddButtonButtonClick();
    EXPECT_EQ(Shown(word), c.shown);
    EXPECT_TRUE(grid->gridWords[static_cast<std::size_t>(word)]
                    .cells[static_cast<std::size_t>(c.revealed)]
                    ->permanent);
    // The reveal must be in the saved progress as well as on the grid, or it would be lost on
    // reopening.
    EXPECT_TRUE(progress->IsPermanentLetter(kPuzzle, word, c.revealed));
    EXPECT_EQ(pool->numCells, c.tiles);
    EXPECT_EQ(Coins(), coins - economy->GetAddCost());
}

// CAT has five tiles and REDSEA six, and each hint uses up one. In TileInAWrongSquare the A stands
// in square 0; revealing square 1 takes that same tile, so square 0 empties and 5 - 1 = 4 remain.
// In TwoWordAnswer the S of SEA is at index 3, and the placed R is still counted, leaving 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIPuzzleAddHintTest,
    ::testing::Values(AddCase{"EmptyTarget", 0, 0, u"", u"C--", 0, 4},
                      // the only A sits in the wrong square: that square gives it up
                      AddCase{"TileInAWrongSquare", 0, 0, u"A", u"-A-", 1, 4},
                      // a two-word answer gets its second word's first letter before the other gaps,
                      AddCase{"TwoWordAnswer", 6, 0, u"R", u"R--S--", 3, 5},
                      // unless its very first square is still empty
                      AddCase{"TwoWordAnswerFromScratch", 6, 0, u"", u"R-----", 0, 5}),
    [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

TEST_F(UIPuzzleTest, TheAddHintOnAFullWrongWordCorrectsOneSquare) {
    // whichever wrong square is picked, it ends revealed and right, and one tile is used up (replays
    // start afresh each time)
    Build();
    // Several runs, so that different wrong squares get their turn.
    for (int run = 0; run < 8; ++run) {
        Open(kPuzzle, true);
        TapSquare(0, 0);
        // Against CAT, X, Z and C are each in the wrong square, although C does belong to the
        // word.
        Type(u"XZC"); // every letter wrong
        screen->OnAddButtonButtonClick();
        int revealed = 0;
        for (UIWordGridCell* square : grid->gridWords[0].cells)
            if (square->permanent) {
                ++revealed;
                EXPECT_EQ(square->currentLetter, square->correctLetter);
            }
        EXPECT_EQ(revealed, 1);
        // One of the five tiles went into the revealed square; the other two typed letters don't
        // reduce the count.
        EXPECT_EQ(pool->numCells, 4);
    }
}

TEST_F(UIPuzzleTest, HintsAreChargedOnlyWhenTheyActAndAffordable) {
    Build();
    Open();
    TapSquare(6, 0); // REDSEA has no decoys
    int coins = Coins();
    // Called directly, so the handler itself must find that there is nothing to bin before it
    // charges or records anything.
    screen->OnBinButtonButtonClick();
    EXPECT_EQ(Coins(), coins) << "a bin with no decoy to take costs nothing";
    EXPECT_FALSE(progress->IsBinUsed(kPuzzle, 3));
    // One coin short of the price, the closest balance that must still be refused.
    currency->coins(economy->GetAddCost() - 1);
    screen->OnAddButtonButtonClick();
    EXPECT_EQ(Shown(3), u"------") << "too few coins: no hint";
    EXPECT_EQ(Coins(), economy->GetAddCost() - 1);
}

TEST_F(UIPuzzleTest, TheBinHintTakesUnplacedDecoysFirstAndIsRecorded) {
    Build();
    Open();
    TapSquare(4, 0);
    screen->OnAddButtonButtonClick(); // D revealed
    TapTile(u'O');                    // one O placed, correctly
    // Read after the add hint, so its price doesn't mix with the bin's.
    int coins = Coins();
    screen->OnBinButtonButtonClick();
    std::u16string left;
    for (UIAnagramGridCell* t : pool->allCells)
        left += t->letter;
    // The pool was OGKDO. The revealed D is gone, K is binned, and of the two O tiles the first is
    // placed and stays while the last is taken.
    EXPECT_EQ(left, u"OG") << "the decoy O is the unplaced one";
    EXPECT_EQ(Shown(2), u"DO-");
    EXPECT_TRUE(progress->IsBinUsed(kPuzzle, 2));
    EXPECT_FALSE(binButton->IsInteractable());
    EXPECT_EQ(Coins(), coins - economy->GetBinCost());
    // The direct call gets past the disabled button, so the handler has to refuse a second bin
    // too.
    screen->OnBinButtonButtonClick();
    EXPECT_EQ(Coins(), coins - economy->GetBinCost()) << "nothing left to bin";
}

TEST_F(UIPuzzleTest, ReplayedHintsAreFreeAndForgetTheirBin) {
    Stored("Progress.8", R"({"currentChapter":2,"completedPuzzles":[],"puzzles":{}})");
    Build();
    Open(kPuzzle, true);
    TapSquare(4, 0);
    int coins = Coins();
    // In a replay the bin does its work on screen but leaves both the coins and the saved progress
    // alone.
    screen->OnBinButtonButtonClick();
    EXPECT_EQ(Coins(), coins);
    EXPECT_FALSE(progress->IsBinUsed(kPuzzle, 2));
    // The screen's own note of the bin, which holds for this replay; an empty Word stands in when
    // the grid word has none.
    EXPECT_TRUE(screen->GetBinUsed(grid->gridWords[2].puzzleWord ? *grid->gridWords[2].puzzleWord : Word{}));
    // Opening the puzzle again starts a new replay, which must find every bin unused.
    Open(kPuzzle, true);
    EXPECT_TRUE(screen->replayBinUsed.empty());
}

// ---- Quick start ----

TEST_F(UIPuzzleTest, QuickStartEligibility) {
    Stored("Progress.8",
           R"({"currentChapter":2,"completedPuzzles":[],"puzzles":{"21":{"p":{},"c":[],"b":[]}}})");
    Build();
    engine::DateTime now = engine::DateTime::UtcNow();
    // Puzzles 20 and 21 differ in that 21 has a saved record. Even an empty one marks it as opened
    // before, so no offer is made.
    struct Case {
        int number;
        bool replay;
        bool expected;
    } cases[] = {
        {20, false, true}, {20, true, false}, {21, false, false}, {5001, false, false}, {3, false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(screen->IsQuickStartEligible(c.number, c.replay, now), c.expected) << c.number;
    // The next offer is allowed one minute from now, so the check at this moment fails.
    screen->gameSaveData->quickStart.whenNext = now.AddMinutes(1);
    EXPECT_FALSE(screen->IsQuickStartEligible(20, false, now)) << "offered less than its minutes ago";
    // Cleared so that the disabled switch alone causes the refusal that follows.
    screen->gameSaveData->quickStart.whenNext = {};
    screen->quickStartConfig.disabled = true;
    EXPECT_FALSE(screen->IsQuickStartEligible(20, false, now));
}

TEST_F(UIPuzzleTest, QuickStartOffersFreeFirstThenOnlyWhatThePlayerCanUse) {
    Build();
    // With no quick start used yet the offer needs just a confirmation; neither coins nor a video
    // are asked for.
    auto first = screen->MakeQuickStartOffer();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->confirm);
    EXPECT_FALSE(first->coins || first->video);
    // One use behind the player, so from here on the offer depends on coins or a video.
    screen->gameSaveData->quickStart.count = 1;
    currency->coins(1000);
    EXPECT_FALSE(screen->MakeQuickStartOffer()) << "1000 coins or fewer and no video: no offer";
    // The limit lies strictly above 1000: one coin more brings the offer.
    currency->coins(1001);
    auto later = screen->MakeQuickStartOffer();
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->coins);
    EXPECT_FALSE(later->confirm || later->video);
}

TEST_F(UIPuzzleTest, QuickStartIsNotOfferedOverAnotherPopupAndTheFirstOfferIsTakenWithOk) {
    Stored("Progress.8", R"({"currentChapter":2,"completedPuzzles":[]})");
    Build();
    std::vector<UIPuzzle::QuickStartOffer> offers;
    // Stands in for the popup: it notes the offer and answers OK within the same call, so no click
    // has to be played.
    UIPuzzle::showQuickStartPopup = [&](const UIPuzzle::QuickStartOffer& offer,
                                        std::function<void(UIPuzzle::QuickStartChoice)> choose) {
        offers.push_back(offer);
        choose(UIPuzzle::QuickStartChoice::Ok);
    };
    auto* other = engine::GameObject::Create("Other")->AddComponent<UIPopup>();
    // Any active popup blocks the offer, whatever it shows.
    UIPopup::activePopup = other;
    Open(20);
    StepSeconds(1.2);
    EXPECT_TRUE(offers.empty()) << "a popup is up: no offer";
    EXPECT_EQ(screen->gameSaveData->quickStart.count, 0);

    UIPopup::activePopup.Reset();
    // Clears any waiting time set by the first opening, which would otherwise hold back the offer
    // expected now.
    screen->gameSaveData->quickStart.whenNext = {};
    Open(20);
    StepSeconds(1.2);
    // The hook holds a reference to the local list, so it is removed before the ASSERT, which can
    // leave the test early.
    UIPuzzle::showQuickStartPopup = {};
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(offers[0].confirm);
    EXPECT_EQ(screen->gameSaveData->quickStart.count, 1) << "the free offer's OK uses quick start";
    // Taking the offer sets the next one more than nine minutes ahead. A lower bound is used
    // because the clock moves on between the two readings.
    EXPECT_TRUE(engine::DateTime::UtcNow().AddMinutes(9) < screen->gameSaveData->quickStart.whenNext);
}

TEST_F(UIPuzzleTest, QuickStartRevealsFirstLettersAndSolvesWordsItCompletes) {
    Build();
    Open();
    // only the M of ARM missing: quick start's A completes it
    progress->SetPermanentLetter(kPuzzle, 1, 2);
    // Square (2, 1) is ARM's M and (1, 1) its R, both written straight to the grid as revealed.
    // The A at (0, 1) is then the one gap, and it is the first letter quick start reveals for ARM.
    grid->SetCellPermanent(Square(2, 1));
    grid->SetLetter(Square(2, 1), u'M');
    grid->SetCellPermanent(Square(1, 1));
    grid->SetLetter(Square(1, 1), u'R');
    screen->UseQuickStart();
    EXPECT_EQ(Shown(0), u"CA-") << "CAT's first letter, and its A from ARM's first letter";
    EXPECT_EQ(Shown(2), u"D--");
    EXPECT_EQ(Shown(3), u"R-----");
    EXPECT_TRUE(progress->IsPermanentLetter(kPuzzle, 2, 0));
    // A reveal can fill a word without a tile being tapped, so quick start has to check the words
    // it touched.
    EXPECT_TRUE(grid->gridWords[1].correct) << "a word quick start fills is solved at once";
    EXPECT_TRUE(progress->IsCorrectWord(kPuzzle, 1));
    EXPECT_EQ(screen->gameSaveData->quickStart.count, 1);
    EXPECT_FALSE(screen->startTime);
}

TEST_F(UIPuzzleTest, AFullyShownWordIsSolvedWhenThePuzzleOpens) {
    // All three squares of DOG are saved as revealed, but the word isn't in the list of solved
    // ones.
    Stored("Progress.8", R"({"currentChapter":1,"puzzles":{"3":{"p":{"2":[0,1,2]},"c":[],"b":[]}}})");
    Build();
    // Read before Open, because opening is what solves the word and starts its payment.
    int coins = Coins();
    Open();
    EXPECT_TRUE(grid->gridWords[2].correct);
    EXPECT_TRUE(progress->IsCorrectWord(kPuzzle, 2));
    StepSeconds(1.1);
    EXPECT_EQ(Coins(), coins + economy->GetWordCoinReward());
}

TEST_F(UIPuzzleTest, TheRepairOnlyActsOnThePuzzleItWasStartedFor) {
    Build();
    Open();
    // Makes DOG fully shown behind the screen's back, so no check has run and the word isn't
    // marked as solved.
    for (UIWordGridCell* square : grid->gridWords[2].cells) {
        square->currentLetter = square->correctLetter;
        square->permanent = true;
    }
    // The number is compared with the puzzle now open; a mismatch repairs nothing and returns 0.
    EXPECT_EQ(screen->RepairCompletedWords(20), 0) << "another puzzle is shown by then";
    EXPECT_FALSE(grid->gridWords[2].correct);
    // Returns how many words it solved, here DOG alone.
    EXPECT_EQ(screen->RepairCompletedWords(kPuzzle), 1);
    EXPECT_TRUE(progress->IsCorrectWord(kPuzzle, 2));
    // An empty version string is treated like 1.0, so both get the repair, while 1.4 doesn't.
    EXPECT_TRUE(UIPuzzle::NeedsFirstVersionRepair(""));
    EXPECT_TRUE(UIPuzzle::NeedsFirstVersionRepair("1.0"));
    EXPECT_FALSE(UIPuzzle::NeedsFirstVersionRepair("1.4"));
}

// ---- Completion ----

TEST_F(UIPuzzleTest, SolvingTheLastWordCompletesThePuzzleOnceWithItsRewards) {
    Build();
    Economy::Puzzle row;
    row.number = kPuzzle;
    row.tokenReward = 2;
    row.coinReward = 75;
    economy->gameConfigData.puzzles = {row};
    // The rows were replaced by hand; the lookup by puzzle number has to be built again before the
    // reward can be found.
    economy->BuildLookup();
    currency->tokens(4); // below the free-token threshold of 10
    Open();
    // CAT comes first because it fills the A it shares with ARM, which leaves just R and M to type
    // there.
    for (auto [row, col, letters] :
         {std::tuple{0, 0, u"CAT"}, {0, 1, u"RM"}, {4, 0, u"DOG"}, {6, 0, u"REDSEA"}}) {
        TapSquare(row, col);
        Type(letters);
    }
    Step(3);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0], std::make_pair(kPuzzle, false));
    EXPECT_TRUE(screen->puzzleCompleted);
    EXPECT_EQ(screen->coinReward, 75);
    // The balance is 4 and the threshold 10, so the reward is 2 + (10 - 4) = 8.
    EXPECT_EQ(screen->tokenReward, 8) << "2, plus what the balance lacks of the threshold";
    // A hint and another word check after the end must not raise the completion event a second
    // time.
    screen->OnAddButtonButtonClick();
    screen->CheckCurrentWord();
    Step(3);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(UIPuzzleTest, ABonusPuzzleCompletesWithItsOwnEventAndRandomRewards) {
    Build();
    std::vector<int> bonuses;
    // Ends the subscription when it goes out of scope, before the list it writes to is destroyed.
    Subscription<int> sub(UIPuzzle::onCompletedBonusPuzzle, [&](int n) { bonuses.push_back(n); });
    // The rewards are random, so several runs test their ranges and not exact values.
    for (int run = 0; run < 6; ++run) {
        Open(5001, true);
        screen->DebugComplete(UIPuzzle::DebugCompletion::All);
        StepSeconds(3);
        int coins = screen->coinReward, tokens = screen->tokenReward;
        EXPECT_TRUE(coins == 0 || (coins % 20 == 0 && coins >= 60 && coins <= 120)) << coins;
        EXPECT_TRUE(tokens == 0 || (tokens % 2 == 0 && tokens >= 10 && tokens <= 18)) << tokens;
        // Either kind may be missing from a run, but not both at once.
        EXPECT_GT(coins + tokens, 0);
    }
    EXPECT_EQ(bonuses, std::vector<int>(6, 5001));
    // Bonus puzzles leave the ordinary completion event silent, even though this was a replay.
    EXPECT_TRUE(completions.empty());
}

TEST_F(UIPuzzleTest, TheDebugPageSolvesByPlayingTaps) {
    Build();
    Open(20);
    // Leaves one word open, so this first puzzle must not raise the completion event.
    screen->DebugComplete(UIPuzzle::DebugCompletion::AllButOne);
    StepSeconds(3);
    EXPECT_FALSE(screen->_doingComplete);
    EXPECT_EQ(grid->GetNumWordsRemaining(), 1);
    EXPECT_TRUE(completions.empty());
    Open();
    TapSquare(0, 0);
    // Puts two wrong letters in CAT; the solver has to clear them before it can play the right
    // tiles.
    Type(u"XZ"); // wrong letters are taken back first
    screen->DebugComplete(UIPuzzle::DebugCompletion::All);
    StepSeconds(3);
    EXPECT_EQ(progress->GetNumCorrectWords(kPuzzle), 4);
    // Comes from the second puzzle alone, since the first was left unfinished.
    EXPECT_EQ(completions.size(), 1u);
}

// ---- Reminder ----

TEST(UIPuzzleReminderTest, EveningSlots) {
    using engine::DateTime;
    // The evening slots are 20:00, 21:00 and 22:00. From 22:00 on, the reminder goes to 22:00 of
    // the next day, not to the early slot.
    struct Case {
        DateTime now, expected;
    } cases[] = {
        {DateTime(2026, 5, 4, 19, 0, 0), DateTime(2026, 5, 4, 20, 0, 0)},
        // a slot that is exactly now has passed: the next one is taken, so the reminder always lies ahead
        {DateTime(2026, 5, 4, 20, 0, 0), DateTime(2026, 5, 4, 21, 0, 0)},
        {DateTime(2026, 5, 4, 21, 30, 0), DateTime(2026, 5, 4, 22, 0, 0)},
        {DateTime(2026, 5, 4, 22, 0, 0), DateTime(2026, 5, 5, 22, 0, 0)},
        {DateTime(2026, 5, 4, 22, 30, 0), DateTime(2026, 5, 5, 22, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIPuzzle::ReminderTime(c.now), c.expected) << c.now.ToString();
}

TEST_F(UIPuzzleTest, TheReminderNeedsASelectedWordInAStartedPuzzle) {
    Build();
    auto* table = engine::GameObject::Create("StringTable")->AddComponent<StringTable>();
    // The reminder's message is built from the string table, so it has to be loaded first.
    table->Init("english");
    Open();
    engine::DateTime now(2026, 5, 4, 21, 30, 0);
    TapSquare(4, 0);
    EXPECT_FALSE(screen->ScheduleNotifications(now)) << "no solved word yet";
    TapSquare(0, 0);
    // Meets the first condition but, as solving ends the selection, breaks the second; DOG has to
    // be selected again.
    Type(u"CAT");
    EXPECT_FALSE(screen->ScheduleNotifications(now)) << "no word selected";
    TapSquare(4, 0);
    auto list = screen->ScheduleNotifications(now);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].customData, "PuzzleWord");
    // From 21:30 the next slot is 22:00 the same day.
    EXPECT_EQ((*list)[0].when, engine::DateTime(2026, 5, 4, 22, 0, 0));
    EXPECT_NE((*list)[0].message.find("DOG"), std::string::npos) << (*list)[0].message;
    int asked = 0;
    // Goes through whatever has registered itself, without the test calling the screen, so a count
    // of one also rules out a double registration.
    NotificationAssistant::ForEachScheduleInfo(
        [&](const engine::DateTime&, const std::string&, const std::string&) { ++asked; });
    EXPECT_EQ(asked, 1) << "registered with the assistant at start";
}

// ---- Pool ----

TEST_F(UIPuzzleTest, ThePoolLaysOutByItsSizeAndRefusesMoreThanTwelveLetters) {
    Build();
    // The three values fit 8 + 4 * (12 - n): fewer tiles stand further apart, from 8 for a full
    // pool to 52 for a single tile.
    for (auto [n, spacing] : {std::pair{12, 8.0f}, {8, 24.0f}, {1, 52.0f}})
        EXPECT_EQ(UIAnagramGrid::SpacingFor(n), spacing);
    LogCapture log;
    // Thirteen letters, one more than the pool can hold: the last is left out with a single error
    // and the other twelve remain usable.
    pool->SetWord(MakeWord(u"ABCDEFGHIJKLM", u"", u"ABCDEFGHIJKLM", 0, 0, Orientation::Across, 0));
    EXPECT_EQ(pool->numCells, 12);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(UIPuzzleTest, ARightWordsCoinsFlyToTheCounter) {
    Build();
    Open();
    // Hides the fixture's letter pool of the same name for the rest of this test.
    auto* pool = MakeRect("CoinPool", root)->gameObject()->AddComponent<UICoinRewardPool>();
    auto* icon = MakeRect("CoinTemplate", pool->gameObject());
    icon->gameObject()->AddComponent<engine::Image>();
    icon->gameObject()->AddComponent<engine::CanvasGroup>();
    pool->originalObject = icon->gameObject()->AddComponent<UICoinReward>();
    // The template serves as the model for the pool's coins and is switched off so that it isn't
    // shown itself.
    icon->gameObject()->SetActive(false);
    pool->initialCount = 10;
    auto* spawner = MakeRect("RewardEffects", root)->gameObject()->AddComponent<UIRewardSpawner>();
    spawner->coinTarget = engine::Transform::Of(MakeRect("Coins", root)->gameObject());
    spawner->coinRewardPool = pool;
    // Gives the new components their start steps before a word is solved.
    Step(2);
    TapSquare(0, 0);
    Type(u"CAT");
    int flown = 0;
    // Coins become active after a delay and go back to the pool on arrival, so the highest count
    // over 120 frames is kept instead of one reading.
    for (int frame = 0; frame < 120; ++frame) {
        flown = std::max(flown, pool->activeCount);
        Step();
    }
    EXPECT_GT(flown, 0);
}

} // namespace

} // namespace crossword

namespace crossword {
namespace {

TEST_F(UIPuzzleTest, UnderTheFreeHintPerkOnlyThePuzzlesFirstHintIsFree) {
    // Saves the perk as already earned, before Build, so that it is in force when the puzzle
    // opens.
    Stored("ChapterRewards", R"({"rewardType":4,"chapter":1})");
    Build();
    Open();
    TapSquare(4, 0);
    int coins = Coins();
    // Reveals D without charge; the second call acts on the same word and pays the full price, so
    // the free hint is counted per puzzle.
    screen->OnAddButtonButtonClick();
    EXPECT_EQ(Coins(), coins) << "the first hint is free";
    screen->OnAddButtonButtonClick();
    EXPECT_EQ(Coins(), coins - economy->GetAddCost()) << "the second is charged";
}

} // namespace
} // namespace crossword
