/*
 * Carries a crossword from its last letter to the next screen. The completion events first change
 * the saved progress in the same call, and only then start a routine that waits for the grid and
 * other displays, shows the popups one after another and may return home. Progress therefore
 * doesn't depend on the player staying for the popups. Popups report back through callbacks; where
 * a routine must wait for one, the two share a small heap flag. Replays skip the recording and end
 * with a single message.
 */
#include "puzzle/UIPuzzleScreen.h"

#include "ads/AdWrapper.h"
#include "ads/VideoAdsThrottle.h"
#include "economy/ChapterRewards.h"
#include "economy/DailyReward.h"
#include "economy/Economy.h"
#include "economy/StickerCollection.h"
#include "foundation/StringTable.h"
#include "online/FacebookConnect.h"
#include "puzzle/BonusPuzzles.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIScreens.h"
#include "telemetry/Analytics.h"
#include "ui/PopupAssistant.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIMenuBar.h"
#include "ui/UIPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

#include <memory>

namespace {

UIHomeScreen* HomeScreen() {
    UIScreens* screens = UIScreens::Find();
    return screens ? screens->homeScreen.Get() : nullptr;
}

void GoHome() {
    if (UIScreens* screens = UIScreens::Find()) screens->ShowHomeScreen();
}

// A flag a popup's callback clears; the routine polls it once per frame.
using Wait = std::shared_ptr<bool>;
// True means still waiting. The flag is shared, so whichever of the routine and the callback ends
// last still finds it alive.
Wait NewWait() {
    return std::make_shared<bool>(true);
}
engine::WaitWhile Until(const Wait& wait) {
    return engine::WaitWhile([wait] { return *wait; });
}

} // namespace

// ---- Lifecycle ----

void UIPuzzleScreen::Start() {
    UIScreen::Start();
    // The handlers capture this directly, so the tokens are kept for OnDestroy to unsubscribe; an
    // event after destruction would otherwise call into a dead screen.
    completedToken_ = UIPuzzle::onCompletedPuzzle.Subscribe(
        [this](int puzzleNumber, bool replaying) { OnCompletedPuzzle(puzzleNumber, replaying); });
    bonusToken_ = UIPuzzle::onCompletedBonusPuzzle.Subscribe(
        [this](int puzzleNumber) { UIPuzzle_OnCompletedBonusPuzzle(puzzleNumber); });
}

void UIPuzzleScreen::OnDestroy() {
    UIPuzzle::onCompletedPuzzle.Unsubscribe(completedToken_);
    UIPuzzle::onCompletedBonusPuzzle.Unsubscribe(bonusToken_);
    UIScreen::OnDestroy();
}

// The menu bar is switched together with the screen, or the player could leave through it in the
// middle of the completion sequence.
void UIPuzzleScreen::TakeInput(bool on) {
    if (UIMenuBar* bar = UIMenuBar::Find()) bar->BlocksRaycasts(on);
    BlocksRaycasts(on);
}

// ---- Classic completion ----

void UIPuzzleScreen::OnCompletedPuzzle(int puzzleNumber, bool replaying) {
    Map* map = Map::Find();
    // The puzzle's own chapter, never the current one: progress may have moved on while the puzzle was
    // open (a cloud merge, a grant), and a finish must never complete a chapter the player didn't play.
    int chapter = map ? map->GetChapterNumberForPuzzleNumber(puzzleNumber) : 0;
    if (replaying) {
        Analytics::PuzzleReplayedToEnd(puzzleNumber);
    } else {
        RecordCompletion(chapter, puzzleNumber);
        // In the same frame, so the same save: a game closed before the popup pays them at its next start.
        PopupAssistant::HoldPuzzleCompletedRewards(chapter, puzzleNumber);
    }
    StartCoroutine(CompletionCR(chapter, puzzleNumber, replaying));
}

void UIPuzzleScreen::RecordCompletion(int chapter, int puzzleNumber) {
    Progress* progress = Progress::Find();
    Map* map = Map::Find();
    if (!progress || !map) {
        engine::Debug::LogError("[UIPuzzleScreen] OnCompletedPuzzle: no progress or map; nothing recorded");
        return;
    }
    // A puzzle from an earlier chapter is still recorded. With current chapter 2, chapter 1
    // passes, while chapter 3, or 0 for an unknown one, is refused.
    if (chapter <= 0 || chapter > progress->GetCurrentChapter()) {
        // Only a development shortcut opens such a puzzle; recording it would list it under a chapter
        // that doesn't hold it.
        engine::Debug::LogWarning(engine::Format(
            "[UIPuzzleScreen] OnCompletedPuzzle: puzzle {0} is in chapter {1}, the current chapter is {2}; "
            "nothing recorded",
            puzzleNumber, chapter, progress->GetCurrentChapter()));
        return;
    }
    // Read before the next line marks the puzzle complete; afterwards it would be true every time
    // and no first-time step would run.
    bool wasCompleted = progress->IsCompletedPuzzle(puzzleNumber);
    progress->SetCompletedPuzzle(puzzleNumber);
    Analytics::PuzzleCompleted(chapter, puzzleNumber);
    UIHomeScreen* home = HomeScreen();
    // Three outcomes: a boss may complete the chapter, an ordinary puzzle may make the boss
    // available, and the rest only update the home screen. The last two arguments to the home
    // screen are the boss and the chapter that opened, with 0 for none. Finishing the boss of
    // chapter 3 sends 0 and 4, and activates the reward of chapter 4.
    if (map->IsPuzzleNumberABossPuzzle(puzzleNumber)) {
        // A boss that was complete already completes nothing more.
        if (!wasCompleted && progress->SetCompletedChapter(chapter)) {
            if (progress->CanOpenSH()) progress->SetSHOpen();
            if (home) home->PuzzleWasCompleted(puzzleNumber, 0, chapter + 1);
            if (ChapterRewards* rewards = ChapterRewards::Find()) rewards->ActivateReward(chapter + 1);
            Analytics::ChapterCompleted(chapter);
        }
    } else if (map->CanUnlockBossPuzzleForChapterNumber(chapter)) {
        int boss = map->GetBossPuzzleNumberForChapterNumber(chapter);
        // The unlock doesn't depend on wasCompleted, so finishing a puzzle again still unlocks a
        // boss that was left locked. The home screen is told only the first time.
        if (boss > 0 && !progress->IsCompletedPuzzle(boss)) progress->SetUnlockedPuzzle(boss);
        if (!wasCompleted && home) home->PuzzleWasCompleted(puzzleNumber, boss, 0);
    } else if (!wasCompleted && home) {
        home->PuzzleWasCompleted(puzzleNumber, 0, 0);
    }
    FacebookConnect::ProgressUpdated();
}

// Both completion roads start here, so no popup of theirs opens over the grid animation or over
// another popup.
engine::Routine UIPuzzleScreen::WaitForQuietCR(bool displays) {
    TakeInput(false);
    co_await engine::WaitForSeconds(CompletionSeconds);
    if (displays) {
        StickerCollection* stickers = StickerCollection::Find();
        BonusPuzzles* bonus = BonusPuzzles::Find();
        auto stickerShowing = [stickers] { return stickers && stickers->IsShowingStickerFound(); };
        auto bonusShowing = [bonus] { return bonus && bonus->IsShowingBonusPuzzleFound(); };
        if (stickerShowing() || bonusShowing()) {
            // The displays are waited for in turn. The extra frame gives the bonus display time to
            // appear once the sticker one has gone, before its state is tested.
            co_await engine::WaitWhile(stickerShowing);
            co_await engine::NextFrame();
            co_await engine::WaitWhile(bonusShowing);
        }
    }
    // Checked last, since a popup may have opened during the waits above.
    co_await engine::WaitWhile([] { return static_cast<bool>(UIPopup::activePopup); });
    TakeInput(true);
}

engine::Routine UIPuzzleScreen::CompletionCR(int chapter, int puzzleNumber, bool replaying) {
    co_await WaitForQuietCR(true);
    if (replaying) {
        ShowReplayComplete();
        co_return;
    }
    // The popup may outlive the screen, so the callback goes through a reference. It starts a new
    // routine because this one ends as soon as the popup is requested.
    engine::Ref<UIPuzzleScreen> self(this);
    PopupAssistant::ShowPuzzleCompletedPopup(
        chapter, puzzleNumber,
        [self, chapter, puzzleNumber](PopupAssistant::PuzzleCompletedPopupResult result) {
            if (UIPuzzleScreen* screen = self.Get())
                screen->StartCoroutine(screen->AfterPopupCR(
                    chapter, puzzleNumber, result == PopupAssistant::PuzzleCompletedPopupResult::Continue));
        });
}

void UIPuzzleScreen::ShowReplayComplete() {
    PopupAssistant::ShowBasicPopup(StringTable::Get("replay_complete").value_or(std::string()), 1, false,
                                   std::nullopt, std::nullopt, [](PopupAssistant::BasicPopupResult result) {
                                       // Closing the message with another result leaves the player
                                       // on the puzzle.
                                       if (result == PopupAssistant::BasicPopupResult::Ok) GoHome();
                                   });
}

// Runs after the completed popup closes. Each later popup is awaited before the next opens, and
// the trip home comes last, if at all.
engine::Routine UIPuzzleScreen::AfterPopupCR(int chapter, int puzzleNumber, bool returnToHomeScreen) {
    Map* map = Map::Find();
    bool boss = map && map->GetBossPuzzleNumberForChapterNumber(chapter) == puzzleNumber;
    bool offerExtraReward = false;
    DailyReward* daily = DailyReward::Find();
    if (daily && daily->PuzzleCompletedCheck()) {
        Wait wait = NewWait();
        // The answer is stored before the flag is cleared, so it is already there when the routine
        // wakes.
        auto result = std::make_shared<PopupAssistant::DailyRewardPopupResult>();
        PopupAssistant::ShowDailyRewardPopup(PopupAssistant::DailyRewardMode::Reward,
                                             [wait, result](PopupAssistant::DailyRewardPopupResult r) {
                                                 *result = r;
                                                 *wait = false;
                                             });
        co_await Until(wait);
        // The later popup has the final word: its answer replaces the one from the completed
        // popup, so leaving it without Continue keeps the player here.
        returnToHomeScreen = *result == PopupAssistant::DailyRewardPopupResult::Continue;
    } else {
        // The video is considered only when no daily reward was shown, and not after a boss or
        // during the tutorial.
        offerExtraReward = !boss && !Tutorial::isOn;
    }
    if (boss) {
        Wait wait = NewWait();
        PopupAssistant::ShowChapterRewardsPopup(PopupAssistant::ChapterRewardsMode::Puzzle,
                                                [wait] { *wait = false; });
        co_await Until(wait);
    }
    if (offerExtraReward) {
        Economy* economy = Economy::Find();
        VideoAdsThrottle* throttle = VideoAdsThrottle::Find();
        AdWrapper* ads = AdWrapper::Find();
        Progress* progress = Progress::Find();
        // The random roll comes first: at a chance of 0.25, a roll of 0.1 goes on to the throttle
        // and ad checks and 0.6 ends it. A true offer also proves that economy isn't null, which
        // the first-chapter test below relies on.
        bool offer = economy && engine::Random::Value() < economy->GetVideoExtraRewardChance() && throttle &&
                     throttle->CanOfferVideo() && ads && ads->CanShowRewardedVideo();
        // In the first chapter only a player who can't afford any puzzle is offered one.
        if (offer && progress && progress->GetCurrentChapter() == 1)
            offer = economy->GetAffordablePuzzleInCurrentChapter() == 0;
        if (offer) {
            Wait wait = NewWait();
            PopupAssistant::ShowWatchVideoPopup(
                [wait](PopupAssistant::WatchVideoPopupResult) { *wait = false; });
            co_await Until(wait);
        }
    }
    if (returnToHomeScreen) GoHome();
}

// ---- Bonus completion ----

void UIPuzzleScreen::UIPuzzle_OnCompletedBonusPuzzle(int puzzleNumber) {
    if (Progress* progress = Progress::Find()) {
        progress->SetCompletedPuzzle(puzzleNumber);
        FacebookConnect::ProgressUpdated();
        // Counted after this puzzle is recorded, so it is included.
        int n = progress->GetNumCompletedBonusPuzzles();
        // Logs at each tenth puzzle: 20 does, 21 doesn't. The test above zero matters because 0 %
        // 10 is also 0.
        if (n > 0 && n % 10 == 0) {
            Analytics::ClearParams();
            Analytics::AddParam("completed.count", n);
            Analytics::LogEvent(Analytics::EVENT::BonusPuzzles);
        }
        Puzzles* puzzles = Puzzles::Find();
        // Independent of the test for tens: finishing the 30th of 30 sends both events.
        if (puzzles && n == puzzles->GetNumBonusPuzzles()) {
            Analytics::ClearParams();
            Analytics::AddParam("completed.all", n);
            Analytics::LogEvent(Analytics::EVENT::BonusPuzzles);
        }
    }
    StartCoroutine(BonusCompletionCR(puzzleNumber));
}

// The shorter road: no sticker or bonus displays to wait for, no video offer, and the way home
// doesn't depend on how the popups were closed.
engine::Routine UIPuzzleScreen::BonusCompletionCR(int puzzleNumber) {
    co_await WaitForQuietCR(false);
    Wait wait = NewWait();
    PopupAssistant::ShowBonusPuzzleCompletedPopup(puzzleNumber, [wait] { *wait = false; });
    co_await Until(wait);
    DailyReward* daily = DailyReward::Find();
    if (daily && daily->PuzzleCompletedCheck()) {
        // A new flag is needed, as the first is already false and would end this wait at once.
        Wait dailyWait = NewWait();
        PopupAssistant::ShowDailyRewardPopup(
            PopupAssistant::DailyRewardMode::Reward,
            [dailyWait](PopupAssistant::DailyRewardPopupResult) { *dailyWait = false; });
        co_await Until(dailyWait);
    }
    if (UIScreens* screens = UIScreens::Find()) screens->ShowHomeScreenThenShowBonusPuzzlesPopup();
}
