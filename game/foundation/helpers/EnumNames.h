#pragma once
// The names of an enumeration's values, for code that reads enumerations from text (settings, links).
// An enumeration that is parsed by name specialises this with `static constexpr std::array values`
// of {value, name} pairs.
#include <array>
#include <string_view>
#include <utility>

template <class E> struct EnumNames;
