#pragma once
// Clips the graphics below it to its rect, for drawing and for touches (a scroll view's viewport).
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
public:
    template <class V> void Fields(V&) {}
    void Awake() override;
    void OnDestroy() override;
};

} // namespace engine
