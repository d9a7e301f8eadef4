#pragma once
// Numbers from the outside files the stand-ins read (a partner's file, notifications.json): an integer
// read from a JSON number is range-checked before it is converted, so 1e300, NaN or 2^63 in a file is
// held to the range (or refused) instead of turning into a number no one wrote.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace platform {

// The JSON number as an integer in [low, high], clamped; none when it is not a number (or NaN).
inline std::optional<std::int64_t> ClampedInteger(const nlohmann::json& value, std::int64_t low,
                                                  std::int64_t high) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(high)) return high;
        return std::max(low, static_cast<std::int64_t>(u));
    }
    if (value.is_number_integer()) return std::clamp(value.get<std::int64_t>(), low, high);
    if (!value.is_number_float()) return std::nullopt;
    const double d = value.get<double>();
    if (std::isnan(d)) return std::nullopt;
    if (d <= static_cast<double>(low)) return low;
    if (d >= static_cast<double>(high)) return high;
    return static_cast<std::int64_t>(d);
}

// Member `key` of an object as an int in [low, high]; `fallback` when it is absent or not a number.
inline int IntMember(const nlohmann::json& object, const char* key, int fallback, int low, int high) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    auto value = ClampedInteger(*it, low, high);
    return value ? static_cast<int>(*value) : fallback;
}

} // namespace platform
