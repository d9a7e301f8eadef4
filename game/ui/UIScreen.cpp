/*
 * Shows and hides a screen by switching its body on or off and placing it at the origin or at
 * hiddenPosition, at once or with a slide. Show and Hide first stop any slide under way, so one
 * coroutine at a time moves the screen. The canvas group's object is the body; this component's
 * own object stays active and runs the slides.
 */
#include "ui/UIScreen.h"

#include "telemetry/FrbsCrashlytics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace {
// Share of the slide covered per second: 0.25 s end to end.
constexpr float kSlideSpeed = 4.0f;
// Seconds each slide waits before it moves, so an animated show or hide takes about 0.5 s in all.
constexpr float kSlideDelay = 0.25f;
} // namespace

bool UIScreen::visible() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    return group && group->gameObject()->ActiveInHierarchy();
}

void UIScreen::Awake() {
    BaseSceneComponent::Awake();
    // Each screen is its own canvas, so redrawing one doesn't touch the others.
    engine::GameObject* self = gameObject();
    if (!self->GetComponent<engine::Canvas>()) self->AddComponent<engine::Canvas>();
    if (!self->GetComponent<engine::GraphicRaycaster>()) self->AddComponent<engine::GraphicRaycaster>();
    // The position laid out in the scene is where the screen hides; it is read before the screen
    // moves to the origin, or it would be lost.
    if (engine::RectTransform* rt = rectTransform()) {
        hiddenPosition = rt->AnchoredPosition();
        rt->AnchoredPosition({0, 0});
    }
}

void UIScreen::Start() {
    BaseSceneComponent::Start();
    canvasGroup = gameObject()->GetComponentInChildren<engine::CanvasGroup>(true, false);
}

void UIScreen::Show(bool animate) {
    Common::FrbsCrashlytics::SetCustomKey("UIScreen.Show",
                                          gameObject()->Name() + " (" + (animate ? "True" : "False") + ")");
    ++showCount;
    // A show while the hide still slides would otherwise end with the hide switching the body off.
    StopSlide();
    if (animate) {
        slide_ = StartCoroutine(ShowCR());
    } else {
        SetBodyActive(true);
        Place({0, 0});
        SetInput(true);
    }
    // Raised for an animated show too, while the slide is still to finish; OnShowCRCompleted marks
    // its end.
    onShowScreen.Raise(this, animate);
}

void UIScreen::Hide(bool animate) {
    ++hideCount;
    StopSlide();
    if (animate) {
        slide_ = StartCoroutine(HideCR());
    } else {
        Place(hiddenPosition);
        SetBodyActive(false);
        SetInput(true);
    }
    onHideScreen.Raise(this, animate);
}

void UIScreen::BlocksRaycasts(bool blocks) {
    // Ignored while the body is off, so a hidden screen keeps the input state its hide left.
    if (visible()) SetInput(blocks);
}

engine::RectTransform* UIScreen::rectTransform() const {
    return engine::RectTransform::Of(gameObject());
}

// ---- Slides ----

engine::Routine UIScreen::ShowCR() {
    isShowing = true;
    Place(hiddenPosition);
    SetBodyActive(true);
    co_await engine::WaitForSeconds(kSlideDelay);
    float t = 0;
    do {
        // The first pass places at t = 0. At 60 frames a second t grows by about 0.067 a frame, so
        // the slide takes about 15 frames.
        Place(engine::Vector2::Lerp(hiddenPosition, {0, 0}, engine::Mathf::Clamp01(t)));
        co_await engine::NextFrame();
        t += kSlideSpeed * engine::Time::DeltaTime();
    } while (t < 1);
    // The loop ends without placing the screen at t = 1, so the exact end position is set here.
    Place({0, 0});
    SetInput(true);
    isShowing = false;
    OnShowCRCompleted();
}

engine::Routine UIScreen::HideCR() {
    isHiding = true;
    Place({0, 0});
    // Input goes off before the delay, so a screen about to leave takes no more taps.
    SetInput(false);
    co_await engine::WaitForSeconds(kSlideDelay);
    float t = 1;
    do {
        Place(engine::Vector2::Lerp({0, 0}, hiddenPosition, engine::Mathf::Clamp01(1 - t)));
        co_await engine::NextFrame();
        t -= kSlideSpeed * engine::Time::DeltaTime();
    } while (t > 0);
    // The body goes off before the final placement, and the flag is cleared before the completion
    // hook, which therefore finds the hide finished.
    SetBodyActive(false);
    Place(hiddenPosition);
    isHiding = false;
    // The input stays off until the next show turns it on.
    OnHideCRCompleted();
}

// A stopped coroutine never reaches its last lines, so the flags are cleared here, and the
// completion hook of an interrupted slide doesn't run.
void UIScreen::StopSlide() {
    if (slide_.IsRunning()) StopCoroutine(slide_);
    slide_ = {};
    isShowing = false;
    isHiding = false;
}

void UIScreen::Place(engine::Vector2 position) {
    if (engine::RectTransform* rt = rectTransform()) rt->AnchoredPosition(position);
}

void UIScreen::SetBodyActive(bool active) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->gameObject()->SetActive(active);
}

void UIScreen::SetInput(bool on) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = on;
}
