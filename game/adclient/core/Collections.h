#pragma once
// Shuffling with a given generator, or the shared one.
#include <algorithm>
#include <mutex>
#include <random>
#include <vector>

class Collections {
public:
    using Generator = std::mt19937;

    // Every order equally likely (a Fisher-Yates shuffle).
    template <class Range> static void Shuffle(Range& range, Generator& generator) {
        std::shuffle(std::begin(range), std::end(range), generator);
    }
    template <class Range> static void Shuffle(Range& range) {
        std::lock_guard lock(Mutex());
        Shuffle(range, RNG());
    }

    // The shared generator, seeded from the platform once.
    static Generator& RNG();

private:
    static std::mutex& Mutex();
};
