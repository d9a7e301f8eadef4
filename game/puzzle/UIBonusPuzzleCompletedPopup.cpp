/*
 * Reveals the reward of a finished bonus puzzle step by step, may offer a video that doubles it,
 * and then pays it. Show holds the amounts as pending and starts RevealCR, which paces sounds,
 * figures and buttons. Taps raise clickCount, which the reveal waits on: 0 is the video offer, 1
 * the collect button, 2 the continue button. pending_ is true from Show until Credit; hiding the
 * popup or showing it again while it is set pays at once, so leaving early doesn't lose the
 * reward.
 */
#include "puzzle/UIBonusPuzzleCompletedPopup.h"

#include "ads/AdWrapper.h"
#include "ads/VideoAds.h"
#include "economy/ChapterRewards.h"
#include "economy/Currency.h"
#include "foundation/audio/Sfx.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Puzzles.h"
#include "telemetry/Analytics.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/PrivacyFlow.h"
#include "ui/RewardCredit.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <algorithm>
#include <utility>

namespace {

// Holding, clearing and crediting must all use this one id, or an amount would stay held after it
// was paid.
constexpr Currency::PendingId kPendingId = Currency::PendingId::BonusPuzzleFinished;

Currency* TheCurrency() {
    return Currency::Find();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
// Takes references to components and switches the object they sit on; references to a GameObject
// pick the overload above.
template <class C> void SetActive(const engine::Ref<C>& part, bool active) {
    if (C* c = part.Get()) c->gameObject()->SetActive(active);
}

void PlaceX(const engine::Ref<engine::Image>& image, float x) {
    engine::Image* i = image.Get();
    if (!i) return;
    if (auto* rt = i->gameObject()->GetComponent<engine::RectTransform>())
        rt->AnchoredPosition({x, rt->AnchoredPosition().y});
}

void Localise(const engine::Ref<engine::Text>& text, const char* id) {
    // An id missing from the string table gives an empty label.
    if (engine::Text* t = text.Get()) t->text = StringTable::Get(id).value_or("");
}

engine::Vector3 WorldPosition(const engine::Ref<engine::Transform>& t) {
    engine::Transform* transform = t.Get();
    // A missing spawn point falls back to a default Vector3.
    return transform ? transform->Position() : engine::Vector3{};
}

// The text of a count-up at `elapsed` of a second: single precision, truncated, `to` once it's over.
int CountUpValue(int from, int to, float elapsed) {
    // Returning the target itself makes the last figure exact, whatever the frame times add up to.
    if (elapsed >= 1.0f) return to;
    float t = std::clamp(elapsed, 0.0f, 1.0f);
    // From 10 to 20 at 0.37 s gives 13.7, shown as 13.
    return static_cast<int>(static_cast<float>(from) + t * static_cast<float>(to - from));
}

} // namespace

// ---- Show ----

void UIBonusPuzzleCompletedPopup::Show() {
    // Shown again before the last reward was credited: that one is paid first.
    if (pending_) Credit();
    // A reveal left from an earlier showing would otherwise go on beside the new one, reading the
    // same clickCount and amounts.
    if (reveal_) StopCoroutine(reveal_);
    clickCount = 0;
    didDoubleRewardForWatchingVideo.reset();
    iconsLaunched_ = false;
    // The chapter bonus goes into the amounts before they are held, so what is pending already
    // includes it: 100 coins and 20 tokens become 200 and 40.
    if (RewardsDoubledByChapter()) {
        coins *= 2;
        tokens *= 2;
    }
    AddPending();
    pending_ = true;
    reveal_ = StartCoroutine(RevealCR());
    UIPopup::Show();
}

// The reveal is stopped before paying, so it can't reach its own Credit later. Raycasts are turned
// back on because the popup may be hidden while a video has them blocked. The amounts paid are the
// ones that stand at that moment.
void UIBonusPuzzleCompletedPopup::OnHide() {
    UIPopup::OnHide();
    if (reveal_) StopCoroutine(reveal_);
    if (engine::CanvasGroup* group = contentCanvasGroup.Get()) group->blocksRaycasts = true;
    if (pending_) Credit();
}

void UIBonusPuzzleCompletedPopup::AddPending() const {
    RewardCredit::AddPending(kPendingId, coins, tokens);
}

void UIBonusPuzzleCompletedPopup::Setup() {
    puzzleNumber = 5001;
    coins = 100;
    tokens = 20;
}

// ---- Buttons and the video ----

void UIBonusPuzzleCompletedPopup::OnButtonClick(int button) {
    // Only the first tap can answer the offer. Later taps just raise clickCount, which moves the
    // reveal past its collect and continue waits.
    if (clickCount == 0) {
        if (button == VIDEO_NO) {
            didDoubleRewardForWatchingVideo = false;
            LogAnswer(false);
        } else if (button == VIDEO_YES) {
            VideoChoice();
            LogAnswer(true);
        }
    }
    ++clickCount;
}

// Ends in an answer at once when no video can be shown any more, otherwise through
// OnVideoDismissed. Until then didDoubleRewardForWatchingVideo stays empty and the reveal waits.
void UIBonusPuzzleCompletedPopup::VideoChoice() {
    // The doubling is held first, so an app closed during the video still pays it.
    AddPending();
    if (!CanShowVideo()) {
        DoubleAmounts();
        didDoubleRewardForWatchingVideo = true;
        return;
    }
    // The callbacks may run after the popup is gone, so they hold a reference and check it rather
    // than capture this.
    engine::Ref<UIBonusPuzzleCompletedPopup> self(this);
    PrivacyFlow::OnView([self] {
        UIBonusPuzzleCompletedPopup* popup = self.Get();
        if (!popup) return;
        // Blocks taps on the popup while the video is up; OnVideoDismissed lifts this on each
        // outcome.
        if (engine::CanvasGroup* group = popup->contentCanvasGroup.Get()) group->blocksRaycasts = false;
        bool started = popup->ShowVideo([self](bool answer) {
            if (UIBonusPuzzleCompletedPopup* p = self.Get()) p->OnVideoDismissed(answer);
        });
        // No video after all: the player gets the doubling anyway, and the reveal goes on.
        if (!started) popup->OnVideoDismissed(true);
    });
}

void UIBonusPuzzleCompletedPopup::OnVideoDismissed(bool answer) {
    if (engine::CanvasGroup* group = contentCanvasGroup.Get()) group->blocksRaycasts = true;
    // The optional is tested for having a value, so an earlier "no" counts as answered too.
    // Without this check a late callback could double amounts that were already paid.
    if (!pending_ || didDoubleRewardForWatchingVideo) return; // credited or answered meanwhile
    if (answer) DoubleAmounts();
    // Set after the amounts are doubled, because this value releases the reveal, which then counts
    // up to them.
    didDoubleRewardForWatchingVideo = answer;
}

void UIBonusPuzzleCompletedPopup::DoubleAmounts() {
    if (coins > 0) coins *= 2;
    if (tokens > 0) tokens *= 2;
}

// Without a ChapterRewards instance nothing is doubled.
bool UIBonusPuzzleCompletedPopup::RewardsDoubledByChapter() const {
    return ChapterRewards::InstanceExists() && ChapterRewards::Instance()->AreBonusPuzzleRewardsDoubled();
}

bool UIBonusPuzzleCompletedPopup::CanShowVideo() const {
    return AdWrapper::InstanceExists() &&
           AdWrapper::Instance()->CanShowRewardedVideo(VideoAds::CompletedBonusPuzzlePopup);
}

// Returns false when there is no ad wrapper; the caller then treats the video as not started.
bool UIBonusPuzzleCompletedPopup::ShowVideo(std::function<void(bool)> onDismissed) {
    return AdWrapper::InstanceExists() && AdWrapper::Instance()->ShowRewardedVideo(
                                              VideoAds::CompletedBonusPuzzlePopup, std::move(onDismissed));
}

void UIBonusPuzzleCompletedPopup::LogAnswer(bool answer) const {
    Analytics::ClearParams();
    Analytics::AddParam("completedpopup.watchvideo", answer);
    Analytics::LogEvent(Analytics::EVENT::BonusPuzzles);
    // The platform hears of the offer whatever the answer, by the amounts on show now.
    if (Common::FrbsAnalytics* platform = Common::FrbsAnalytics::Instance()) {
        platform->LogEvent("BonusPuzzleRewardDoubled");
        // Tokens are tested first: no tokens logs the coins event, tokens without coins the tokens
        // event, and both together the combined one.
        platform->LogEvent(tokens <= 0  ? "BonusPuzzleRewardCoinsX2"
                           : coins <= 0 ? "BonusPuzzleRewardTokensX2"
                                        : "BonusPuzzleRewardCoinsAndTokensX2");
    }
}

// ---- Credit ----

void UIBonusPuzzleCompletedPopup::LaunchIcons() {
    // The reveal launches the icons shortly before it credits, and Credit launches them again for
    // the early exits; the flag lets only the first call through.
    if (std::exchange(iconsLaunched_, true)) return;
    RewardCredit::LaunchIcons(*this, WorldPosition(coinSpawnPos), WorldPosition(tokenSpawnPos), coins,
                              tokens);
}

void UIBonusPuzzleCompletedPopup::Credit() {
    LaunchIcons();
    // Cleared before the payment, so OnHide, Show or a late video answer finds nothing left to pay
    // or double.
    pending_ = false;
    // The balances rise in the step that clears what's held.
    RewardCredit::Credit("UIBonusPuzzleCompletedPopup", kPendingId, coins, tokens);
}

// ---- Reveal ----

void UIBonusPuzzleCompletedPopup::PlaySound(const std::string& name) const {
    if (Sfx::InstanceExists()) Sfx::Instance()->Play(name);
}

void UIBonusPuzzleCompletedPopup::SetAmount(engine::Text* text, int amount) const {
    if (text) text->text = "+" + std::to_string(amount);
}

// Counts the labels up to the current coins and tokens, so those must already hold the full
// amounts when this starts. A reward of zero is skipped and its label left alone.
engine::Routine UIBonusPuzzleCompletedPopup::CountUpCR(int coinsFrom, int tokensFrom) {
    co_await engine::WaitForSeconds(0.5f);
    PlaySound("DoubleReward");
    // From half to the full amounts over a second, frame by frame.
    for (float elapsed = 0.0f;; elapsed += engine::Time::DeltaTime()) {
        if (tokens > 0) SetAmount(tokenText.Get(), CountUpValue(tokensFrom, tokens, elapsed));
        if (coins > 0) SetAmount(coinText.Get(), CountUpValue(coinsFrom, coins, elapsed));
        // Tested after the labels are set, so the full amount is written before the loop ends.
        if (elapsed >= 1.0f) break;
        co_await engine::NextFrame{};
    }
}

engine::Routine UIBonusPuzzleCompletedPopup::RevealCR() {
    // Named waits: a temporary in a co_await would be destroyed twice by this compiler.
    engine::WaitWhile offerOpen([this] { return clickCount == 0; });
    // Separate from the tap wait: a "yes" moves clickCount on at once, but the answer may come
    // only when the video is dismissed.
    engine::WaitWhile noAnswer([this] { return !didDoubleRewardForWatchingVideo.has_value(); });
    engine::WaitWhile collectWaits([this] { return clickCount == 1; });
    engine::WaitWhile continueWaits([this] { return clickCount == 2; });

    Puzzles* puzzles = Puzzles::Find();
    // An unknown puzzle number gives an empty phrase; the reveal and the payment still go ahead.
    const PuzzlesAsset::Puzzle* puzzle = puzzles ? puzzles->FindBonusPuzzleWithNumber(puzzleNumber) : nullptr;
    // The parts may still be on from an earlier showing, so each is hidden before its turn comes.
    SetActive(watchVideoSubGroup, false);
    SetActive(infoText, false);
    SetActive(coinImage, false);
    SetActive(tokenImage, false);
    SetActive(mainButton, false);
    if (engine::Text* phrase = phraseText.Get()) {
        phrase->text = puzzle ? puzzle->image : std::string();
        phrase->gameObject()->SetActive(true);
    }
    Localise(infoText, "bonus_completed_info");
    co_await engine::WaitForSeconds(1.0f);

    SetActive(infoText, true);
    PlaySound("PuzzleCompletedPopup1");
    // Names the next sound to play. With both rewards the order is 2, 3, 4; with tokens only 2, 3;
    // with coins only 2, 4.
    std::string next = "PuzzleCompletedPopup2";
    co_await engine::WaitForSeconds(1.0f);

    // With a video to offer, the reward shows its half: the video doubles it back.
    const bool videoPossible = CanShowVideo();
    // For 100 coins the amount drops to 50 here; a "yes" brings it to 100 again, while a "no"
    // leaves 50 to be paid.
    if (videoPossible) {
        if (coins > 0) coins /= 2;
        if (tokens > 0) tokens /= 2;
        // What's held is what the player gets now.
        if (Currency* currency = TheCurrency()) currency->ClearAllPending(kPendingId);
        // Must follow the clearing above, or the half would be held on top of the full amount.
        AddPending();
    }
    rewardsDoubled_ = RewardsDoubledByChapter();
    // Under the chapter bonus the labels first show half and then count up to the full amount: 200
    // coins, halved to 100 for the video offer, appear as 50 and rise to 100.
    const int divisor = rewardsDoubled_ ? 2 : 1;

    if (tokens > 0) {
        // With both rewards the tokens sit at -120 and the coins at 120; a single one is centred.
        PlaceX(tokenImage, coins > 0 ? -120.0f : 0.0f);
        SetActive(tokenImage, true);
        PlaySound(next);
        SetAmount(tokenText.Get(), tokens / divisor);
        next = "PuzzleCompletedPopup3";
        co_await engine::WaitForSeconds(1.0f);
    }
    if (coins > 0) {
        PlaceX(coinImage, tokens > 0 ? 120.0f : 0.0f);
        SetActive(coinImage, true);
        PlaySound(next);
        SetAmount(coinText.Get(), coins / divisor);
        next = "PuzzleCompletedPopup4";
        co_await engine::WaitForSeconds(1.0f);
    }
    if (rewardsDoubled_) {
        // Starts from the half already on the labels, so the figure doesn't jump when the count
        // begins.
        engine::Coroutine countUp = StartCoroutine(CountUpCR(coins / 2, tokens / 2));
        co_await countUp;
        co_await engine::WaitForSeconds(2.0f);
    }
    PlaySound(next);

    // Uses the value read before the halving. Asking again could offer a video for amounts that
    // weren't halved, or skip the offer after they were.
    if (!videoPossible) {
        // Jumps over the offer stage, so the next tap counts as collect.
        clickCount = 1;
    } else {
        SetActive(watchVideoSubGroup, true);
        co_await offerOpen;
        SetActive(watchVideoSubGroup, false);
        co_await noAnswer;
        // The amounts are doubled by now, so half of them is the figure still on the labels.
        if (*didDoubleRewardForWatchingVideo) {
            engine::Coroutine countUp = StartCoroutine(CountUpCR(coins / 2, tokens / 2));
            co_await countUp;
            co_await engine::WaitForSeconds(1.0f);
            co_await engine::WaitForSeconds(1.0f);
        } else {
            co_await engine::WaitForSeconds(1.0f);
        }
    }
    Localise(mainButtonText, "collect");
    SetActive(mainButton, true);

    co_await collectWaits;
    // Hidden until the payment is done; a second tap on it here would count as continue and skip
    // that wait.
    SetActive(mainButton, false);
    PlaySound("ButtonForward");
    co_await engine::WaitForSeconds(0.25f);

    // The icons set off; the balances rise a moment later, in the step that clears what's held.
    LaunchIcons();
    co_await engine::WaitForSeconds(0.25f);
    // Clears pending_, so closing the popup from here on doesn't pay again.
    Credit();
    co_await engine::WaitForSeconds(2.0f);
    co_await engine::WaitForSeconds(1.0f);

    Localise(mainButtonText, "continue");
    SetActive(mainButton, true);
    co_await continueWaits;
    InvokeAction(CONTINUE);
}
