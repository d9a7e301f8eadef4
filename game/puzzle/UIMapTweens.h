#pragma once
// The shapes the map's views animate with: a flip (scale to 0 and back, the picture swapped at the
// turn), a pop (scale up a quarter and back) and the endless pulse of the puzzle to play next.
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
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

// Darkens the picture to half and back, endlessly; started only when `pulse` runs none.
inline void Pulse(engine::Graphic* g, engine::TweenHandle& pulse) {
    if (pulse.IsActive() || !g) return;
    pulse = engine::Tweens::ColorTo(g, {0.5f, 0.5f, 0.5f, 1.0f}, 0.6f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::Linear);
}

inline void KillPulse(engine::TweenHandle& pulse) {
    if (pulse.IsActive()) pulse.Kill();
    pulse = {};
}

} // namespace UIMapTweens
