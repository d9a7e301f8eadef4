/*
 * Holds an on/off state and shows it through the graphic's alpha; clicks, setters and waking all
 * end in Set, which raises the event last, so listeners see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    Set(isOn_, false);
}

void Toggle::IsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    bool changed = isOn_ != value;
    isOn_ = value;
    // Done even without a change, since Awake passes the stored value to bring the graphic in
    // line.
    if (Graphic* g = graphic.Get()) g->tint.a = isOn_ ? 1.0f : 0.0f;
    if (changed && notify) onValueChanged.Raise(isOn_);
}

void Toggle::Click() {
    RefreshGroups();
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    IsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    Click();
}

} // namespace engine
