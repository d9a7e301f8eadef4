/*
 * Runs the split-word screen around its play: a one-time explanation when the screen has opened,
 * and the sequence after a puzzle is solved. The completion event records progress and unlocks at
 * once, then starts a routine that shows the popups in turn and goes home. A replay changes no
 * progress and ends with the shared replay message.
 */
#include "puzzle/UIPuzzleScreen2.h"

#include "economy/DailyReward.h"
#include "foundation/text/StringTable.h"
#include "online/FacebookConnect.h"
#include "puzzle/Progress.h"
#include "puzzle/UIPuzzle2.h"
#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIScreens.h"
#include "telemetry/Analytics.h"
#include "ui/PopupAssistant.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIMenuBar.h"
#include "ui/UIPopup.h"

#include <memory>

namespace {

void GoHome() {
    if (UIScreens* screens = UIScreens::Find()) screens->ShowHomeScreen();
}

} // namespace

void UIPuzzleScreen2::Awake() {
    UIScreen::Awake();
    UIPuzzle2::OnPuzzleCompletedEvent.Subscribe(
        this, [this](int puzzleNumber, bool replaying) { OnPuzzleCompleted(puzzleNumber, replaying); });
}

void UIPuzzleScreen2::OnShowCRCompleted() {
    UIScreen::OnShowCRCompleted();
    Progress* progress = Progress::Find();
    // Without Progress the flag stays unset, so a later opening can still show the message.
    if (hasShownInfoPopup || !progress) return;
    // Only the very first split-word puzzle explains the game.
    if (progress->GetTotalNumCompletedPuzzlesSH() != 0 || progress->GetNumUnlockedPuzzlesSH() != 1) return;
    hasShownInfoPopup = true;
    PopupAssistant::ShowBasicPopup(StringTable::Get("sh_howtoplay").value_or(""), 1, false, 1.5f);
}

void UIPuzzleScreen2::TakeInput(bool on) {
    if (UIMenuBar* bar = UIMenuBar::Find()) bar->BlocksRaycasts(on);
    BlocksRaycasts(on);
}

void UIPuzzleScreen2::OnPuzzleCompleted(int puzzleNumber, bool replaying) {
    Progress* progress = Progress::Find();
    // Read before anything is recorded, so the analytics, the home screen and the popup all name
    // the chapter the puzzle was finished in, even if recording moves the current one on.
    int chapter = progress ? progress->GetCurrentChapterSH() : 0;
    if (replaying) {
        Analytics::PuzzleReplayedToEndSH(puzzleNumber);
    } else if (progress) {
        progress->SetCompletedPuzzleSH(puzzleNumber);
        Analytics::PuzzleCompletedSH(chapter, puzzleNumber);
        UIHomeScreen* home = UIScreens::FindHomeScreen();
        // Tested after the puzzle is recorded, or the chapter's last puzzle would not count.
        // Finishing chapter 3 sends 4 to the home screen as the newly opened chapter; otherwise it
        // gets 0.
        if (progress->HasCompletedEveryPuzzleSH(chapter)) {
            progress->SetCompletedChapterSH(chapter);
            if (home) home->PuzzleWasCompletedSH(puzzleNumber, chapter + 1);
            Analytics::ChapterCompletedSH(chapter);
        } else if (home) {
            home->PuzzleWasCompletedSH(puzzleNumber, 0);
        }
        FacebookConnect::ProgressUpdated();
    }
    StartCoroutine(CompletionCR(chapter, puzzleNumber, replaying));
}

engine::Routine UIPuzzleScreen2::CompletionCR(int chapter, int puzzleNumber, bool replaying) {
    // Input stays off through the short pause and any popup already open, then returns before this
    // sequence shows its own.
    TakeInput(false);
    co_await engine::WaitForSeconds(1.0f);
    auto quiet = engine::WaitWhile([] { return static_cast<bool>(UIPopup::activePopup); });
    co_await quiet;
    TakeInput(true);
    if (replaying) {
        UIPuzzleScreen::ShowReplayComplete();
        co_return;
    }
    // Shared with the callback, which may run after this routine has gone; here true means closed.
    auto closed = std::make_shared<bool>(false);
    PopupAssistant::ShowPuzzleCompletedPopupSH(
        chapter, puzzleNumber, [closed](PopupAssistant::PuzzleCompletedPopupResult) { *closed = true; });
    auto completedPopup = engine::WaitUntil([closed] { return *closed; });
    co_await completedPopup;
    DailyReward* daily = DailyReward::Find();
    if (daily && daily->PuzzleCompletedCheck()) {
        auto dailyClosed = std::make_shared<bool>(false);
        PopupAssistant::ShowDailyRewardPopup(
            PopupAssistant::DailyRewardMode::Reward,
            [dailyClosed](PopupAssistant::DailyRewardPopupResult) { *dailyClosed = true; });
        auto dailyWait = engine::WaitUntil([dailyClosed] { return *dailyClosed; });
        co_await dailyWait;
    }
    // Reached whatever the player answered, since neither popup's result is kept.
    GoHome();
}
