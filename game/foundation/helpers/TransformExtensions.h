/*
 * The one-axis setters read the whole vector from the transform, let With replace one component in
 * a copy, and write the vector back; the shifts do the same through Offset. Nothing is kept
 * between calls. The transform must not be null.
 */
#pragma once
// Set or shift one axis of a transform's position, rotation or scale and keep the others.
#include "engine/ui/Transform.h"

class TransformExtensions {
public:
    static void SetPositionX(engine::Transform* t, float x) { t->Position(With(t->Position(), 0, x)); }
    static void SetPositionY(engine::Transform* t, float y) { t->Position(With(t->Position(), 1, y)); }
    static void SetPositionZ(engine::Transform* t, float z) { t->Position(With(t->Position(), 2, z)); }

    static void SetLocalPositionX(engine::Transform* t, float x) {
        t->LocalPosition(With(t->LocalPosition(), 0, x));
    }
    static void SetLocalPositionY(engine::Transform* t, float y) {
        t->LocalPosition(With(t->LocalPosition(), 1, y));
    }
    static void SetLocalPositionZ(engine::Transform* t, float z) {
        t->LocalPosition(With(t->LocalPosition(), 2, z));
    }

    // Shifts add to the current value, so repeated calls accumulate: from x = 3, two calls with dx
    // = 2 end at 7.
    static void OffsetLocalPositionX(engine::Transform* t, float dx) { Offset(t, 0, dx); }
    static void OffsetLocalPositionY(engine::Transform* t, float dy) { Offset(t, 1, dy); }
    static void OffsetLocalPositionZ(engine::Transform* t, float dz) { Offset(t, 2, dz); }

    static void SetLocalEulerAnglesX(engine::Transform* t, float d) {
        t->LocalEulerAngles(With(t->LocalEulerAngles(), 0, d));
    }
    static void SetLocalEulerAnglesY(engine::Transform* t, float d) {
        t->LocalEulerAngles(With(t->LocalEulerAngles(), 1, d));
    }
    static void SetLocalEulerAnglesZ(engine::Transform* t, float d) {
        t->LocalEulerAngles(With(t->LocalEulerAngles(), 2, d));
    }

    // Overwrites all three axes, so no read is needed first.
    static void SetLocalScale(engine::Transform* t, float s) { t->LocalScale({s, s, s}); }
    static void SetLocalScaleX(engine::Transform* t, float x) { t->LocalScale(With(t->LocalScale(), 0, x)); }
    static void SetLocalScaleY(engine::Transform* t, float y) { t->LocalScale(With(t->LocalScale(), 1, y)); }
    static void SetLocalScaleZ(engine::Transform* t, float z) { t->LocalScale(With(t->LocalScale(), 2, z)); }

private:
    // The vector is passed by value, so the transform changes only when the caller writes the
    // result back. Axis 0 is x, 1 is y and any other number means z: {1, 2, 3} with axis 1 and
    // value 9 gives {1, 9, 3}.
    static engine::Vector3 With(engine::Vector3 v, int axis, float value) {
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
        return v;
    }
    static void Offset(engine::Transform* t, int axis, float delta) {
        engine::Vector3 p = t->LocalPosition();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) += delta;
        t->LocalPosition(p);
    }
};
