#pragma once
// Small numeric helpers with their tolerances.
#include <cmath>

class Math {
public:
    static constexpr float Epsilon = 1e-5f;
    static constexpr float SqrEpsilon = 1e-10f;

    // The fractional part, always in [0, 1): Frac(-0.25) is 0.75.
    static float Frac(float x) { return x - std::floor(x); }
    // Moves from previous towards value by at most riseLimit up or fallLimit down.
    static float RateLimit(float previous, float value, float riseLimit, float fallLimit) {
        float change = value - previous;
        if (change > riseLimit) return previous + riseLimit;
        if (change < -fallLimit) return previous - fallLimit;
        return value;
    }
};
