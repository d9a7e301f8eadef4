#include "SplitWordFixture.h"

#include "puzzle/SHBitGridElement.h"
#include "puzzle/SHClueImageBig.h"
#include "puzzle/SHClueImageSmall.h"
#include "puzzle/SHCompletedGridElement.h"
#include "puzzle/UIAssistanceButton.h"

#include "engine/image/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace {

using State = UIPuzzle2::BitState;

class UIPuzzle2Test : public SplitWordFixture {};

// Pictures that arrive when the test says so.
struct LatePictures : PuzzleTextureLoader {
    struct Late : Request {
        bool done = false;
        std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>(2, 2);
        bool IsDone() const override { return done; }
        std::shared_ptr<engine::Texture> Texture() const override { return texture; }
    };
    std::vector<std::shared_ptr<Late>> requests;
    std::shared_ptr<Request> Load(const std::string&) override {
        requests.push_back(std::make_shared<Late>());
        return requests.back();
    }
};

TEST_F(UIPuzzle2Test, AnswersAreCheckedByTheirLettersAlone) {
    BuildOpen();
    struct Case {
        std::vector<int> taps;
        int solvedWord; // -1: none
        std::u16string rowLeft;
    };
    const std::vector<Case> cases = {
        {{1, 2}, -1, u"SUNFLOW"}, // SUN + FLOW spells nothing
        {{1, 3, 5}, 0, u""},      // the word's own fragments
        {{0, 3, 5}, 0, u""},      // the decoy SUN works the same
        {{4, 3, 5}, 0, u""},      // and so does SUNSET's SUN
        {{4, 6}, 1, u""},         // the second word
        {{1, 6}, 1, u""},         // with SUNFLOWER's SUN
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.taps));
        Open(1);
        Tap(c.taps);
        EXPECT_EQ(RowText(), c.rowLeft);
        for (int w = 0; w < 2; ++w)
            EXPECT_EQ(Solved(w), w == c.solvedWord);
        if (c.solvedWord >= 0) {
            for (int slot : c.taps)
                EXPECT_EQ(State(slot), State::UsedInCompletedWord);
        }
        StepSeconds(0.6);
        Forget();
    }
}

TEST_F(UIPuzzle2Test, TheAddHintPlacesTheNextRightFragmentAndChargesOnlyWhenItPlaces) {
    BuildOpen();
    int price = Economy::GetAddCostSH();
    struct Case {
        std::vector<std::vector<int>> before; // taps, with a solved word's pause after each group
        std::vector<int> rowAfter;
    };
    const std::vector<Case> cases = {
        {{}, {1}},               // an empty row: the first word's first fragment
        {{{1}}, {1, 3}},         // after SUN: the fragment at offset 3 of the first word starting with SUN
        {{{0}}, {0, 3}},         // after the decoy SUN likewise
        {{{2}}, {1}},            // FLOW starts no word: the row is emptied, then the first fragment
        {{{4, 6}, {1}}, {1, 3}}, // SUNSET solved; SUN goes on to FLO
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.before));
        Open(1);
        for (const auto& taps : c.before) {
            Tap(taps);
            StepSeconds(0.6);
        }
        int coins = currency->coins();
        play->AddHintButton_OnClick();
        EXPECT_EQ(Row(), c.rowAfter);
        EXPECT_EQ(currency->coins(), coins - price);
        StepSeconds(0.6);
        Forget();
    }

    // A used fragment is never placed again: SUNFLOWER solved with SUNSET's own SUN leaves SUNSET the
    // first free SUN, the decoy in slot 0.
    Open(1);
    Tap({4, 3, 5});
    StepSeconds(0.6);
    play->AddHintButton_OnClick();
    EXPECT_EQ(Row(), std::vector<int>({0}));
    play->AddHintButton_OnClick();
    EXPECT_TRUE(Solved(1));
    StepSeconds(2);

    // Nothing left to place: nothing charged.
    int coins = currency->coins();
    play->AddHintButton_OnClick();
    EXPECT_EQ(currency->coins(), coins);

    // Too few coins: the not-enough popup, nothing placed or charged.
    Forget();
    Open(1);
    currency->coins(price - 1);
    play->AddHintButton_OnClick();
    EXPECT_TRUE(Row().empty());
    EXPECT_EQ(currency->coins(), price - 1);
    StepSeconds(0.3);
    EXPECT_EQ(Active(), notEnoughPopup);
}

TEST_F(UIPuzzle2Test, TheFirstHintIsExplainedAndChargesOnlyOnceAccepted) {
    BuildOpen();
    play->gameSaveData->showAddHintInfo = true;
    Open(1);
    int coins = currency->coins();
    play->AddHintButton_OnClick();
    StepSeconds(0.3);
    ASSERT_EQ(Active(), basicPopup);
    EXPECT_EQ(basicPopup->message, StringTable::Get("sh_hint_add").value());
    EXPECT_EQ(currency->coins(), coins);
    Answer(basicPopup, UIBasicPopup::OK);
    EXPECT_FALSE(play->gameSaveData->showAddHintInfo);
    EXPECT_EQ(Row(), std::vector<int>({1}));
    EXPECT_EQ(currency->coins(), coins - Economy::GetAddCostSH());
    Step();
    EXPECT_NE(Stored(UIPuzzle2::GameSaveKey).find("\"showAddHintInfo\":false"), std::string::npos);
}

TEST_F(UIPuzzle2Test, AFullRowRefusesAFifthFragment) {
    BuildOpen();
    Open(1);
    Tap({0, 2, 3, 5}); // SUN FLOW FLO WER: no word
    ASSERT_EQ(Row().size(), 4u);
    Step();
    EXPECT_FALSE(play->bitGridCanvasGroup->interactable) << "the grid takes no taps";
    Tap({4}); // a second tap in the same frame as the fourth
    EXPECT_EQ(Row().size(), 4u);
    EXPECT_EQ(State(4), State::AvailableToUse);
    // Taking one back opens the grid again.
    play->AnswerGridElement_OnClick(0);
    Step();
    EXPECT_TRUE(play->bitGridCanvasGroup->interactable);
    EXPECT_EQ(State(0), State::AvailableToUse);
    // Taps on a fragment already in the row, or outside the grid, change nothing.
    Tap({2, 29, 40});
    EXPECT_EQ(Row(), std::vector<int>({2, 3, 5}));
}

TEST_F(UIPuzzle2Test, TheBinTakesTheDecoysAndIsRestoredWithTheSolvedWords) {
    BuildOpen();
    Open(1);
    Tap({2}); // FLOW in the row
    int coins = currency->coins();
    play->BinHintButton_OnClick();
    EXPECT_TRUE(Row().empty()) << "the decoy left the row";
    EXPECT_EQ(State(0), State::Binned);
    EXPECT_EQ(State(2), State::Binned);
    EXPECT_FALSE(play->bitElements[2]->Interactable()) << "its slot stays shut";
    EXPECT_EQ(currency->coins(), coins - Economy::GetBinCostSH());
    EXPECT_FALSE(play->binHintButton->IsInteractable());
    EXPECT_TRUE(progress->IsBinUsedSH(1));
    Tap({4, 6});
    StepSeconds(2);
    EXPECT_TRUE(progress->IsCorrectWordSH(1, 1));

    // Leaving and opening it again restores the solved word and the used bin.
    screens->ShowHomeScreen();
    StepSeconds(0.6);
    Open(1);
    EXPECT_TRUE(Solved(1));
    EXPECT_FALSE(Solved(0));
    EXPECT_EQ(play->completedWords, std::vector<int>({1}));
    EXPECT_EQ(State(0), State::Binned);
    EXPECT_EQ(State(4), State::UsedInCompletedWord);
    EXPECT_FALSE(play->binHintButton->IsInteractable());
    EXPECT_EQ(play->completedElements[0]->Text(), "SUNSET");
}

TEST_F(UIPuzzle2Test, AReplayStartsFreshPaysNothingAndRecordsNothing) {
    BuildOpen();
    progress->SetCorrectWordSH(1, 1);
    progress->SetBinUsedSH(1);
    Open(1, true);
    EXPECT_FALSE(Solved(1));
    EXPECT_TRUE(play->binHintButton->IsInteractable());
    Forget();
    int coins = currency->coins();
    Tap({4, 6});
    StepSeconds(2);
    EXPECT_TRUE(Solved(1));
    EXPECT_EQ(currency->coins(), coins);
    EXPECT_FALSE(progress->IsCorrectWordSH(1, 1));
}

TEST_F(UIPuzzle2Test, ASolvedWordPaysItsCoinsAfterASecond) {
    BuildOpen();
    Open(1);
    int coins = currency->coins();
    auto pending = [&] {
        int sum = 0;
        for (const auto& [id, amount] : currency->gameSaveData->pendingCoins)
            sum += amount;
        return sum;
    };
    Tap({4, 6});
    EXPECT_TRUE(progress->IsCorrectWordSH(1, 1));
    EXPECT_EQ(pending(), Economy::GetWordCoinRewardSH())
        << "owed at once: a quit before they land keeps them";
    StepSeconds(0.5);
    EXPECT_EQ(currency->coins(), coins);
    StepSeconds(0.6);
    EXPECT_EQ(currency->coins(), coins + Economy::GetWordCoinRewardSH());
    EXPECT_EQ(pending(), 0);
}

TEST_F(UIPuzzle2Test, AMissingOrBrokenPuzzleIsToldAndNothingIsCharged) {
    BuildOpen();
    for (int number : {93, 2}) { // a bad grid code; a number the set lacks
        SCOPED_TRACE(number);
        int coins = currency->coins(), tokens = currency->tokens();
        EXPECT_FALSE(play->Init(number, false));
        StepSeconds(0.3);
        ASSERT_EQ(Active(), basicPopup);
        EXPECT_EQ(basicPopup->message, StringTable::Get("sh_puzzle_unavailable").value());
        Answer(basicPopup, UIBasicPopup::OK);
        EXPECT_EQ(currency->coins(), coins);
        EXPECT_EQ(currency->tokens(), tokens);
        EXPECT_FALSE(progress->IsPartiallyCompletedPuzzleSH(number));
    }
}

TEST_F(UIPuzzle2Test, AChapterWithAPuzzleLeftStaysOpenWhateverTheCount) {
    // Fourteen of chapter 1 and a number of chapter 2 make sixteen with 691, but 645 is still to play.
    Stored(Progress::GameSaveKey, "{\"currentChapter\":47,\"shardplay\":{\"open\":true}}");
    Build(ChaptersMap({1, 2}));
    for (int i = 0; i < 14; ++i)
        progress->SetCompletedPuzzleSH(1 + 46 * i);
    progress->SetCompletedPuzzleSH(2);
    progress->SetUnlockedPuzzleSH(691);
    PastStartUp();
    Open(691);
    Tap({4, 6});
    StepSeconds(0.6);
    Tap({1, 3, 5});
    StepSeconds(0.6);
    EXPECT_TRUE(progress->IsCompletedPuzzleSH(691));
    EXPECT_EQ(progress->GetCurrentChapterSH(), 1);
    EXPECT_EQ(home->puzzleCompleted.chapterUnlocked, 0);
}

TEST_F(UIPuzzle2Test, TheSixteenthPuzzleCompletesTheChapterAndGoesHome) {
    Stored(Progress::GameSaveKey, "{\"currentChapter\":47,\"shardplay\":{\"open\":true}}");
    Build(ChaptersMap({1, 2}));
    for (int i = 0; i < 15; ++i)
        progress->SetCompletedPuzzleSH(1 + 46 * i);
    progress->SetUnlockedPuzzleSH(691);
    PastStartUp();
    Open(691);
    Tap({4, 6});
    StepSeconds(0.6);
    Tap({1, 3, 5});
    StepSeconds(0.6);
    EXPECT_EQ(progress->GetCurrentChapterSH(), 2);
    EXPECT_EQ(home->puzzleCompleted.puzzle, 691);
    EXPECT_EQ(home->puzzleCompleted.chapter, 1);
    EXPECT_EQ(home->puzzleCompleted.chapterUnlocked, 2);
    // A second later the completed popup (missing here, so answered at once) and then home.
    StepSeconds(1.8);
    EXPECT_TRUE(home->visible());
}

TEST_F(UIPuzzle2Test, ALatePictureOfThePreviousPuzzleIsDropped) {
    BuildOpen();
    auto loader = std::make_shared<LatePictures>();
    puzzles->textureLoader = loader;
    Open(1);
    screens->ShowHomeScreen();
    StepSeconds(0.6);
    Open(47);
    ASSERT_EQ(loader->requests.size(), 2u);
    loader->requests[0]->done = true; // puzzle 1's picture, late
    Step(2);
    EXPECT_EQ(play->clueImageSmall->rawImage->texture, nullptr);
    loader->requests[1]->done = true;
    Step(2);
    EXPECT_EQ(play->clueImageSmall->rawImage->texture, loader->requests[1]->texture);
    EXPECT_EQ(play->clueImageBig->rawImage->texture, loader->requests[1]->texture);
}

} // namespace
