#pragma once
// The text of a value as the toolbox's messages show it: strings as they are, flags as True/False,
// numbers in their shortest round-trip form.
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace Toolbox {

template <class T> std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (std::is_enum_v<T>) {
        return TextOf(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        return value.ToString();
    }
}

} // namespace Toolbox
