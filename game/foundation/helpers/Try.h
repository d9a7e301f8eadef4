#pragma once
// Null and range guards. They log a fixed text the support team searches for and throw only when the
// caller asks (every caller in the game does, for the values it cannot do without).
#include "foundation/helpers/IEnumerableExtensions.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Toolbox {

namespace detail {
// Pointers, smart pointers and handles can be missing; plain values (a date-time, a vector) cannot.
template <class T>
concept Nullable = std::is_pointer_v<T> || std::is_null_pointer_v<T> ||
    (std::is_class_v<T>&& std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T>);
} // namespace detail

class Try {
public:
    static constexpr const char* platform = "Device-Android";

    template <class T>
    static void CatchNullReferenceException(std::string_view label, const T& obj, bool throwException) {
        if constexpr (detail::Nullable<T>) {
            if (!static_cast<bool>(obj)) NullReferenceException(label, throwException);
        }
    }

    // The label is made only when the object is missing.
    template <class T, std::invocable LabelFn>
    static void CatchNullReferenceException(LabelFn&& label, const T& obj, bool throwException) {
        if constexpr (detail::Nullable<T>) {
            if (!static_cast<bool>(obj)) NullReferenceException(std::string(label()), throwException);
        }
    }

    // Logs "[label] obj is null (platform)" as an error; throws std::runtime_error with that text when asked.
    static void NullReferenceException(std::string_view label, bool throwException);

    // The element at index; a bad index logs and, when asked, throws; otherwise gives a default element.
    template <class T>
    static T CatchArgumentOutOfRangeException(std::string_view label, const std::vector<T>& list, int index,
                                              bool throwException) {
        if (index >= 0 && static_cast<std::size_t>(index) < list.size())
            return list[static_cast<std::size_t>(index)];
        RangeFailure(label, "Count", list.size(), index, MakeListText(list), throwException);
        return T{};
    }

    template <class T, std::size_t N>
    static T CatchIndexOutOfRangeException(std::string_view label, const std::array<T, N>& array, int index,
                                           bool throwException) {
        return CatchIndexOutOfRangeException(label, std::span<const T>(array), index, throwException);
    }

    template <class T>
    static T CatchIndexOutOfRangeException(std::string_view label, std::span<const T> array, int index,
                                           bool throwException) {
        if (index >= 0 && static_cast<std::size_t>(index) < array.size())
            return array[static_cast<std::size_t>(index)];
        RangeFailure(label, "Length", array.size(), index, MakeListText(array), throwException);
        return T{};
    }

private:
    template <class Range> static std::string MakeListText(const Range& items) {
        return IEnumerableExtensions::MakeString(items);
    }

    static void RangeFailure(std::string_view label, const char* countName, std::size_t count, int index,
                             const std::string& listText, bool throwException);
};

} // namespace Toolbox
