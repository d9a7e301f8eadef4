/*
 * Raises the events that end a puzzle and checks what is recorded, which popups follow and which
 * screen the player ends on. Each test stores a progress record first, then builds the scene,
 * shows the puzzle screen and raises the event, since the managers read the store as they start.
 * Progress changes at once, while the popups and the slide home need simulated time, so the tests
 * step through the grid's animation, each fade and the slides. What the home screen should animate
 * later is read from its puzzleCompleted field, where 0 means nothing. The bonus tests reuse the
 * same scene with two more popups.
 */
#include "FlowFixture.h"

#include "economy/UIChapterRewardsPopup.h"
#include "economy/UIDailyRewardPopup.h"
#include "puzzle/UIBonusPuzzleCompletedPopup.h"
#include "puzzle/UIBonusPuzzlesPopup.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzleCompletedPopup.h"
#include "telemetry/Analytics.h"
#include "ui/UIBasicPopup.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using V = std::vector<int>;

// Both ends are included, so Range(1, 14) holds fourteen numbers. If from is greater than to, the
// result is empty.
V Range(int from, int to) {
    V v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

class CompletionFlowTest : public FlowFixture {
protected:
    // Build calls this after the screens and the popup holder exist and before the first frames
    // run, so the popups are in place when the start steps happen.
    void MakePopups() override {
        popups->basicPopup = MakeLaidOut<UIBasicPopup>("BasicPopup");
        popups->puzzleCompletedPopup = MakeLaidOut<UIPuzzleCompletedPopup>("PuzzleCompletedPopup");
        popups->chapterRewardsPopup = MakeLaidOut<UIChapterRewardsPopup>("ChapterRewardsPopup");
        popups->dailyRewardPopup = MakeLaidOut<UIDailyRewardPopup>("DailyRewardPopup");
    }

    // Raises the event a solved grid would raise, so no letters have to be entered.
    void Finish(int puzzle, bool replaying = false) { UIPuzzle::onCompletedPuzzle.Raise(puzzle, replaying); }

    // Writes the progress record as JSON. For example, chapter 2 with 17 and 18 completed and
    // nothing unlocked gives {"currentChapter":2,"completedPuzzles":[17,18],"unlockedPuzzles":[]}.
    static std::string Progress8(int chapter, const V& completed, const V& unlocked) {
        auto list = [](const V& v) {
            std::string s;
            for (int n : v)
                s += (s.empty() ? "" : ",") + std::to_string(n);
            return "[" + s + "]";
        };
        return "{\"currentChapter\":" + std::to_string(chapter) + ",\"completedPuzzles\":" + list(completed) +
               ",\"unlockedPuzzles\":" + list(unlocked) + "}";
    }
    // Counting instead of searching lets a test notice a number that was recorded twice.
    static int Count(const V& v, int n) { return static_cast<int>(std::count(v.begin(), v.end(), n)); }
};

// The classic branches of a first-time finish, on chapters 1 to 3 (bosses 16, 32, 48).
struct Branch {
    const char* name;
    int chapter;
    V completed, unlocked;
    int puzzle;
    int chapterAfter;
    // Zero stands for no unlock, which works because puzzles and chapters are numbered from 1.
    int bossUnlocked, chapterUnlocked; // what the home screen will animate
    bool bossOpen;                     // the chapter's boss is unlocked afterwards
};

// The fixture already brings the gtest base class, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class CompletionBranchTest : public CompletionFlowTest, public ::testing::WithParamInterface<Branch> {};

TEST_P(CompletionBranchTest, RecordsTheFinishAndItsUnlocks) {
    const Branch& c = GetParam();
    Stored(Progress::GameSaveKey, Progress8(c.chapter, c.completed, c.unlocked));
    // Chapter 3 is on the map so that finishing the boss of chapter 2 has a chapter to move on to.
    Build(ChaptersMap({1, 2, 3}));
    OnPuzzleScreen();
    Finish(c.puzzle);

    EXPECT_EQ(progress->GetCurrentChapter(), c.chapterAfter);
    EXPECT_TRUE(progress->IsCompletedPuzzle(c.puzzle));
    // The boss is that of the chapter played, not the current one afterwards. Once finished, it
    // counts as completed and no longer as unlocked, which is why the boss rows expect false.
    int boss = map->GetBossPuzzleNumberForChapterNumber(c.chapter);
    EXPECT_EQ(progress->IsUnlockedPuzzle(boss), c.bossOpen);
    EXPECT_EQ(home->puzzleCompleted.puzzle, c.puzzle);
    EXPECT_EQ(home->puzzleCompleted.bossUnlocked, c.bossUnlocked);
    EXPECT_EQ(home->puzzleCompleted.chapterUnlocked, c.chapterUnlocked);
    EXPECT_FALSE(progress->IsSHOpen());
    // Saved with a flush in the frame.
    Step();
    EXPECT_NE(Stored(Progress::GameSaveKey).find("\"currentChapter\":" + std::to_string(c.chapterAfter)),
              std::string::npos);
}

// Chapter 1 has puzzles 1 to 16. Finishing 4 unlocks nothing that the home screen animates.
// Finishing 15, the last before the boss, opens 16 and stays in chapter 1. Finishing 16 moves to
// chapter 2 and reports that chapter as unlocked.
INSTANTIATE_TEST_SUITE_P(
    Classic, CompletionBranchTest,
    ::testing::Values(Branch{"NonLastNonBoss", 1, {1, 2, 3}, {4}, 4, 1, 0, 0, false},
                      Branch{"LastNonBoss", 1, Range(1, 14), {15}, 15, 1, 16, 0, true},
                      Branch{"Boss", 1, Range(1, 15), {16}, 16, 2, 0, 2, false},
                      Branch{"BossOfChapter2", 2, Range(17, 31), {32}, 32, 3, 0, 3, false}),
    [](const ::testing::TestParamInfo<Branch>& info) { return std::string(info.param.name); });

TEST_F(CompletionFlowTest, LastNonBossUnlocksTheBossOnceEvenWhenFinishedAgain) {
    Stored(Progress::GameSaveKey, Progress8(1, Range(1, 14), {15}));
    Build();
    OnPuzzleScreen();
    Finish(15);
    // Clears what the first finish left for the home screen, so the 0 expected at the end speaks
    // for the second finish alone.
    home->puzzleCompleted.Reset();
    // Finished again (the cloud copy had it already): the boss stays unlocked once, nothing to animate.
    Finish(15);
    EXPECT_EQ(Count(Unlocked(), 16), 1);
    EXPECT_EQ(Count(Completed(), 15), 1);
    EXPECT_EQ(home->puzzleCompleted.puzzle, 0);
}

TEST_F(CompletionFlowTest, BossOfChapter46OpensTheSplitWordModeOnce) {
    // Chapter 46 starts at 16 * 45 + 1 = 721 and its boss is 16 * 46 = 736, so everything before
    // the boss is done.
    Stored(Progress::GameSaveKey, Progress8(46, Range(721, 735), {736}));
    Build(ChaptersMap({45, 46, 47}));
    OnPuzzleScreen();
    Finish(736);
    EXPECT_EQ(progress->GetCurrentChapter(), 47);
    EXPECT_TRUE(progress->IsSHOpen());
    EXPECT_EQ(home->puzzleCompleted.chapterUnlocked, 47);
}

TEST_F(CompletionFlowTest, AReplayRecordsNothingAndGoesHomeOnOk) {
    Stored(Progress::GameSaveKey, Progress8(2, {17}, {}));
    Build();
    OnPuzzleScreen();
    // One more frame lets a pending start-up save happen before the snapshot, so that a later
    // difference could only come from the replay.
    Step();
    std::string before = Stored(Progress::GameSaveKey);
    Analytics::ClearLoggedEvents();
    Finish(3, true);
    Step();
    EXPECT_EQ(Stored(Progress::GameSaveKey), before);
    EXPECT_EQ(progress->GetCurrentChapter(), 2);
    EXPECT_EQ(home->puzzleCompleted.puzzle, 0);
    // This has to be an ASSERT, because calling back() on an empty list is undefined.
    ASSERT_FALSE(Analytics::LoggedEvents().empty());
    EXPECT_EQ(Analytics::LoggedEvents().back().parameters.at("replay"), "complete");

    // The finished grid animates with input off, then the message.
    EXPECT_FALSE(puzzleScreen->canvasGroup->blocksRaycasts);
    // The extra tenth of a second carries the clock past the end of the animation, when input
    // returns and the message opens.
    StepSeconds(UIPuzzleScreen::CompletionSeconds + 0.1);
    EXPECT_TRUE(puzzleScreen->canvasGroup->blocksRaycasts);
    UIBasicPopup* message = popups->basicPopup.Get();
    ASSERT_EQ(UIPopup::activePopup.Get(), message);
    EXPECT_EQ(message->message, StringTable::Get("replay_complete").value());
    StepSeconds(0.3);
    // The click comes only after the fade-in has had its 0.3 s. The next two waits cover the
    // fade-out and then the slides between the screens.
    message->OnButtonClick(UIBasicPopup::OK);
    StepSeconds(0.3);
    StepSeconds(0.6); // the slides
    EXPECT_TRUE(home->visible());
    EXPECT_FALSE(puzzleScreen->visible());
}

TEST_F(CompletionFlowTest, ProgressThatMovedOnUnderAnOpenBossCompletesNoOtherChapter) {
    // The boss of chapter 1 was open when a cloud merge moved the player to chapter 2.
    Stored(Progress::GameSaveKey, Progress8(2, {17, 18}, {}));
    Build();
    OnPuzzleScreen();
    // Puzzle 16 belongs to chapter 1 and the player is in chapter 2. The finish must neither
    // complete chapter 2 nor add 16 to the completed list.
    Finish(16);
    EXPECT_EQ(progress->GetCurrentChapter(), 2);
    // The extra parentheses keep the macro from reading the comma inside the braces as an argument
    // separator.
    EXPECT_EQ(Completed(), (V{17, 18}));
    EXPECT_EQ(home->puzzleCompleted.puzzle, 0);
}

TEST_F(CompletionFlowTest, ContinueOnTheCompletedPopupGoesHomeAfterTheFade) {
    Stored(Progress::GameSaveKey, Progress8(1, {1, 2}, {3}));
    Build();
    OnPuzzleScreen();
    Finish(3);
    StepSeconds(UIPuzzleScreen::CompletionSeconds + 0.1);
    auto* completed = popups->puzzleCompletedPopup.Get();
    ASSERT_EQ(UIPopup::activePopup.Get(), completed);
    EXPECT_EQ(completed->chapterNumber, 1);
    EXPECT_EQ(completed->puzzleNumber, 3);
    StepSeconds(0.3);
    completed->InvokeAction(UIPuzzleCompletedPopup::CONTINUE); // what it reports once collected
    EXPECT_TRUE(puzzleScreen->visible());                      // still fading out
    // First the popup's fade-out of 0.3 s, then 0.6 s for the slides. The screens change only
    // after the popup is gone.
    StepSeconds(0.3 + 0.6);
    EXPECT_TRUE(home->visible());
    EXPECT_FALSE(puzzleScreen->visible());
    EXPECT_NE(Stored(Progress::GameSaveKey).find("\"completedPuzzles\":[1,2,3]"), std::string::npos);
}

TEST_F(CompletionFlowTest, AClosedCompletedPopupLeavesThePlayerOnTheGrid) {
    Stored(Progress::GameSaveKey, Progress8(1, {}, {}));
    Build();
    OnPuzzleScreen();
    Finish(1);
    // The 0.4 s covers the small margin after the animation and the popup's own fade-in.
    StepSeconds(UIPuzzleScreen::CompletionSeconds + 0.4);
    popups->puzzleCompletedPopup->InvokeAction(UIPopup::CLOSE);
    // One second is longer than the 0.9 s the way home takes after CONTINUE, so a hidden home
    // screen shows that no switch was started, not that it is late.
    StepSeconds(1.0);
    EXPECT_TRUE(puzzleScreen->visible());
    EXPECT_FALSE(home->visible());
}

TEST_F(CompletionFlowTest, APopupOpenedMeanwhileIsWaitedOutAndABossShowsTheChapterRewards) {
    Stored(Progress::GameSaveKey, Progress8(1, Range(1, 15), {16}));
    Build();
    OnPuzzleScreen();
    Finish(16);
    // Another feature's popup opens during the grid's animation.
    PopupAssistant::ShowBasicPopup("other", 1, false, std::nullopt, std::nullopt, {});
    // The animation is long over, yet the other popup is still the active one: the completed popup
    // waits for it instead of replacing it.
    StepSeconds(UIPuzzleScreen::CompletionSeconds + 1);
    EXPECT_EQ(UIPopup::activePopup.Get(), popups->basicPopup.Get());
    popups->basicPopup->OnButtonClick(UIBasicPopup::OK);
    StepSeconds(0.3);
    ASSERT_EQ(UIPopup::activePopup.Get(), popups->puzzleCompletedPopup.Get());
    StepSeconds(0.3);
    popups->puzzleCompletedPopup->InvokeAction(UIPuzzleCompletedPopup::CONTINUE);
    StepSeconds(0.3);
    // After a boss the chapter rewards come before the way home.
    ASSERT_EQ(UIPopup::activePopup.Get(), popups->chapterRewardsPopup.Get());
    EXPECT_EQ(popups->chapterRewardsPopup->mode, UIChapterRewardsPopup::Mode::Puzzle);
    EXPECT_FALSE(home->visible());
    StepSeconds(0.3);
    // In puzzle mode it reports from its routine, once its reward has been shown.
    popups->chapterRewardsPopup->InvokeAction(UIPopup::CLOSE);
    // Closing the chapter rewards is what finally starts the way home, again as a fade followed by
    // the slides.
    StepSeconds(0.3 + 0.6);
    EXPECT_TRUE(home->visible());
}

} // namespace

namespace {

class BonusCompletionTest : public CompletionFlowTest {
protected:
    // The base version runs first, so the classic popups remain available beside the two for bonus
    // puzzles.
    void MakePopups() override {
        CompletionFlowTest::MakePopups();
        popups->bonusPuzzleCompletedPopup =
            MakeLaidOut<UIBonusPuzzleCompletedPopup>("BonusPuzzleCompletedPopup");
        popups->bonusPuzzlesPopup = MakeLaidOut<UIBonusPuzzlesPopup>("BonusPuzzlesPopup");
    }
    // Flattens the bonus events into "key=value" strings in the order they were logged, so one
    // comparison checks names, values and order. Events with other names are skipped.
    std::vector<std::string> BonusEvents() const {
        std::vector<std::string> out;
        for (const auto& e : Analytics::LoggedEvents())
            if (e.name == "dev.BonusPuzzles")
                for (const auto& [key, value] : e.parameters)
                    out.push_back(key + "=" + value);
        return out;
    }
};

// The stored 511 is a bit list: 511 = 2^9 - 1 has its nine lowest bits set, one for each puzzle
// from 5001 to 5009.
TEST_F(BonusCompletionTest, EveryTenthAndTheLastAreLoggedAndTheSlotsOpenAtHome) {
    // Bonus puzzles 5001..5009 done; the catalogue has 10.
    Stored(Progress::GameSaveKey, "{\"currentChapter\":1,\"completedBonusPuzzles\":{\"list\":[511]}}");
    Build();
    // The fixture leaves the bonus catalogue empty, so one with ten puzzles is set here. Puzzle
    // 5010 is then both the tenth completed and the last one, which is why two values are logged.
    puzzles->SetCatalogues(puzzles->puzzlesAsset, Catalogue(10, 4));
    OnPuzzleScreen();
    Analytics::ClearLoggedEvents();
    UIPuzzle::onCompletedBonusPuzzle.Raise(5010);
    EXPECT_TRUE(progress->IsCompletedPuzzle(5010));
    EXPECT_EQ(BonusEvents(), (std::vector<std::string>{"completed.count=10", "completed.all=10"}));

    StepSeconds(UIPuzzleScreen::CompletionSeconds + 0.4);
    ASSERT_EQ(UIPopup::activePopup.Get(), popups->bonusPuzzleCompletedPopup.Get());
    EXPECT_EQ(popups->bonusPuzzleCompletedPopup->puzzleNumber, 5010);
    popups->bonusPuzzleCompletedPopup->OnButtonClick(UIPopup::CLOSE);
    // Home, and once it has slid in, the bonus slots.
    StepSeconds(0.3 + 0.6);
    EXPECT_TRUE(home->visible());
    EXPECT_EQ(UIPopup::activePopup.Get(), popups->bonusPuzzlesPopup.Get());
}

} // namespace
