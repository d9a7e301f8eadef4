#pragma once
// 2D affine transform (rotation about z, scale, translation): the UI's world matrices. The z of positions
// passes through untouched, since the UI is drawn flat.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cmath>

namespace engine {

struct Affine2D {
    // | a c tx |
    // | b d ty |
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D TRS(Vector2 translation, float rotationDegrees, Vector2 scale) {
        Affine2D m;
        if (rotationDegrees == 0.0f) {
            m.a = scale.x;
            m.d = scale.y;
        } else {
            float r = rotationDegrees * Mathf::Deg2Rad;
            float cs = std::cos(r), sn = std::sin(r);
            m.a = cs * scale.x;
            m.b = sn * scale.x;
            m.c = -sn * scale.y;
            m.d = cs * scale.y;
        }
        m.tx = translation.x;
        m.ty = translation.y;
        return m;
    }

    Affine2D operator*(const Affine2D& o) const {
        Affine2D m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        return m;
    }

    Vector2 MultiplyPoint(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 MultiplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    float Determinant() const { return a * d - b * c; }
    // Inverse; a degenerate matrix (zero scale) inverts to one that maps everything to the origin.
    Affine2D Inverse() const {
        Affine2D m;
        float det = Determinant();
        if (det == 0.0f) {
            m.a = m.d = 0.0f;
            return m;
        }
        float inv = 1.0f / det;
        m.a = d * inv;
        m.b = -b * inv;
        m.c = -c * inv;
        m.d = a * inv;
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        return m;
    }

    // Rotation of the x axis, in degrees.
    float RotationDegrees() const { return std::atan2(b, a) * Mathf::Rad2Deg; }
    // Per-axis scale without rotation (a mirrored x shows as a negative x scale).
    Vector2 LossyScale() const {
        float sx = std::sqrt(a * a + b * b);
        float sy = Determinant() / (sx == 0.0f ? 1.0f : sx);
        return {sx, sy};
    }
};

} // namespace engine
