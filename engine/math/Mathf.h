/*
 * Provides stateless float helpers; SmoothDamp alone carries something from call to call, through
 * the velocity its caller keeps.
 */
#pragma once
// Small float helpers shared by the UI, tweens and animator.
#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

// A NaN fails both comparisons and comes back as NaN.
constexpr float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// t is held to 0..1, unlike in LerpUnclamped: from 10 to 20 at 1.5 this gives 20, the other 25.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Equal ends give 0 instead of dividing by zero. The ends may run downwards: from 10 to 0, the
// value 2.5 gives 0.75.
constexpr float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
// The tolerance grows with the larger magnitude but never drops below 1e-6: around 1000 it is
// about 0.001.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

// Critically damped spring toward target; the scroll view's elastic ends use it.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = INFINITY) {
    // Keeps the division for omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // With the distance capped, the spring aims at a nearer point; original keeps the real goal
    // for the overshoot test below.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // The two sides agree once the step has passed the goal: from 0 towards 10 with output 10.2
    // both are true, so output is set back to 10.
    if ((original - current > 0.0f) == (output > original)) {
        output = original;
        velocity = (output - original) / deltaTime;
    }
    return output;
}

} // namespace engine::Mathf
