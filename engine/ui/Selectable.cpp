/*
 * Combines four flags (own switch, groups above, pointer held, pointer inside) into one visual
 * state and writes its colour to the target graphic's tint. Pointer events and the enabling calls
 * change the flags; CurrentSelectionState derives the state from them and ApplyState paints it.
 * The state itself isn't stored, so a change of flags shows only once ApplyState runs.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIPart.h"

namespace engine {

void Selectable::Awake() {
    UIPart<Selectable>::Register(this, &UIParts::selectable);
    // A graphic set beforehand is kept; otherwise the one on the same object is used.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::RemapReferences(const CloneMap& map) {
    map.Remap(targetGraphic);
}

void Selectable::OnDestroy() {
    UIPart<Selectable>::Unregister(this, &UIParts::selectable);
}

void Selectable::OnEnable() {
    RefreshGroups();
    ApplyState();
}

void Selectable::OnDisable() {
    // Forgets the pointer, so the widget doesn't come back looking pressed or highlighted when
    // enabled again.
    pointerDown_ = pointerInside_ = false;
    ApplyState();
}

void Selectable::Interactable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Dropping the press means that switching the flag back on while the pointer is still held
    // doesn't bring the pressed look back.
    if (!value) pointerDown_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && groupsAllow_;
}

void Selectable::GroupsAllowInteraction(bool allowed) {
    if (groupsAllow_ == allowed) return;
    groupsAllow_ = allowed;
    ApplyState();
}

// Updates the flag without repainting, so OnEnable calls it before ApplyState.
void Selectable::RefreshGroups() {
    groupsAllow_ = gameObject() ? CanvasGroup::InheritedInteractable(gameObject()) : true;
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // The order sets the priority: disabled hides a press, and a press hides the highlight.
    // Sliding off while holding shows Normal, and sliding back shows Pressed again, because
    // pointerDown_ stays set until release.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    engine::Color c = colors.normalColor;
    switch (CurrentSelectionState()) {
    case SelectionState::Normal:
        c = colors.normalColor;
        break;
    case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
    case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
    }
    g->tint = c * colors.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData&) {
    RefreshGroups(); // a group may have changed since the last frame's refresh
    if (!IsInteractable()) return;
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Tracked even while not interactable, so the highlight is right as soon as presses are
    // allowed again.
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

} // namespace engine
