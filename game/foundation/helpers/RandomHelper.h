#pragma once
// Random picks from lists and arrays through the engine's generator.
#include "engine/core/Random.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Toolbox {

class RandomHelper {
public:
    // An element picked uniformly from positions start .. start + count - 1 (defaults: all of them).
    // The range must lie inside the elements and hold at least one.
    template <class T>
    static const T& RandomElement(std::span<const T> items, std::optional<int> count = {}, int start = 0) {
        int n = count.value_or(static_cast<int>(items.size()) - start);
        return items[static_cast<std::size_t>(start + engine::Random::Range(0, n))];
    }
    template <class T>
    static const T& RandomElement(const std::vector<T>& items, std::optional<int> count = {}, int start = 0) {
        return RandomElement(std::span<const T>(items), count, start);
    }
    template <class T, std::size_t N> static const T& RandomValue(const std::array<T, N>& items) {
        return RandomElement(std::span<const T>(items));
    }
    static bool RandomBool() { return engine::Random::Value() < 0.5f; }
};

} // namespace Toolbox
