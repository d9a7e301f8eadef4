#pragma once
// Composite formatting in the game's string style: "{0} of {1}", "{0:N0}" (thousands with ','),
// "{0:000}" and "{0:D2}" (zero padding), "{0:F1}", "{0:X}", "{0,5}" / "{0,-5}" (alignment), "{{" and "}}".
// Arguments may be used in any order and more than once. Culture-invariant. A malformed format or a
// missing argument never throws: it is logged once per format text and the text comes back as written.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One argument of Format, kept by kind so numbers format as numbers.
class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Bool, Text };

    template <typename T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, bool> &&
             !std::is_same_v<T, char>) FormatArg(T v)
        : kind_(Kind::Int), i_(v) {}
    template <typename T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool>) FormatArg(T v)
        : kind_(Kind::UInt), u_(v) {}
    template <typename T>
    requires std::is_enum_v<T> FormatArg(T v) : kind_(Kind::Int), i_(static_cast<std::int64_t>(v)) {}
    FormatArg(float v) : kind_(Kind::Float), d_(v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(bool v) : kind_(Kind::Bool), i_(v) {}
    FormatArg(char c) : kind_(Kind::Text), text_(1, c) {}
    FormatArg(const char* s) : kind_(Kind::Text), text_(s ? s : "") {}
    FormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}
    FormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}
    // Anything with a ToString() member.
    template <typename T>
    requires requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    }
    FormatArg(const T& v) : kind_(Kind::Text), text_(v.ToString()) {}

    // The argument formatted with a format string ("N0", "000", "D2", ... or empty).
    std::string ToString(std::string_view format) const;

private:
    Kind kind_;
    std::int64_t i_ = 0;
    std::uint64_t u_ = 0;
    double d_ = 0;
    std::string text_;
};

std::string FormatWith(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args> std::string Format(std::string_view format, const Args&... args) {
    return FormatWith(format, std::vector<FormatArg>{FormatArg(args)...});
}

} // namespace engine
