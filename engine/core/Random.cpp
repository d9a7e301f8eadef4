/*
 * Every draw goes through NextUInt, which asks the custom source when one is set and the built-in
 * xorshift generator otherwise. Both live at file level, so all callers share one sequence.
 * InitState reseeds the built-in generator alone and changes nothing in a custom source.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {

struct XorShift128 {
    std::uint32_t x = 123456789, y = 362436069, z = 521288629, w = 88675123;
    void Seed(std::uint32_t seed) {
        // Spread the seed over the four words (the usual multiplier of the Mersenne twister's seeding).
        x = seed;
        // The + 1 keeps seed 0 usable: y becomes 1, while an all-zero state would yield zeros
        // forever.
        y = x * 1812433253u + 1;
        z = y * 1812433253u + 1;
        w = z * 1812433253u + 1;
        if ((x | y | z | w) == 0) w = 88675123;
    }
    std::uint32_t Next() {
        std::uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ (t ^ (t >> 8));
        return w;
    }
};

XorShift128 builtIn;
std::shared_ptr<RandomSource> custom;

} // namespace

void Random::InitState(int seed) {
    builtIn.Seed(static_cast<std::uint32_t>(seed));
}

std::uint32_t Random::NextUInt() {
    return custom ? custom->NextUInt() : builtIn.Next();
}

float Random::Value() {
    // 24 bits, so both 0 and 1 can come out exactly.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the full int range spans 4294967295, which overflows int. For
    // Range(-2, 3) the span is 5, and a draw of 7 gives -2 + 7 % 5 = 0.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
    custom = std::move(source);
}

} // namespace engine
