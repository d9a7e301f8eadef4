#pragma once
// The engine's random generator (xorshift128), seeded by an integer. Tests can seed it, or put in a
// source of their own.
//   Value()              in [0, 1], both ends included
//   Range(int a, int b)  in [a, b): the end is excluded (a when b <= a)
//   Range(float a, float b)  in [a, b]: the end is included
#include <cstdint>
#include <memory>

namespace engine {

// A source of 32-bit random numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t NextUInt() = 0;
};

class Random {
public:
    static void InitState(int seed);
    static float Value();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // Replaces the generator (null: back to the built-in one).
    static void SetSource(std::shared_ptr<RandomSource> source);
    static std::uint32_t NextUInt();
};

} // namespace engine
