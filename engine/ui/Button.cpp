/*
 * Raises onClick for pointer and code clicks alike, after refreshing the groups' state.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    RefreshGroups();
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

} // namespace engine
