#include "puzzle/SHGridElementWithButton.h"

#include "engine/ui/Button.h"

void SHGridElementWithButton::RemapReferences(const engine::CloneMap& map) {
    SHGridElement::RemapReferences(map);
    map.Remap(button);
}

void SHGridElementWithButton::SetInteractable(bool interactable) {
    if (engine::Button* b = button.Get()) b->Interactable(interactable);
}

bool SHGridElementWithButton::Interactable() const {
    const engine::Button* b = button.Get();
    return b && b->Interactable();
}

void SHGridElementWithButton::AddListener(std::function<void()> action) {
    // The button lives and dies with this element, so the subscription needs no undoing.
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(std::move(action));
}
