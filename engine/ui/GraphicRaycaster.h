#pragma once
// Makes a canvas' graphics hittable. Every canvas that takes touches carries one; a nested canvas needs
// its own (its graphics belong to it, not to the canvas above), so nested canvases are raycast groups.
#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Component {
public:
    template <class V> void Fields(V&) {}
    void Awake() override;
    void OnDestroy() override;
};

} // namespace engine
