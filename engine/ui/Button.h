#pragma once
// A button: a click (up over the object that took the down) raises onClick while it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    // Listeners are not cloned with the button: a pooled item wires its own in its wake step.
    Event<> onClick;

    Button() = default;
    Button(const Button& o) : Selectable(o) {}

    // Presses the button from code or a test: raises onClick when active and interactable.
    void Click();

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace engine
