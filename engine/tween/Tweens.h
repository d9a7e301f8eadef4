#pragma once
// Ready-made tweens of UI objects. Each is bound to its target: it dies with the target and
// TweenService::Kill(target) ends it (the target is the transform, graphic or canvas group passed in).
//   Tweens::Scale(rt, 1.25f, 0.5f).SetLoops(2, LoopType::Yoyo);
//   Tweens::Fade(group, 1.0f, 0.25f).SetEase(Ease::Linear);
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace engine {

class Transform;
class RectTransform;
class Graphic;
class CanvasGroup;

class Tweens {
public:
    // World position.
    static TweenHandle Move(Transform* t, Vector3 to, float duration);
    static TweenHandle MoveX(Transform* t, float to, float duration);
    static TweenHandle MoveY(Transform* t, float to, float duration);
    static TweenHandle LocalMove(Transform* t, Vector3 to, float duration);
    static TweenHandle LocalMoveY(Transform* t, float to, float duration);
    // Moves by an offset from wherever the target is when the tween starts.
    static TweenHandle MoveBy(Transform* t, Vector3 by, float duration);
    static TweenHandle AnchorPos(RectTransform* t, Vector2 to, float duration);
    static TweenHandle Scale(Transform* t, float to, float duration);
    static TweenHandle Scale(Transform* t, Vector3 to, float duration);
    static TweenHandle ScaleX(Transform* t, float to, float duration);
    static TweenHandle ScaleY(Transform* t, float to, float duration);
    static TweenHandle RotateZ(Transform* t, float toDegrees, float duration);
    // sizeDelta of a rect.
    static TweenHandle Size(RectTransform* t, Vector2 to, float duration);
    static TweenHandle Fade(CanvasGroup* g, float to, float duration);
    static TweenHandle Fade(Graphic* g, float to, float duration);
    static TweenHandle ColorTo(Graphic* g, engine::Color to, float duration);
    // Any float through a getter and a setter (no target: set one with SetTarget to kill it by target).
    static TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float to,
                          float duration);
};

} // namespace engine
