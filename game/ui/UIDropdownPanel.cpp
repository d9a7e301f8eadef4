/*
 * Runs the panel as coroutines over paired tweens, scaling the panel and fading its group. The
 * touch box's active flag also records whether the panel is meant to be open: ShowCR sets it
 * first, HideCR clears it first and reads it again after the fold. KillTweens runs before either
 * direction starts its tweens, so the two don't drive the same values at once.
 */
#include "ui/UIDropdownPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

bool UIDropdownPanel::IsVisible() const {
    engine::CanvasGroup* group = canvasGroup.Get();
    return group && group->gameObject()->ActiveInHierarchy();
}

void UIDropdownPanel::Show() {
    StartCoroutine(ShowCR());
}

void UIDropdownPanel::Hide() {
    StartCoroutine(HideCR());
}

void UIDropdownPanel::Awake() {
    if (TouchBox* box = touchBox.Get())
        box->onTouchEnded.Subscribe(this, [this](const TouchBox::TouchData& d) { OnTouchEnded(d); });
}

void UIDropdownPanel::Start() {
    StartCoroutine(StartCR());
}

void UIDropdownPanel::OnTouchEnded(const TouchBox::TouchData&) {
    StartCoroutine(HideCR());
}

void UIDropdownPanel::SetTouchBoxActive(bool active) {
    if (TouchBox* box = touchBox.Get()) box->gameObject()->SetActive(active);
}

void UIDropdownPanel::KillTweens() {
    engine::TweenService* tweens = engine::TweenService::Instance();
    // Tweens are killed by target address, so these must be the same pointers the tweens were
    // started on.
    if (engine::Transform* p = panel.Get()) tweens->Kill(static_cast<const void*>(p), false);
    if (engine::CanvasGroup* group = canvasGroup.Get()) tweens->Kill(static_cast<const void*>(group), false);
}

engine::Routine UIDropdownPanel::StartCR() {
    // The panel starts closed, whatever state the scene was saved in.
    SetTouchBoxActive(false);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->gameObject()->SetActive(false);
    co_await engine::NextFrame();
}

engine::Routine UIDropdownPanel::ShowCR() {
    SetTouchBoxActive(true);
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) co_return;
    group->gameObject()->SetActive(true);
    KillTweens();
    // The body sits where the button is; the panel unfolds downwards from there.
    if (engine::RectTransform* button = dropdownButton.Get()) {
        engine::RectTransform* body = engine::RectTransform::Of(group->gameObject());
        if (body) {
            engine::Vector3 at = button->Position();
            // Takes x and y from the button but keeps its own depth.
            body->Position({at.x, at.y, body->Position().z});
        }
    }
    if (engine::Transform* p = panel.Get()) {
        // Each show unfolds from 0, even when it interrupts a half-finished fold.
        p->LocalScaleY(0);
        engine::Tweens::ScaleY(p, 1, Duration);
    }
    group->alpha = 0;
    engine::Tweens::Fade(group, 1, Duration);
    co_await engine::NextFrame();
}

engine::Routine UIDropdownPanel::HideCR() {
    SetTouchBoxActive(false);
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group || !group->gameObject()->ActiveSelf()) co_return;
    KillTweens();
    if (engine::Transform* p = panel.Get()) engine::Tweens::ScaleY(p, 0, Duration);
    engine::Tweens::Fade(group, 0, Duration);
    // Both references are read again after this wait, because the objects may be gone or a show
    // may have begun by then.
    co_await engine::WaitForSeconds(Duration);
    // A show during the fold keeps the panel open.
    if (engine::CanvasGroup* g = canvasGroup.Get();
        g && !(touchBox.Get() && touchBox.Get()->gameObject()->ActiveSelf()))
        g->gameObject()->SetActive(false);
}
