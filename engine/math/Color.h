/*
 * Holds a colour as four plain floats with channel-wise arithmetic. Nothing here clamps, so sums
 * and differences may leave 0..1, and a caller that needs the range must restore it.
 */
#pragma once
// RGBA colour with float channels 0..1, as the scenes author them.
namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha along with the rest; WithAlpha changes the opacity alone.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // t isn't clamped, and b - a may hold negative channels on the way: white to black at 0.25
    // gives 1 + (0 - 1) * 0.25 = 0.75.
    static constexpr Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
};

} // namespace engine
