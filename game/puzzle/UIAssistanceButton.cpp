/*
 * Switches a hint button between price and "free", and between usable and dimmed, and gives press
 * feedback through its opacity. The canvas group's interactable flag is the shared state:
 * Interactable sets it, and Show and the pointer handlers read it to choose the alpha. Show
 * decides which label is active, Interactable only whether the labels are enabled, so the two can
 * be called in either order.
 */
#include "puzzle/UIAssistanceButton.h"

#include "foundation/text/Localisation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UIAssistanceButton::Awake() {
    // the German word for free is long
    if (engine::Text* t = freeText.Get(); t && Localisation::IsLanguageGerman()) t->fontSize = 30;
}

void UIAssistanceButton::Start() {
    // the scene's references are in place by now, however the button was made
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(this, [this] { OnButtonClick(); });
}

void UIAssistanceButton::Show(bool free) {
    gameObject()->SetActive(true);
    // Showing the button doesn't make it usable: one that was turned off earlier comes back at
    // 0.25.
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->alpha = IsInteractable() ? 1.0f : 0.25f;
    if (engine::GameObject* o = coinImage.Get()) o->SetActive(!free);
    if (engine::Text* t = coinText.Get()) t->gameObject()->SetActive(!free);
    if (engine::Text* t = freeText.Get()) t->gameObject()->SetActive(free);
}

void UIAssistanceButton::Hide() {
    gameObject()->SetActive(false);
}

void UIAssistanceButton::Interactable(bool value) {
    if (engine::CanvasGroup* g = canvasGroup.Get()) {
        g->interactable = value;
        g->alpha = value ? 1.0f : 0.25f;
    }
    // Both labels are enabled or disabled together; the one Show deactivated stays out of sight
    // either way.
    if (engine::Text* t = coinText.Get()) t->Enabled(value);
    if (engine::Text* t = freeText.Get()) t->Enabled(value);
    if (engine::GameObject* o = highlight.Get()) o->SetActive(value);
}

bool UIAssistanceButton::IsInteractable() const {
    const engine::CanvasGroup* g = canvasGroup.Get();
    // A button without a canvas group counts as interactable.
    return !g || g->interactable;
}

bool UIAssistanceButton::IsVisible() const {
    // Also false when a parent is inactive, even if this object itself is on.
    return gameObject()->ActiveInHierarchy();
}

void UIAssistanceButton::BlocksRaycasts(bool value) {
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->blocksRaycasts = value;
}

void UIAssistanceButton::Highlight() {
    ++highlightCount;
    // Four Yoyo loops make two full pulses and end at the starting scale; the count must stay even
    // for that.
    if (auto* rt = engine::RectTransform::Of(gameObject()))
        engine::Tweens::Scale(rt, 1.08f, 0.25f).SetLoops(4, engine::LoopType::Yoyo);
}

void UIAssistanceButton::OnPointerDown(engine::PointerEventData&) {
    // A button that is off keeps its 0.25; without the check a press would brighten it to 0.75.
    if (engine::CanvasGroup* g = canvasGroup.Get(); g && g->interactable) g->alpha = 0.75f;
}

void UIAssistanceButton::OnPointerUp(engine::PointerEventData&) {
    // Checked again on release, because the button may have been turned off while held and must
    // then stay dimmed.
    if (engine::CanvasGroup* g = canvasGroup.Get(); g && g->interactable) g->alpha = 1.0f;
}
