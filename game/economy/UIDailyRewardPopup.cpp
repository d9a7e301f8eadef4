/*
 * Takes the daily reward from held amounts to credited balances. Show either fills the plain info
 * view or starts RewardCR, the coroutine that opens the box, asks the video question and waits for
 * the collect click. The button handler and the video callbacks steer that coroutine through
 * clickCount and didDoubleRewardForWatchingVideo, which its waits poll. pending_ marks a reward
 * not yet credited, so that Show and OnHide can pay it when the coroutine is cut short.
 */
#include "economy/UIDailyRewardPopup.h"

#include "ads/RewardedVideoHelper.h"
#include "economy/Currency.h"
#include "economy/DailyReward.h"
#include "foundation/audio/Music.h"
#include "foundation/audio/Sfx.h"
#include "foundation/text/StringTable.h"
#include "ui/UIMain.h"
#include "ui/UIRewardSpawner.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <algorithm>

namespace {

// AddPending and Credit have to use the same id, or the clearing would miss what was held.
constexpr Currency::PendingId kPendingId = Currency::PendingId::DailyReward;

// An unset part is skipped, here and in the overload for components, which switches the object the
// component sits on.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
template <class C> void SetActive(const engine::Ref<C>& part, bool active) {
    if (C* c = part.Get()) c->gameObject()->SetActive(active);
}

// The reward displays sit side by side, or alone in the middle.
void PlaceX(const engine::Ref<engine::GameObject>& object, float x) {
    engine::GameObject* o = object.Get();
    if (auto* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr)
        rt->AnchoredPosition({x, rt->AnchoredPosition().y});
}

engine::Vector3 WorldPosition(const engine::Ref<engine::Transform>& t) {
    engine::Transform* transform = t.Get();
    return transform ? transform->Position() : engine::Vector3{};
}

void PlaySound(const char* name) {
    if (Sfx* sfx = Sfx::Find()) sfx->Play(name);
}

} // namespace

void UIDailyRewardPopup::Start() {
    UIPopup::Start();
}

// ---- Texts ----

void UIDailyRewardPopup::SetText(const engine::Ref<engine::Text>& text, const std::string& value) const {
    if (engine::Text* t = text.Get()) t->text = value;
}

// An id missing from the string table blanks the text, so no wording from an earlier step stays
// behind.
void UIDailyRewardPopup::Localise(const engine::Ref<engine::Text>& text, const char* id) const {
    SetText(text, StringTable::Get(id).value_or(""));
}

// ---- Show ----

void UIDailyRewardPopup::Show() {
    // Shown again before its last reward was credited: that one is paid first.
    if (pending_) Credit();
    // A RewardCR left from the previous Show would go on switching the same displays and reading
    // the same clickCount as the new one.
    if (reward_) StopCoroutine(reward_);
    clickCount = 0;
    didDoubleRewardForWatchingVideo.reset();
    if (mode == Mode::Info)
        ShowInfo();
    else
        reward_ = StartCoroutine(RewardCR());
    UIPopup::Show();
}

// Sets the parts on and off explicitly, because a reward shown earlier in the same popup leaves
// them in another state.
void UIDailyRewardPopup::ShowInfo() {
    SetActive(closeButtonSceneObject, true);
    SetActive(touchBoxSceneObject, true);
    SetActive(coinSceneObject, false);
    SetActive(tokenSceneObject, false);
    SetActive(staticBoxPopInSceneObject, false);
    SetActive(watchVideo, false);
    SetActive(dailyRewardBoxSceneObject, false);
    SetActive(staticBoxSceneObject, true);
    SetActive(messageText, true);
    Localise(messageText, "daily_reward_1");
    Localise(mainButtonText, "ok");
    SetActive(mainButton, true);
}

void UIDailyRewardPopup::OnHide() {
    UIPopup::OnHide();
    // Once the coroutine is stopped its own call to Credit is never reached, so a reward still
    // pending is paid here. After a normal collect pending_ is already false and nothing is paid
    // again.
    if (reward_) StopCoroutine(reward_);
    if (pending_) Credit();
}

// ---- Buttons and the video ----

void UIDailyRewardPopup::OnButtonClick(int button) {
    // Handled before clickCount is touched, so opening the help neither answers the video question
    // nor counts as collecting.
    if (button == INFO) {
        if (UIMain* main = UIMain::Find()) main->ShowSingleFAQ("30", "Daily Reward");
        return;
    }
    if (mode == Mode::Info) {
        UIPopup::OnButtonClick(button);
        return;
    }
    if (clickCount == 0) {
        if (button == VIDEO_NO)
            didDoubleRewardForWatchingVideo = false;
        else if (button == VIDEO_YES)
            VideoPath();
    } else if (clickCount == -1) {
        UIPopup::OnButtonClick(button);
        return;
    }
    // Answering the question moves 0 to 1 and ends questionOpen; the collect click moves 1 to 2
    // and ends collectWaits.
    ++clickCount;
}

void UIDailyRewardPopup::VideoPath() {
    // Held at once: an app closed during the video credits the doubled reward.
    AddPending(coins, tokens);
    // The question was asked while a video could be shown, but that may have changed by the time
    // of the click. The reward is then doubled without a video, as it is when the video fails to
    // start.
    if (!CanShowVideo()) {
        DoubleRewardForWatchingVideo();
        didDoubleRewardForWatchingVideo = true;
        return;
    }
    // The callbacks can run after the popup is gone, so they hold a Ref and look the popup up
    // again instead of capturing this.
    engine::Ref<UIDailyRewardPopup> self(this);
    ShowVideo(
        [self](bool started) {
            UIDailyRewardPopup* popup = self.Get();
            if (!popup) return;
            if (started) {
                // clickCount is 1 during the video, so a stray click would already count as
                // collect; the content takes no clicks until the video has completed.
                popup->TakeInput(false);
                if (Music* music = Music::Find()) music->Mute();
            } else {
                popup->DoubleRewardForWatchingVideo();
                popup->didDoubleRewardForWatchingVideo = true;
            }
        },
        [self](bool paid) {
            // Comes before the check of the popup, so the music returns even if the popup is gone.
            if (Music* music = Music::Find()) music->Unmute();
            UIDailyRewardPopup* popup = self.Get();
            if (!popup) return;
            popup->TakeInput(true);
            if (!popup->pending_) return; // credited meanwhile
            if (paid) popup->DoubleRewardForWatchingVideo();
            // Either value ends RewardCR's noOutcome wait; left empty, the coroutine would never
            // reach the collect button.
            popup->didDoubleRewardForWatchingVideo = paid;
        });
}

bool UIDailyRewardPopup::CanShowVideo() const {
    return RewardedVideoHelper::CanShow(Placement);
}

void UIDailyRewardPopup::ShowVideo(std::function<void(bool)> started, std::function<void(bool)> completed) {
    RewardedVideoHelper::Show(Placement, std::move(started), std::move(completed));
}

void UIDailyRewardPopup::TakeInput(bool on) {
    if (engine::CanvasGroup* group = contentCanvasGroup.Get()) group->blocksRaycasts = on;
}

// Changes the amounts themselves, so the count-up, the icons and the fallback in Credit see the
// doubled values: 100 coins and 20 tokens become 200 and 40. It must run only once for a reward.
void UIDailyRewardPopup::DoubleRewardForWatchingVideo() {
    coins *= 2;
    tokens *= 2;
}

// ---- Credit ----

void UIDailyRewardPopup::AddPending(int coinAmount, int tokenAmount) const {
    Currency* currency = Currency::Find();
    if (!currency) return;
    if (tokenAmount > 0) currency->AddPending(kPendingId, CurrencyType::Tokens, tokenAmount);
    if (coinAmount > 0) currency->AddPending(kPendingId, CurrencyType::Coins, coinAmount);
}

void UIDailyRewardPopup::Credit() {
    // Cleared first, so a later Show or OnHide can't credit the same reward again.
    pending_ = false;
    // The icons only accompany the payment; the balances are raised below, so without a spawner
    // the reward is still credited. The number of icons is capped at MaxIcons, while the full
    // amount is passed beside it.
    if (UIRewardSpawner* spawner = UIRewardSpawner::Find()) {
        if (coins > 0)
            StartCoroutine(spawner->SpawnCoins(0.0f, WorldPosition(coinSpawnPos),
                                               std::min(coins, UIRewardSpawner::MaxIcons), coins));
        if (tokens > 0)
            StartCoroutine(spawner->SpawnTokens(0.0f, WorldPosition(tokenSpawnPos),
                                                std::min(tokens, UIRewardSpawner::MaxIcons), tokens));
    }
    Currency* currency = Currency::Find();
    if (!currency) {
        engine::Debug::LogError("[UIDailyRewardPopup] No currency: the reward can't be credited");
        return;
    }
    // The pending credit goes in the same step as the balances rise: a kill can neither pay it twice
    // nor lose it.
    currency->ClearAllPending(kPendingId);
    // No answer yet, as when the popup is hidden before the question, counts as not doubled.
    bool doubled = didDoubleRewardForWatchingVideo.value_or(false);
    // DailyReward is told only whether to double. Without it the popup's own amounts are credited,
    // and these already include the doubling.
    if (DailyReward* daily = DailyReward::Find()) {
        daily->GiveReward(0.0f, doubled);
    } else {
        currency->IncreaseBy(CurrencyType::Coins, coins);
        currency->IncreaseBy(CurrencyType::Tokens, tokens);
    }
}

// ---- Reward ----

void UIDailyRewardPopup::ShowAmounts(float t) const {
    // t from 0 to 1: from half of each amount to all of it; 1 shows the amounts exactly.
    auto at = [t](int full) { return t >= 1.0f ? full : full / 2 + static_cast<int>((full - full / 2) * t); };
    // The amounts are already doubled when this runs, so half of them is what was shown before:
    // 200 coins start at +100, show +150 at t = 0.5 and end at +200.
    SetText(coinText, "+" + std::to_string(at(coins)));
    SetText(tokenText, "+" + std::to_string(at(tokens)));
}

engine::Routine UIDailyRewardPopup::RewardCR() {
    // Named waits: a temporary in a co_await would be destroyed twice by this compiler.
    engine::WaitWhile boxClosed([this] { return boxImageSceneObject && boxImageSceneObject->ActiveSelf(); });
    engine::WaitWhile questionOpen([this] { return clickCount == 0; });
    engine::WaitWhile noOutcome([this] { return !didDoubleRewardForWatchingVideo.has_value(); });
    engine::WaitWhile collectWaits([this] { return clickCount == 1; });

    AddPending(coins, tokens);
    pending_ = true;
    for (auto* o :
         {&dailyRewardBoxSceneObject, &staticBoxSceneObject, &staticBoxPopInSceneObject, &watchVideo,
          &closeButtonSceneObject, &touchBoxSceneObject, &coinSceneObject, &tokenSceneObject})
        SetActive(*o, false);
    SetActive(messageText, false);
    SetActive(mainButton, false);
    SetText(coinText, "+" + std::to_string(coins));
    SetText(tokenText, "+" + std::to_string(tokens));
    co_await engine::WaitForSeconds(0.5f);

    SetActive(dailyRewardBoxSceneObject, true);
    // boxClosed waits for this object to go inactive, so it has to be on before the animation
    // plays. If it isn't set in the scene, the wait ends at once.
    SetActive(boxImageSceneObject, true);
    if (engine::GameObject* box = dailyRewardBoxSceneObject.Get())
        if (auto* animator = box->GetComponent<engine::Animator>()) animator->Play("Open");
    co_await engine::NextFrame();
    co_await boxClosed;

    // With both currencies the tokens appear first at -130 and the coins 0.2 seconds later at 130;
    // a single currency stands at 0.
    if (tokens > 0) {
        PlaceX(tokenSceneObject, coins > 0 ? -130.0f : 0.0f);
        SetActive(tokenSceneObject, true);
        co_await engine::WaitForSeconds(0.2f);
    }
    if (coins > 0) {
        PlaceX(coinSceneObject, tokens > 0 ? 130.0f : 0.0f);
        SetActive(coinSceneObject, true);
    }
    co_await engine::WaitForSeconds(0.5f);

    Localise(messageText, "daily_reward_2");
    SetActive(messageText, true);
    if (CanShowVideo()) {
        co_await engine::WaitForSeconds(1.5f);
        Localise(messageText, "watch_video_to_double_reward");
        SetActive(watchVideo, true);
        co_await questionOpen;
        co_await engine::WaitForSeconds(0.5f);
        SetActive(watchVideo, false);
        SetActive(messageText, false);
        // Passes at once after a no, or when the reward was doubled without a video; otherwise it
        // holds until the video's callback reports the outcome.
        co_await noOutcome;
        if (*didDoubleRewardForWatchingVideo) {
            co_await engine::WaitForSeconds(0.25f);
            PlaySound("DoubleReward");
            for (float t = 0.0f; t < 0.5f; t += engine::Time::DeltaTime()) {
                ShowAmounts(t / 0.5f);
                co_await engine::NextFrame();
            }
            // The loop stops as soon as t reaches 0.5, so its last frame may have shown less than
            // the full amount.
            ShowAmounts(1.0f);
            co_await engine::WaitForSeconds(1.0f);
        } else {
            co_await engine::WaitForSeconds(0.5f);
        }
    } else {
        // Without a question no click moves clickCount from 0 to 1. Left at 0, collectWaits would
        // end at once and the reward would be credited before the player collects it.
        clickCount = 1;
        co_await engine::WaitForSeconds(0.5f);
    }

    Localise(mainButtonText, "collect");
    SetActive(mainButton, true);
    co_await collectWaits;

    SetActive(messageText, false);
    SetActive(mainButton, false);
    Credit();
    co_await engine::WaitForSeconds(0.125f);
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.85f);

    SetActive(staticBoxPopInSceneObject, true);
    co_await engine::NextFrame();
    PlaySound("DailyRewardSwell");
    co_await engine::WaitForSeconds(0.25f);
    Localise(messageText, "daily_reward_3");
    SetActive(messageText, true);
    co_await engine::WaitForSeconds(0.5f);

    Localise(mainButtonText, "continue");
    SetActive(mainButton, true);
    // Since the collect click clickCount has been 2 or more, where clicks only raise it; -1 makes
    // OnButtonClick hand the next one to UIPopup.
    clickCount = -1;
}

// ---- Debug ----

void UIDailyRewardPopup::Debug_Setup() {
    // Both amounts are above zero, so a test run shows the two displays side by side.
    coins = 100;
    tokens = 20;
}
