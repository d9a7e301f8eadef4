/*
 * Drives the chapter rewards popup with coroutines that wait on player input and on the box
 * animation. Showing it stops whatever an earlier showing left running, then fills the page in one
 * pass for Home or starts a stepwise routine for Puzzle. Both paths read the current reward from
 * ChapterRewards once per showing and leave the lucky dip to a second routine. Button handlers
 * don't steer the routines directly: they change shared state, the click flag or the waiting video
 * prize, and the routines notice it on their next check.
 */
#include "economy/UIChapterRewardsPopup.h"

#include "ads/AdWrapper.h"
#include "economy/Currency.h"
#include "foundation/text/StringTable.h"
#include "telemetry/PrivacyFlow.h"
#include "ui/UIMain.h"
#include "ui/UIRewardBox.h"
#include "ui/UIRewardSpawner.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <algorithm>
#include <string>

namespace {

using Kind = ChapterRewards::RewardType;

// A part that isn't set is skipped, here and in the helpers below, so a scene may leave parts out.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
template <class C> void SetActive(const engine::Ref<C>& part, bool active) {
    if (C* c = part.Get()) c->gameObject()->SetActive(active);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}
// An id without a string empties the text, so the wording of an earlier step can't stay on screen.
template <class... A> void Localise(const engine::Ref<engine::Text>& text, const char* id, const A&... args) {
    SetText(text, StringTable::Get(id, args...).value_or(""));
}
void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->Interactable(on);
}

} // namespace

void UIChapterRewardsPopup::Start() {
    UIPopup::Start();
}

// ---- Show and buttons ----

void UIChapterRewardsPopup::Show() {
    // A click left over from an earlier showing would open the new box at once.
    click = false;
    // Two showing routines would compete for the one click flag, and an old lucky dip would go on
    // writing to its texts and button even if the reward is now of another kind.
    if (showing_) StopCoroutine(showing_);
    if (luckyDip_) StopCoroutine(luckyDip_);
    UIPopup::Show();
    if (mode == Mode::Home)
        ShowOnHomeScreen();
    else
        showing_ = StartCoroutine(ShowOnPuzzleScreenCR());
}

void UIChapterRewardsPopup::OnButtonClick(int button) {
    // Handled before the mode is looked at, so the FAQ opens in both modes and doesn't count as a
    // click for the puzzle routine.
    if (button == INFO) {
        if (UIMain* main = UIMain::Find()) main->ShowSingleFAQ("238", "Chapter Rewards");
        return;
    }
    // Puzzle mode keeps buttons away from the base popup; there the showing routine itself invokes
    // CLOSE as its last step.
    if (mode == Mode::Home)
        UIPopup::OnButtonClick(button);
    else if (button == MAINBUTTON)
        click = true;
}

// Kind::None hides all eight parts, the lucky dip's root included, which is how the puzzle routine
// blanks the page before the reveal. With a context of 5, Tokens reads "+5", FreePuzzles "x5" and
// PuzzleCost "5".
void UIChapterRewardsPopup::UpdateIcon(Kind kind, int context) {
    SetActive(tokens, kind == Kind::Tokens);
    SetActive(coins, kind == Kind::Coins);
    SetActive(doublePuzzleRewards, kind == Kind::DoublePuzzleRewards);
    SetActive(doubleBonusPuzzleRewards, kind == Kind::DoubleBonusPuzzleRewards);
    SetActive(freeHintPerPuzzle, kind == Kind::FreeHintPerPuzzle);
    SetActive(freePuzzles, kind == Kind::FreePuzzles);
    SetActive(puzzleCost, kind == Kind::PuzzleCost);
    SetActive(videoLuckyDip.root, kind == Kind::VideoAdLuckyDip);
    std::string n = std::to_string(context);
    if (kind == Kind::Tokens) SetText(tokensText, "+" + n);
    if (kind == Kind::Coins) SetText(coinsText, "+" + n);
    if (kind == Kind::FreePuzzles) SetText(freePuzzlesText, "x" + n);
    if (kind == Kind::PuzzleCost) SetText(puzzleCostText, n);
}

// Takes away the exit that the mode offers: the main button in Puzzle, the close button and touch
// box in Home. Calls must come in pairs, or the player stays locked in until the next showing
// resets these parts.
void UIChapterRewardsPopup::BlockLeaving(bool block) {
    if (mode == Mode::Puzzle) {
        Interactable(mainButton, !block);
    } else {
        SetActive(closeButton, !block);
        SetActive(touchBoxObject, !block);
    }
}

// ---- Puzzle mode ----

engine::Animator* UIChapterRewardsPopup::BoxAnimator() const {
    // Null when either the box or its animator is missing; the wait for the pause then counts as
    // fulfilled.
    UIRewardBox* box = rewardBox.Get();
    return box ? box->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

engine::Routine UIChapterRewardsPopup::ShowOnPuzzleScreenCR() {
    // The exchange uses the click up as it sees it, so one tap can't satisfy two waits in a row.
    engine::WaitUntil clicked([this] { return std::exchange(click, false); });
    engine::WaitWhile boxClosed([this] { return rewardBoxImage && rewardBoxImage->ActiveInHierarchy(); });
    // A disabled animator is the sign that the box has paused.
    engine::WaitUntil boxPaused([this] {
        engine::Animator* animator = BoxAnimator();
        return !animator || !animator->Enabled();
    });
    ChapterRewards* rewards = ChapterRewards::Find();
    Kind kind = Kind::None;
    int context = 0;
    // Read once, before the box opens, and kept for the whole routine: what is revealed is also
    // what is credited.
    if (rewards) rewards->GetCurrentReward(kind, context);

    SetActive(closeButton, false);
    SetActive(touchBoxObject, false);
    SetActive(mainButton, true);
    Interactable(mainButton, true);
    SetActive(videoLuckyDip.root, false);
    SetActive(rewardBox, false);
    SetActive(proTip, false);
    SetActive(noReward, false);
    UpdateIcon(Kind::None, 0);
    Localise(infoText, "reward_unlocked");
    Localise(mainButtonText, "continue");
    co_await engine::WaitForSeconds(0.25f);

    // The box swells and pauses itself until the player opens it.
    SetActive(rewardBox, true);
    SetActive(rewardBoxImage, true);
    if (engine::Animator* animator = BoxAnimator()) {
        animator->Enabled(true); // a box paused by an earlier showing
        animator->Play("Open");
    }
    co_await clicked;

    // Disabled while the box opens, since a further tap would be stored in the click flag and
    // answer the next wait before the player had read the reward.
    Interactable(mainButton, false);
    // A tap before the box reached its pause would be undone by the pause: it opens from there.
    co_await boxPaused;
    // Enabling the animator lets it carry on from its pause; the box counts as closed once its
    // image is no longer active in the hierarchy.
    if (engine::Animator* animator = BoxAnimator()) animator->Enabled(true);
    co_await boxClosed;

    Interactable(mainButton, true);
    SetText(infoText, rewards ? rewards->GetPuzzleScreenText() : std::string());
    // The dip is started before UpdateIcon, which leaves its root active for this kind.
    if (kind == Kind::VideoAdLuckyDip) {
        Localise(mainButtonText, "not_right_now");
        StartLuckyDip();
    }
    UpdateIcon(kind, context);
    if (kind != Kind::VideoAdLuckyDip) SetActive(videoLuckyDip.root, false);

    // A gift takes two clicks, "collect" and then "continue". The button is off from the first
    // click until two seconds after the credit, which gives the icons time to fly.
    if (kind == Kind::Tokens || kind == Kind::Coins) {
        Localise(mainButtonText, "collect");
        co_await clicked;
        Interactable(mainButton, false);
        co_await engine::WaitForSeconds(0.25f);
        CreditGift(kind, context);
        co_await engine::WaitForSeconds(2.0f);
        Interactable(mainButton, true);
    }
    // The first click declines further videos and swaps the dip for the tip; the second one
    // closes. The dip routine has to be stopped here, because it would otherwise go on updating
    // its hidden parts and could block the main button again.
    if (kind == Kind::VideoAdLuckyDip) {
        co_await clicked;
        if (luckyDip_) StopCoroutine(luckyDip_);
        SetActive(videoLuckyDip.root, false);
        SetActive(proTip, true);
    }
    Localise(mainButtonText, "continue");
    co_await clicked;
    InvokeAction(CLOSE);
}

// The number of icons is capped at MaxIcons, but the full amount is passed along and credited. No
// wait lies between clearing the pending credit and adding the gift, so no frame sees one without
// the other. An amount of zero or less clears the pending credit and adds nothing.
void UIChapterRewardsPopup::CreditGift(Kind kind, int amount) {
    CurrencyType type = kind == Kind::Tokens ? CurrencyType::Tokens : CurrencyType::Coins;
    Fly(type, kind == Kind::Tokens ? tokens : coins, std::min(amount, UIRewardSpawner::MaxIcons), amount);
    Currency* currency = Currency::Find();
    if (!currency) {
        engine::Debug::LogError("[UIChapterRewardsPopup] No currency: the gift can't be credited");
        return;
    }
    currency->ClearAllPending(Currency::PendingId::ChapterReward);
    if (amount > 0) currency->IncreaseBy(type, amount);
}

// Starts the icons from the given part, or from the default position if that part is missing. It
// doesn't credit anything itself; the callers do that through Currency.
void UIChapterRewardsPopup::Fly(CurrencyType type, const engine::Ref<engine::GameObject>& from, int count,
                                int amount) {
    UIRewardSpawner* spawner = UIRewardSpawner::Find();
    if (!spawner || amount <= 0) return;
    engine::Vector3 position;
    if (engine::GameObject* o = from.Get())
        if (engine::Transform* t = engine::Transform::Of(o)) position = t->Position();
    StartCoroutine(type == CurrencyType::Coins ? spawner->SpawnCoins(0.0f, position, count, amount)
                                               : spawner->SpawnTokens(0.0f, position, count, amount));
}

// ---- Home mode ----

void UIChapterRewardsPopup::ShowOnHomeScreen() {
    ChapterRewards* rewards = ChapterRewards::Find();
    Kind kind = Kind::None;
    int context = 0;
    if (rewards) rewards->GetCurrentReward(kind, context);
    // Set again at each showing, because an earlier one may have been stopped while a waiting
    // prize had them hidden.
    SetActive(closeButton, true);
    SetActive(touchBoxObject, true);
    SetActive(mainButton, false);
    SetActive(rewardBox, false);
    SetActive(proTip, false);
    SetActive(noReward, kind == Kind::None);
    SetActive(infoText, true);
    SetText(infoText, rewards ? rewards->GetHomeScreenText() : std::string());
    if (kind == Kind::VideoAdLuckyDip) StartLuckyDip();
    UpdateIcon(kind, context);
}

// ---- Lucky dip ----

void UIChapterRewardsPopup::StartLuckyDip() {
    SetActive(videoLuckyDip.root, true);
    // At most one dip routine may run, as two would write to the same texts and button.
    if (luckyDip_) StopCoroutine(luckyDip_);
    luckyDip_ = StartCoroutine(VideoAdLuckyDipCR());
}

bool UIChapterRewardsPopup::CanShowVideo() const {
    AdWrapper* ads = AdWrapper::Find();
    return ads && ads->CanShowRewardedVideo(ChapterRewards::VideoId);
}

bool UIChapterRewardsPopup::ShowVideo(std::function<void(bool)> onDismissed) {
    AdWrapper* ads = AdWrapper::Find();
    return ads && ads->ShowRewardedVideo(ChapterRewards::VideoId, std::move(onDismissed));
}

void UIChapterRewardsPopup::OnVideoAdLuckyDipButton() {
    ChapterRewards* rewards = ChapterRewards::Find();
    if (!rewards) return;
    if (rewards->CanCollectVideoPrize()) {
        // Credited as it is cleared: a kill in between can't lose the prize.
        CurrencyType type = rewards->GetVideoPrizeCurrencyType();
        // Type and amount are read before DidCollectVideoPrize, which clears the prize and so also
        // releases the dip routine's wait.
        int qty = rewards->GetVideoPrizeQty();
        rewards->DidCollectVideoPrize();
        // Tokens fly one icon each, while coins fly MaxIcons icons whatever the amount.
        Fly(type, videoLuckyDip.prize, type == CurrencyType::Tokens ? qty : UIRewardSpawner::MaxIcons, qty);
        if (Currency* currency = Currency::Find()) currency->IncreaseBy(type, qty);
        return;
    }
    if (!CanShowVideo()) return;
    // The popup may be gone by the time the privacy step calls back, so the callback holds a Ref
    // and looks it up again.
    engine::Ref<UIChapterRewardsPopup> self(this);
    PrivacyFlow::OnView([self] {
        UIChapterRewardsPopup* popup = self.Get();
        if (!popup) return;
        // Input goes off before the video is asked for, and the dismissal turns it on again
        // whatever result it reports.
        UIMain::EventSystemEnabled(false);
        bool started = popup->ShowVideo([](bool) { UIMain::EventSystemEnabled(true); });
        // A video that went away before it started never calls back: the input comes back now.
        if (!started) UIMain::EventSystemEnabled(true);
    });
}

// Each round of the loop shows one state: a prize to collect, no videos left, a countdown, or a
// video on offer. The routine displays and waits; OnVideoAdLuckyDipButton does the collecting and
// starts the videos.
engine::Routine UIChapterRewardsPopup::VideoAdLuckyDipCR() {
    ChapterRewards* rewards = ChapterRewards::Find();
    if (!rewards) co_return;
    VideoLuckyDip& dip = videoLuckyDip;
    engine::WaitWhile prizeWaiting([rewards] { return rewards->CanCollectVideoPrize(); });
    while (true) {
        if (rewards->CanCollectVideoPrize()) {
            // The player can't leave while a prize waits, nor in the two seconds after collecting
            // it.
            BlockLeaving(true);
            SetText(dip.text1, "");
            SetText(dip.text2, "");
            SetActive(dip.button, true);
            Interactable(dip.button, true);
            Localise(dip.buttonText, "collect_prize");
            bool isTokens = rewards->GetVideoPrizeCurrencyType() == CurrencyType::Tokens;
            int qty = rewards->GetVideoPrizeQty();
            SetActive(dip.prize, true);
            SetActive(dip.coin, !isTokens);
            SetActive(dip.token, isTokens);
            SetText(dip.prizeQtyText, "+" + std::to_string(qty));
            Localise(dip.prizeMessageText, isTokens ? "you_won_tokens" : "you_won_coins", qty);
            SetActive(dip.icon, false);
            co_await prizeWaiting; // the button collects and credits it
            SetActive(dip.button, false);
            co_await engine::WaitForSeconds(2.0f);
            BlockLeaving(false);
            co_await engine::NextFrame();
            continue;
        }
        SetActive(dip.prize, false);
        SetActive(dip.icon, true);
        int remaining = rewards->GetNumVideosRemaining();
        if (remaining <= 0) {
            Localise(dip.text1, "no_more_prizes");
            SetText(dip.text2, "");
            SetActive(dip.button, false);
            co_return;
        }
        Localise(dip.text1, "x_of_x_prizes_remaining", remaining, rewards->GetMaxNumVideos());
        // Asked anew each frame, so the countdown follows the clock and ends when no wait is
        // returned.
        while (std::optional<engine::TimeSpan> wait = rewards->GetTimeUntilNextVideo()) {
            if (!isActive()) co_return;
            SetActive(dip.button, false);
            // Rounds up to whole seconds: 89.2 seconds left count as 90 and show as 1 and "30",
            // and 0.3 seconds still show as 0 and "01", so zero is never displayed while there is
            // time to wait.
            std::int64_t seconds =
                (wait->Ticks() + engine::TimeSpan::TicksPerSecond - 1) / engine::TimeSpan::TicksPerSecond;
            Localise(dip.text2, "watch_next_video", static_cast<int>(seconds / 60),
                     engine::Format("{0:00}", static_cast<int>(seconds % 60)));
            co_await engine::NextFrame();
        }
        Localise(dip.text2, "watch_video_for_prize");
        SetActive(dip.button, true);
        Localise(dip.buttonText, "watch_video");
        // Runs until a prize appears, which the next round of the outer loop then shows. If the
        // popup goes inactive the routine ends, and a later showing starts a new one.
        while (!rewards->CanCollectVideoPrize()) {
            if (!isActive()) co_return;
            // Checked every frame, since a video can become available or go away while the popup
            // is open.
            Interactable(dip.button, CanShowVideo());
            co_await engine::NextFrame();
        }
    }
}
