#pragma once
// The two shapes the map's views animate with: a flip (scale to 0 and back, the picture swapped at the
// turn) and a pop (scale up a quarter and back).
#include "engine/tween/Tweens.h"
#include "engine/ui/Transform.h"

namespace UIMapTweens {

inline constexpr float FlipHalf = 0.25f;

inline void Flip(engine::Transform* t) {
    if (!t) return;
    engine::Tweens::Scale(t, 0.0f, FlipHalf).SetLoops(2, engine::LoopType::Yoyo);
}

inline void Pop(engine::Transform* t) {
    if (!t) return;
    engine::Tweens::Scale(t, 1.25f, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
}

} // namespace UIMapTweens
