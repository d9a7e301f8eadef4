/*
 * Runs a popup's life as coroutines: Start finds the parts and switches the body off a frame
 * later, Show fades it in at the centre, and Hide fades it out and puts it back where it was laid
 * out. The alpha belongs to the body's canvas group, while the scale and the taps belong to the
 * content below it. Each setter looks its reference up again and does nothing if it is empty.
 */
#include "devtools/testscenes/PopupBug.h"

#include "ui/UIPopupContent.h"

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
// Half a sine wave: scale 1 at f = 0, 1.03 at f = 0.5 and 1 again at f = 1, so the pop ends at the
// size it began with.
float PopScale(float f) {
    return 1.0f + 0.03f * std::sin(engine::Mathf::PI * f);
}
} // namespace

void PopupBug::Awake() {
    engine::GameObject* self = gameObject();
    if (!self->GetComponent<engine::Canvas>()) self->AddComponent<engine::Canvas>();
    if (!self->GetComponent<engine::GraphicRaycaster>()) self->AddComponent<engine::GraphicRaycaster>();
    // Read here, before ShowCR moves the object to the origin; HideCR needs the laid-out position
    // to return to.
    if (engine::RectTransform* rt = engine::RectTransform::Of(self)) hiddenPosition = rt->AnchoredPosition();
}

void PopupBug::Start() {
    engine::GameObject* self = gameObject();
    canvasGroup = self->GetComponentInChildren<engine::CanvasGroup>(true, false);
    content = self->GetComponentInChildren<UIPopupContent>(true, false);
    if (UIPopupContent* panel = content.Get()) {
        // A second group on one object wouldn't count, so one laid out there is taken over.
        engine::CanvasGroup* group = panel->GetComponent<engine::CanvasGroup>();
        if (!group) group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
        // The content takes no taps until ShowCR has finished its fade.
        group->blocksRaycasts = false;
        contentCanvasGroup = group;
    }
    StartCoroutine(DeactivateCR());
}

engine::Routine PopupBug::DeactivateCR() {
    co_await engine::NextFrame();
    SetBodyActive(false);
}

void PopupBug::Show() {
    StartCoroutine(ShowCR());
}

void PopupBug::Hide(std::function<void()> onDone) {
    StartCoroutine(HideCR(std::move(onDone)));
}

engine::Routine PopupBug::ShowCR() {
    Place({0, 0});
    SetBodyActive(true);
    // Alpha and scale are set before the first wait, so the newly active body isn't drawn at its
    // old alpha for a frame.
    SetAlpha(0);
    SetContentScale(1);
    // With frames of 0.08 s, f takes the values 0, 0.4 and 0.8, and the loop ends at 0.24 s. f
    // never reaches 1, which is why the end values are set after the loop.
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += engine::Time::DeltaTime()) {
        float f = elapsed / kFadeSeconds;
        SetAlpha(f);
        SetContentScale(PopScale(f));
        co_await engine::NextFrame();
    }
    SetAlpha(1);
    SetContentScale(1);
    SetContentInput(true);
}

engine::Routine PopupBug::HideCR(std::function<void()> onDone) {
    SetAlpha(1);
    SetContentScale(1);
    // Taps go off before the fade starts, so a vanishing popup can't be pressed.
    SetContentInput(false);
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += engine::Time::DeltaTime()) {
        float f = elapsed / kFadeSeconds;
        SetAlpha(1 - f);
        SetContentScale(PopScale(f));
        co_await engine::NextFrame();
    }
    SetBodyActive(false);
    SetAlpha(0);
    SetContentScale(1);
    Place(hiddenPosition);
    // Called last, so the callback finds the body inactive and back in its hidden place.
    if (onDone) onDone();
}

void PopupBug::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

void PopupBug::SetContentScale(float scale) {
    if (UIPopupContent* panel = content.Get())
        if (engine::Transform* t = engine::Transform::Of(panel->gameObject()))
            t->LocalScale({scale, scale, 1});
}

void PopupBug::SetContentInput(bool on) {
    if (engine::CanvasGroup* group = contentCanvasGroup.Get()) group->blocksRaycasts = on;
}

void PopupBug::SetBodyActive(bool active) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->gameObject()->SetActive(active);
}

void PopupBug::Place(engine::Vector2 position) {
    if (engine::RectTransform* rt = engine::RectTransform::Of(gameObject())) rt->AnchoredPosition(position);
}
