#pragma once
// A grid cell that takes taps: a place of the answer row or a slot of the fragment grid.
#include "puzzle/SHGridElement.h"

#include <functional>

namespace engine {
class Button;
}

class SHGridElementWithButton : public SHGridElement {
public:
    engine::Ref<engine::Button> button;
    template <class V> void Fields(V& v) {
        SHGridElement::Fields(v);
        v("button", button);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void SetInteractable(bool interactable);
    bool Interactable() const;
    void AddListener(std::function<void()> action);
};
