/*
 * Reads the stored text strictly as the type asked for: text that doesn't parse as a whole throws
 * RemoteConfigValueError. Empty text is accepted as false, 0 or 0.0.
 */
#include "platform/remoteconfig/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

std::string Lower(std::string text) {
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative numbers, which
    // is undefined.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

[[noreturn]] void Refuse(const std::string& text, const char* type) {
    throw RemoteConfigValueError("[" + text + "] is not a valid " + type);
}

} // namespace

bool RemoteConfigValue::BooleanValue() const {
    std::string t = Lower(text);
    if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "t" || t == "y") return true;
    if (t.empty() || t == "false" || t == "0" || t == "no" || t == "off" || t == "f" || t == "n")
        return false;
    Refuse(text, "boolean");
}

std::int64_t RemoteConfigValue::LongValue() const {
    if (text.empty()) return 0;
    std::int64_t value = 0;
    auto end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, value);
    // "12" ends exactly at the end and gives 12; "12.5" stops at the dot and is refused, and a
    // number beyond 64 bits sets ec.
    if (r.ec != std::errc() || r.ptr != end) Refuse(text, "64-bit integer");
    return value;
}

double RemoteConfigValue::DoubleValue() const {
    if (text.empty()) return 0.0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // "1e999" overflows to infinity, and "nan" parses too, so a full match alone isn't enough.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) Refuse(text, "double");
    return value;
}

} // namespace platform
