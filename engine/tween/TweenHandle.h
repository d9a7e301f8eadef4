#pragma once
// Handle of a single tween (see TweenHandleBase for the options).
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandleBase.h"

namespace engine {

class TweenHandle : public TweenHandleBase<TweenHandle> {
public:
    using TweenHandleBase::TweenHandleBase;

    // Makes this a from-tween: the target jumps to `value` now and tweens back to where it was.
    // With SetRelative first, `value` is an offset from the current value.
    TweenHandle& From(const TweenValue& value);
    TweenHandle& From(float value) { return From(TweenValue{value, 0, 0, 0}); }
    TweenHandle& From(Vector2 v) { return From(TweenValue{v.x, v.y, 0, 0}); }
    TweenHandle& From(Vector3 v) { return From(TweenValue{v.x, v.y, v.z, 0}); }
    TweenHandle& From(Color c) { return From(TweenValue{c.r, c.g, c.b, c.a}); }

    // Kills the tween; with complete, it first jumps to its end and runs its completion callback.
    void Kill(bool complete = false);
    // Jumps to the end, runs the completion callback, ends.
    void Complete() { Kill(true); }
};

} // namespace engine
