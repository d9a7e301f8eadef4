/*
 * Fades a popup's body in and out and tracks which popup is active. Show and Hide each replace the
 * running fade with their own, so at most one fade held in fade_ drives the alpha and scale.
 * Content input opens when a fade-in completes and closes as a fade-out begins. Callbacks given to
 * Hide wait in a list until the fade-out ends or a new Show cuts it short. Button presses and
 * background taps leave through one action callback, followed by an event.
 */
#include "ui/UIPopup.h"

#include "foundation/helpers/TransformExtensions.h"
#include "telemetry/FrbsCrashlytics.h"
#include "ui/UIPopupContent.h"
#include "ui/UITouchBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <utility>

namespace {
// How far the content swells at mid-fade.
constexpr float kPop = 0.03f;

// Half a sine wave: 1 at both ends of a fade and 1.03 at a = 0.5, so the content swells and
// settles without a jump.
float PopScale(float a) {
    return 1.0f + kPop * std::sin(engine::Mathf::PI * a);
}
} // namespace

// ---- State ----

bool UIPopup::CanShow() const {
    // Judged by the body's object, not by activePopup: during a fade-out the body is still up, so
    // this stays false and CanHide true. Without a canvas group the body counts as down.
    return !BodyActive();
}

bool UIPopup::CanHide() const {
    return BodyActive();
}

bool UIPopup::blocksRaycasts() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    return group && group->blocksRaycasts;
}

void UIPopup::blocksRaycasts(bool value) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = value;
}

bool UIPopup::interactable() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    return group && group->interactable;
}

void UIPopup::interactable(bool value) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = value;
}

// ---- Lifecycle ----

void UIPopup::Awake() {
    BaseSceneComponent::Awake();
    engine::GameObject* self = gameObject();
    // Added only where missing, so components set up in the scene keep their settings.
    if (!self->GetComponent<engine::Canvas>()) self->AddComponent<engine::Canvas>();
    if (!self->GetComponent<engine::GraphicRaycaster>()) self->AddComponent<engine::GraphicRaycaster>();
    // Taken before any fade moves the popup to the centre; EndFadeOut puts it back here.
    if (engine::RectTransform* rt = engine::RectTransform::Of(self)) hiddenPosition = rt->AnchoredPosition();
}

void UIPopup::Start() {
    BaseSceneComponent::Start();
    engine::GameObject* self = gameObject();
    canvasGroup = self->GetComponentInChildren<engine::CanvasGroup>(true, false);
    touchBox = self->GetComponentInChildren<UITouchBox>(true, false);
    content = self->GetComponentInChildren<UIPopupContent>(true, false);
    if (!disableTouchBox)
        if (UITouchBox* box = touchBox.Get())
            box->onTouchEnded.Subscribe(this, [this] { BackgroundTapped(); });
    if (UIPopupContent* panel = content.Get()) {
        // A second group on one object wouldn't count, so a group laid out there is taken over.
        engine::CanvasGroup* group = panel->GetComponent<engine::CanvasGroup>();
        if (!group) group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
        // Input stays closed until a fade-in completes; BackgroundTapped reads this same flag.
        group->blocksRaycasts = false;
        contentCanvasGroup = group;
    }
    // However the popup was left in the scene, it starts hidden.
    StartCoroutine(HideOnStartCR());
}

void UIPopup::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    // Clears the shared reference only if it points here, so destroying one popup doesn't
    // unregister another.
    if (isActive()) activePopup.Reset();
}

engine::Routine UIPopup::HideOnStartCR() {
    co_await engine::NextFrame();
    SetBodyActive(false);
}

// ---- Results ----

void UIPopup::OnButtonClick(int button) {
    InvokeAction(button);
}

void UIPopup::SetAction(std::function<void(int)> callback) {
    action = std::move(callback);
}

void UIPopup::InvokeAction(int result) {
    // Without an action the result is dropped and onInvokedAction isn't raised either.
    if (!action) return;
    // A copy: the callback may well replace itself through SetAction while it runs.
    auto callback = action;
    callback(result);
    onInvokedAction.Raise(this, result);
}

void UIPopup::BackgroundTapped() {
    // Only once the fade-in has ended and before a fade-out begins.
    engine::CanvasGroup* group = contentCanvasGroup.Get();
    if (group && group->blocksRaycasts) InvokeAction(CLOSE);
}

// ---- Show and hide ----

void UIPopup::Show() {
    if (fade_.IsRunning()) StopCoroutine(fade_);
    fade_ = {};
    if (std::exchange(fadingOut_, false)) {
        // Shown again before its fade-out ended: the hide is over as far as its callers go, but the
        // body stays up for the new fade-in (the old routine would have switched it off mid-show).
        if (isActive()) activePopup.Reset();
        // Emptied before the callbacks run, so one that calls Hide adds to a fresh list instead of
        // changing the one being walked.
        auto done = std::exchange(hideDone_, {});
        for (auto& step : done)
            if (step) step();
    }
    Common::FrbsCrashlytics::SetCustomKey("UIPopup", "Show " + gameObject()->Name());
    ++showCount;
    // Set after the interrupted hide's callbacks, so this popup ends up active even if one of them
    // showed another.
    activePopup = this;
    fade_ = StartCoroutine(FadeInCR());
    Refresh();
    OnShow();
    onShow.Raise(this);
}

void UIPopup::Hide(std::function<void()> onDone) {
    Common::FrbsCrashlytics::SetCustomKey("UIPopup", "Hide " + gameObject()->Name());
    // Listeners and OnHide run before the fade starts, while callers waiting for the popup to be
    // gone use onDone.
    onHide.Raise(this);
    OnHide();
    // A fade-in still running would otherwise bring the body back to full view after the fade-out.
    if (fade_.IsRunning()) StopCoroutine(fade_);
    fade_ = {};
    // Callbacks add up: a second Hide during the fade-out restarts the fade, and both callbacks
    // run, in order, when it ends.
    if (onDone) hideDone_.push_back(std::move(onDone));
    fadingOut_ = true;
    fade_ = StartCoroutine(FadeOutCR());
}

engine::Routine UIPopup::FadeInCR() {
    // The popup is moved into place a frame before its body is switched on.
    Place({0, 0});
    co_await engine::NextFrame();
    SetBodyActive(true);
    SetAlpha(0);
    SetContentScale(1);
    const float duration = kFadeSeconds;
    float remaining = duration;
    float a = 0;
    while (true) {
        SetAlpha(a);
        SetContentScale(PopScale(a));
        remaining -= engine::Time::DeltaTime();
        co_await engine::NextFrame();
        if (remaining <= 0) break;
        // The shown share of the fade: with a quarter of the duration remaining, a is 0.75, giving
        // alpha 0.75 and a scale of about 1.021.
        a = 1 - remaining / duration;
    }
    // The loop leaves without drawing a = 1, so the end state is written out here.
    SetAlpha(1);
    SetContentScale(1);
    // Last step, so a fade-in stopped early never opens the input.
    SetContentInput(true);
}

engine::Routine UIPopup::FadeOutCR() {
    // Starts from full view, so hiding during a fade-in first jumps to alpha 1.
    SetAlpha(1);
    SetContentScale(1);
    // Closed before the first faded frame, so a tap during the fade-out can't invoke the action
    // again.
    SetContentInput(false);
    const float duration = kFadeSeconds;
    float remaining = duration;
    float a = 0;
    while (true) {
        SetAlpha(1 - a);
        SetContentScale(PopScale(a));
        remaining -= engine::Time::DeltaTime();
        co_await engine::NextFrame();
        if (remaining <= 0) break;
        a = 1 - remaining / duration;
    }
    EndFadeOut();
}

void UIPopup::EndFadeOut() {
    SetBodyActive(false);
    SetAlpha(0);
    SetContentScale(1);
    Place(hiddenPosition);
    // Another popup shown meanwhile stays the active one.
    if (isActive()) activePopup.Reset();
    // The fade state is cleared before the callbacks run. One that calls Show then finds no fade
    // to interrupt and doesn't stop the routine it is being called from.
    fadingOut_ = false;
    fade_ = {};
    auto done = std::exchange(hideDone_, {});
    for (auto& step : done)
        if (step) step();
}

// ---- Parts ----

void UIPopup::SetAlpha(float alpha) {
    // Like the other part setters, does nothing while its reference is empty, as canvasGroup may
    // be before Start has looked it up.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

void UIPopup::SetContentScale(float scale) {
    if (UIPopupContent* panel = content.Get())
        if (engine::Transform* t = engine::Transform::Of(panel->gameObject()))
            TransformExtensions::SetLocalScale(t, scale);
}

void UIPopup::SetContentInput(bool on) {
    if (engine::CanvasGroup* group = contentCanvasGroup.Get()) group->blocksRaycasts = on;
}

void UIPopup::SetBodyActive(bool active) {
    // The body is the object holding the canvas group, the same one BodyActive tests.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->gameObject()->SetActive(active);
}

void UIPopup::Place(engine::Vector2 position) {
    if (engine::RectTransform* rt = engine::RectTransform::Of(gameObject())) rt->AnchoredPosition(position);
}

bool UIPopup::BodyActive() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    return group && group->gameObject()->ActiveSelf();
}
