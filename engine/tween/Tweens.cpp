/*
 * Builds tweens for transforms, rects, canvas groups and graphics out of small getter and setter
 * lambdas. The property tweens go through Bound, which wraps the lambdas around a Ref to the
 * target, hands them to TweenService and tags the tween with that target. Values travel as
 * four-float TweenValues: V packs a property into the leading channels and the setter unpacks the
 * same ones, so the channel count passed last has to match both. To skips Bound and passes the
 * caller's functions straight to the service.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

TweenValue V(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}
TweenValue V(Vector2 v) {
    return {v.x, v.y, 0, 0};
}
// A single float rides in channel 0, so one-axis setters read v[0] whichever axis they drive:
// MoveY puts v[0] into y.
TweenValue V(float f) {
    return {f, 0, 0, 0};
}
TweenValue V(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// A tween of `target` through getter and setter that never touch the target once it is gone.
template <typename T, typename Get, typename Set>
TweenHandle Bound(T* target, Get get, Set set, TweenValue end, float duration, int channels) {
    // A null target gives a default handle and never reaches the service; calls chained by the
    // factories, such as SetRelative in MoveBy, then run on that empty handle.
    if (!target) return {};
    // The lambdas copy this Ref rather than the raw pointer because the service keeps them for the
    // tween's life, which can outlast the object.
    Ref<T> ref(target);
    return TweenService::Instance()
        ->To(
            [ref, get]() {
                T* t = ref.Get();
                return t ? get(*t) : TweenValue{};
            },
            [ref, set](const TweenValue& v) {
                if (T* t = ref.Get()) set(*t, v);
            },
            end, duration, channels)
        .SetTarget(target, [ref] { return static_cast<bool>(ref); });
}

} // namespace

TweenHandle Tweens::Move(Transform* t, Vector3 to, float d) {
    return Bound(
        t, [](Transform& x) { return V(x.Position()); },
        [](Transform& x, const TweenValue& v) {
            x.Position({v[0], v[1], v[2]});
        },
        V(to), d, 3);
}

TweenHandle Tweens::MoveX(Transform* t, float to, float d) {
    return Bound(
        t, [](Transform& x) { return V(x.Position().x); },
        [](Transform& x, const TweenValue& v) {
            // The other axes are read afresh at each step instead of being captured, so a MoveY
            // running on the same transform keeps its own progress.
            Vector3 p = x.Position();
            x.Position({v[0], p.y, p.z});
        },
        V(to), d, 1);
}

TweenHandle Tweens::MoveY(Transform* t, float to, float d) {
    return Bound(
        t, [](Transform& x) { return V(x.Position().y); },
        [](Transform& x, const TweenValue& v) {
            Vector3 p = x.Position();
            x.Position({p.x, v[0], p.z});
        },
        V(to), d, 1);
}

TweenHandle Tweens::LocalMove(Transform* t, Vector3 to, float d) {
    return Bound(
        t, [](Transform& x) { return V(x.LocalPosition()); },
        [](Transform& x, const TweenValue& v) {
            x.LocalPosition({v[0], v[1], v[2]});
        },
        V(to), d, 3);
}

TweenHandle Tweens::LocalMoveY(Transform* t, float to, float d) {
    return Bound(
        t, [](Transform& x) { return V(x.LocalPosition().y); },
        [](Transform& x, const TweenValue& v) {
            Vector3 p = x.LocalPosition();
            x.LocalPosition({p.x, v[0], p.z});
        },
        V(to), d, 1);
}

// Hands the offset to Move as its end value and marks the tween relative: by {10, 0, 0} from x = 5
// ends at x = 15, in world space.
TweenHandle Tweens::MoveBy(Transform* t, Vector3 by, float d) {
    return Move(t, by, d).SetRelative(true);
}

TweenHandle Tweens::AnchorPos(RectTransform* t, Vector2 to, float d) {
    return Bound(
        t, [](RectTransform& x) { return V(x.AnchoredPosition()); },
        [](RectTransform& x, const TweenValue& v) {
            x.AnchoredPosition({v[0], v[1]});
        },
        V(to), d, 2);
}

TweenHandle Tweens::Scale(Transform* t, float to, float d) {
    return Scale(t, Vector3{to, to, to}, d);
}

TweenHandle Tweens::Scale(Transform* t, Vector3 to, float d) {
    return Bound(
        t, [](Transform& x) { return V(x.LocalScale()); },
        [](Transform& x, const TweenValue& v) {
            x.LocalScale({v[0], v[1], v[2]});
        },
        V(to), d, 3);
}

TweenHandle Tweens::ScaleX(Transform* t, float to, float d) {
    return Bound(
        t, [](Transform& x) { return V(x.LocalScale().x); },
        [](Transform& x, const TweenValue& v) { x.LocalScaleX(v[0]); }, V(to), d, 1);
}

TweenHandle Tweens::ScaleY(Transform* t, float to, float d) {
    return Bound(
        t, [](Transform& x) { return V(x.LocalScale().y); },
        [](Transform& x, const TweenValue& v) { x.LocalScaleY(v[0]); }, V(to), d, 1);
}

// The angle is a plain float channel and nothing here wraps it, so going from 350 to 10 covers 340
// degrees downwards, not 20 upwards.
TweenHandle Tweens::RotateZ(Transform* t, float to, float d) {
    return Bound(
        t, [](Transform& x) { return V(x.LocalEulerAngles().z); },
        [](Transform& x, const TweenValue& v) { x.LocalRotationZ(v[0]); }, V(to), d, 1);
}

TweenHandle Tweens::Size(RectTransform* t, Vector2 to, float d) {
    return Bound(
        t, [](RectTransform& x) { return V(x.SizeDelta()); },
        [](RectTransform& x, const TweenValue& v) {
            x.SizeDelta({v[0], v[1]});
        },
        V(to), d, 2);
}

TweenHandle Tweens::Fade(CanvasGroup* g, float to, float d) {
    return Bound(
        g, [](CanvasGroup& x) { return V(x.alpha); },
        [](CanvasGroup& x, const TweenValue& v) { x.alpha = v[0]; }, V(to), d, 1);
}

// Writes only this graphic's alpha, so its r, g and b stay free for others and its children keep
// their own; the CanvasGroup overload dims a whole subtree.
TweenHandle Tweens::Fade(Graphic* g, float to, float d) {
    return Bound(
        g, [](Graphic& x) { return V(x.color.a); }, [](Graphic& x, const TweenValue& v) { x.color.a = v[0]; },
        V(to), d, 1);
}

// Drives alpha as well as r, g and b, so with a Fade on the same graphic the setter that runs last
// decides the alpha.
TweenHandle Tweens::ColorTo(Graphic* g, engine::Color to, float d) {
    return Bound(
        g, [](Graphic& x) { return V(x.color); },
        [](Graphic& x, const TweenValue& v) {
            x.color = {v[0], v[1], v[2], v[3]};
        },
        V(to), d, 4);
}

// There is no Ref guard here: whatever the two functions capture must stay valid until the tween
// ends.
TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float d) {
    return TweenService::Instance()->To(std::move(getter), std::move(setter), to, d);
}

} // namespace engine
