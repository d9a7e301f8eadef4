/*
 * Builds text from format strings such as "{0,8:N2}" and a list of arguments. FormatWith walks the
 * string, and for each placeholder asks FormatArg::ToString for the piece, then pads it. ToString
 * reduces a number to a sign and a magnitude in Number, and FormatNumber picks a standard letter
 * format or hands a custom pattern to Custom. A spec that doesn't suit its argument travels back
 * as nullopt, then as an empty string, which FormatWith turns into a logged failure that returns
 * the format text unchanged.
 */
#include "engine/core/Format.h"

#include "engine/core/Debug.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>

namespace engine {

namespace {

// ---- Decimal digits ----

// |v| as decimal digits with `decimals` places, rounded half away from zero after first keeping
// `significant` digits (15 for doubles, 7 for floats), so 2.675 gives "2.68".
std::string FixedDigits(double v, int decimals, int significant) {
    // Worked example, 2.675 with 2 decimals: printing 15 digits gives 2.67500000000000e+00, which
    // hides that the binary value lies slightly below 2.675. The fraction digits start 675, the 5
    // is the first one dropped, so 267 becomes 268 and the result is "2.68".
    v = std::fabs(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);
    // buf: d.ddddde[+-]xx
    std::string mantissa;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa += *p;
    int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // Digits with the decimal point after position (exponent + 1).
    int pointAt = exponent + 1;
    std::string intPart, fracPart;
    // Below 1 the zeros after the point come back from the exponent: 0.05 has exponent -2, so
    // pointAt is -1 and one zero goes before the mantissa, giving the fraction "05...".
    if (pointAt <= 0) {
        intPart = "0";
        fracPart = std::string(static_cast<std::size_t>(-pointAt), '0') + mantissa;
    } else if (pointAt >= static_cast<int>(mantissa.size())) {
        // Digits beyond the significant ones are filled with zeros: 1e20 has 15 mantissa digits
        // and needs 21, so 6 zeros follow.
        intPart = mantissa + std::string(static_cast<std::size_t>(pointAt - mantissa.size()), '0');
    } else {
        intPart = mantissa.substr(0, pointAt);
        fracPart = mantissa.substr(pointAt);
    }
    // Decided before the fraction is cut, since it looks at the first digit that the resize drops.
    bool roundUp = static_cast<int>(fracPart.size()) > decimals && fracPart[decimals] >= '5';
    if (static_cast<int>(fracPart.size()) > decimals)
        fracPart.resize(decimals);
    else
        fracPart.append(decimals - fracPart.size(), '0');
    std::string all = intPart + fracPart;
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
        }
        // The carry ran through every digit. 9.99 with 1 decimal is cut to "99", becomes "00" and
        // then "100".
        if (i < 0) all.insert(all.begin(), '1');
    }
    // Counted from the right end, so a digit added by the carry falls into the integer part: "100"
    // with 1 decimal splits into "10" and "0".
    std::size_t intLen = all.size() - decimals;
    std::string out = all.substr(0, intLen);
    // Strip leading zeros but keep one.
    std::size_t nz = out.find_first_not_of('0');
    out = nz == std::string::npos ? "0" : out.substr(nz);
    if (decimals > 0) {
        out += '.';
        out.append(all, intLen, std::string::npos);
    }
    return out;
}

std::string Group(const std::string& intDigits) {
    std::string out;
    int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        out += intDigits[i];
        // A comma follows a digit when the number of digits still to come is a multiple of three:
        // in "1234567" after the 1 (six left) and the 4 (three left).
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// "1234" and "50" give "1234.50"; an empty fraction gives "1234".
std::string JoinFraction(std::string intPart, const std::string& fracPart) {
    if (!fracPart.empty()) {
        intPart += '.';
        intPart += fracPart;
    }
    return intPart;
}

// Skips over points and commas, so it also works on finished text such as "0.00".
bool AllZero(const std::string& digits) {
    for (char c : digits)
        if (c >= '1' && c <= '9') return false;
    return true;
}

// Splits "1234.50" into integer and fraction digits.
void Split(const std::string& digits, std::string& intPart, std::string& fracPart) {
    auto dot = digits.find('.');
    intPart = digits.substr(0, dot);
    fracPart = dot == std::string::npos ? "" : digits.substr(dot + 1);
}

// The sign is kept apart, and magnitude and value hold the absolute value. Integers stay in 64
// bits and never pass through a double for D, N, F, X or custom patterns, so their digits are
// exact beyond the 15 that a double keeps.
struct Number {
    bool negative = false;
    bool integral = false;
    std::uint64_t magnitude = 0; // integral
    double value = 0;            // non-integral
    int significant = 15;

    std::string Digits(int decimals) const {
        if (integral) {
            std::string s = std::to_string(magnitude);
            return JoinFraction(s, std::string(static_cast<std::size_t>(decimals), '0'));
        }
        return FixedDigits(value, decimals, significant);
    }
};

// Reads the number after the letter: "N2" gives 2, and "N" alone gives the fallback. Anything but
// digits, or a value above 99, gives nullopt, which also bounds the padding a format can ask for.
std::optional<int> Precision(std::string_view spec, int fallback) {
    if (spec.size() <= 1) return fallback;
    int n = 0;
    for (std::size_t i = 1; i < spec.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(spec[i]))) return std::nullopt;
        n = n * 10 + (spec[i] - '0');
        if (n > 99) return std::nullopt;
    }
    return n;
}

// The sign is dropped when rounding has left only zeros: -0.001 with F2 reads "0.00", not "-0.00".
std::string Signed(bool negative, const std::string& digits) {
    if (!negative || AllZero(digits)) return digits;
    std::string out(1, '-');
    out += digits;
    return out;
}

// Custom patterns: '0' (digit, shown), '#' (digit if any), '.', ',' (grouping), other characters literal.
std::string Custom(const Number& n, std::string_view pattern) {
    auto semicolon = pattern.find(';');
    // Only the section before the first semicolon is used, whatever the sign of the number.
    if (semicolon != std::string_view::npos) pattern = pattern.substr(0, semicolon);
    std::size_t first = pattern.find_first_of("0#"), last = pattern.find_last_of("0#");
    // A pattern without a digit place is returned as plain text, and the number doesn't appear.
    if (first == std::string_view::npos) return std::string(pattern);
    std::string prefix(pattern.substr(0, first)), suffix(pattern.substr(last + 1));
    std::string_view body = pattern.substr(first, last - first + 1);
    auto dot = body.find('.');
    std::string_view intSpec = body.substr(0, dot);
    std::string_view fracSpec = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
    int minInt = 0, minFrac = 0, maxFrac = 0;
    bool grouping = intSpec.find(',') != std::string_view::npos;
    for (char c : intSpec)
        if (c == '0') ++minInt;
    for (char c : fracSpec) {
        if (c == '0') {
            ++minFrac;
            ++maxFrac;
        } else if (c == '#') {
            ++maxFrac;
        }
    }
    std::string intPart, fracPart;
    Split(n.Digits(maxFrac), intPart, fracPart);
    // The digits were made with maxFrac places; trailing zeros go until minFrac are left. With
    // "#,##0.##", 1234.5 starts as "1234.50" and ends as "1,234.5".
    while (static_cast<int>(fracPart.size()) > minFrac && fracPart.back() == '0')
        fracPart.pop_back();
    // Without a '0' before the point a zero integer part is not shown: 0.5 with "#.00" gives
    // ".50".
    if (intPart == "0" && minInt == 0) intPart.clear();
    // Padding comes before grouping so that the added zeros are grouped too: 12 with "0,000"
    // becomes "0012" and then "0,012".
    if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, minInt - intPart.size(), '0');
    if (grouping) intPart = Group(intPart);
    std::string digits = JoinFraction(intPart, fracPart);
    // Zero with a pattern such as "#" has lost all its digits by now; it still shows one.
    if (digits.empty()) digits.assign(1, '0');
    prefix += Signed(n.negative, digits);
    prefix += suffix;
    return prefix;
}

std::optional<std::string> FormatNumber(const Number& n, std::string_view spec) {
    if (spec.empty() || spec == "G" || spec == "g") {
        if (n.integral) return Signed(n.negative, std::to_string(n.magnitude));
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*g", n.significant, n.negative ? -n.value : n.value);
        std::string s = buf;
        for (char& c : s)
            if (c == 'e') c = 'E';
        // Negative zero, or printf would leave its sign in the text.
        if (s == "-0") s = "0";
        return s;
    }
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    // A letter counts as a standard format only when it stands alone or a digit follows it.
    // Everything else, such as "00.0", is taken as a custom pattern.
    bool standard = std::string_view("DNFXP").find(kind) != std::string_view::npos &&
                    (spec.size() == 1 || std::isdigit(static_cast<unsigned char>(spec[1])));
    if (!standard) return Custom(n, spec);
    switch (kind) {
    case 'D': {
        auto width = Precision(spec, 0);
        if (!width || !n.integral) return std::nullopt;
        std::string s = std::to_string(n.magnitude);
        // The width counts digits without the sign, so the zeros go in first: -5 with D3 gives
        // "-005".
        if (static_cast<int>(s.size()) < *width) s.insert(0, *width - s.size(), '0');
        return Signed(n.negative, s);
    }
    case 'N':
    case 'F': {
        auto decimals = Precision(spec, 2);
        if (!decimals) return std::nullopt;
        std::string intPart, fracPart;
        Split(n.Digits(*decimals), intPart, fracPart);
        std::string s = JoinFraction(kind == 'N' ? Group(intPart) : intPart, fracPart);
        return Signed(n.negative, s);
    }
    case 'P': {
        auto decimals = Precision(spec, 2);
        if (!decimals) return std::nullopt;
        Number scaled = n;
        scaled.integral = false;
        // Multiplies in floating point even for integers, hence integral is cleared above. 0.256
        // with P1 gives "25.6 %". The sign is taken from n, since Digits leaves it out.
        scaled.value = (n.integral ? static_cast<double>(n.magnitude) : n.value) * 100.0;
        std::string intPart, fracPart;
        Split(scaled.Digits(*decimals), intPart, fracPart);
        return Signed(n.negative, JoinFraction(Group(intPart), fracPart)) + " %";
    }
    case 'X': {
        auto width = Precision(spec, 0);
        if (!width || !n.integral) return std::nullopt;
        std::uint64_t bits = n.magnitude;
        if (n.negative) {
            // Two's complement, 32 bits wide when the value fits an int.
            bits = 0 - n.magnitude;
            // -1 gives FFFFFFFF rather than sixteen F's. The limit is the magnitude of the lowest
            // 32-bit int, and the argument's own type plays no part.
            if (n.magnitude <= 0x80000000ull) bits &= 0xFFFFFFFFull;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, spec[0] == 'X' ? "%llX" : "%llx",
                      static_cast<unsigned long long>(bits));
        std::string s = buf;
        if (static_cast<int>(s.size()) < *width) s.insert(0, *width - s.size(), '0');
        return s;
    }
    }
    return std::nullopt;
}

void LogOnce(std::string_view format) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> seen;
    {
        // The lock covers the set only and is released before logging: a listener that formats
        // text could come back here on the same thread, and std::mutex can't be locked twice. Once
        // 256 formats are remembered, further ones are logged each time.
        std::lock_guard lock(mutex);
        if (seen.count(format)) return;
        if (seen.size() < 256) seen.emplace(format);
    }
    Debug::LogError(std::string("[Format] Malformed format or missing argument: \"") + std::string(format) +
                    "\"");
}

} // namespace

std::string FormatArg::ToString(std::string_view format) const {
    Number n;
    switch (kind_) {
    case Kind::Text:
        return text_;
    case Kind::Bool:
        return i_ ? "True" : "False";
    case Kind::Int:
        n.integral = true;
        n.negative = i_ < 0;
        // Negated as unsigned, because negating the lowest 64-bit value as signed would overflow.
        n.magnitude = n.negative ? 0 - static_cast<std::uint64_t>(i_) : static_cast<std::uint64_t>(i_);
        break;
    case Kind::UInt:
        n.integral = true;
        n.magnitude = u_;
        break;
    case Kind::Float:
    case Kind::Double:
        // These return before any digit work, which expects finite values, and they ignore the
        // format.
        if (std::isnan(d_)) return "NaN";
        if (std::isinf(d_)) return d_ > 0 ? "Infinity" : "-Infinity";
        n.negative = std::signbit(d_);
        n.value = std::fabs(d_);
        // Seven digits keep a float's conversion noise out of the text: 0.1f reads "0.1", not
        // 0.100000001490116.
        n.significant = kind_ == Kind::Float ? 7 : 15;
        break;
    }
    auto s = FormatNumber(n, format);
    return s ? *s : std::string();
}

// Either the whole string is formatted or the format comes back untouched, never a half-filled
// text. Worked example: "{0,6:F1}|" with 2.25 makes the piece "2.3", pads it with three spaces and
// gives "   2.3|".
std::string FormatWith(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    const std::size_t n = format.size();
    auto fail = [&] {
        LogOnce(format);
        return std::string(format);
    };
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            // A closing brace outside a placeholder must be doubled; a single one is malformed.
            return fail();
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:spec]}
        ++i;
        std::size_t index = 0;
        std::size_t start = i;
        // At most six digits are read, so the index can't overflow. A seventh is left standing and
        // fails the check for the closing brace.
        while (i < n && std::isdigit(static_cast<unsigned char>(format[i])) && i - start < 6)
            index = index * 10 + (format[i++] - '0');
        if (i == start) return fail();
        while (i < n && format[i] == ' ')
            ++i;
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ')
                ++i;
            // A minus puts the piece at the left and the spaces after it. The width is limited to
            // four digits, so padding stays below 10000.
            bool left = i < n && format[i] == '-';
            if (left) ++i;
            std::size_t aStart = i;
            while (i < n && std::isdigit(static_cast<unsigned char>(format[i])) && i - aStart < 4)
                alignment = alignment * 10 + (format[i++] - '0');
            if (i == aStart) return fail();
            if (left) alignment = -alignment;
            while (i < n && format[i] == ' ')
                ++i;
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            std::size_t sStart = ++i;
            // A spec can't contain braces: an opening one ends it here and then fails the check
            // below.
            while (i < n && format[i] != '}' && format[i] != '{')
                ++i;
            spec = format.substr(sStart, i - sStart);
        }
        if (i >= n || format[i] != '}') return fail();
        ++i;
        if (index >= args.size()) return fail();
        std::string piece = args[index].ToString(spec);
        if (piece.empty() && !spec.empty()) {
            // A spec that doesn't suit the argument (D on a fraction, a bad precision).
            FormatArg probe = args[index];
            // An empty text argument is empty without the spec too and is accepted. A number
            // always has text in its plain form, so an empty piece there means that the spec was
            // refused.
            if (!probe.ToString({}).empty()) return fail();
        }
        std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // The width is a minimum, counted in bytes; longer pieces are not cut.
        if (piece.size() < width) {
            if (alignment > 0)
                piece.insert(0, width - piece.size(), ' ');
            else
                piece.append(width - piece.size(), ' ');
        }
        out += piece;
    }
    return out;
}

} // namespace engine
