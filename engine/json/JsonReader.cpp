#include "engine/json/JsonReader.h"

namespace engine {

void JsonReader::Fail(std::string_view what) const {
    std::string where;
    for (const Step& s : path_) {
        if (s.isIndex) {
            where += '[' + std::to_string(s.index) + ']';
        } else {
            if (!where.empty()) where += '.';
            where += s.name;
        }
    }
    throw JsonReadError(where.empty() ? std::string(what) : "at '" + where + "': " + std::string(what));
}

bool JsonReader::ReadBool(const nlohmann::json& j) const {
    if (!j.is_boolean()) Fail(std::string("expected true or false, found ") + j.type_name());
    return j.get<bool>();
}

std::int64_t JsonReader::ReadInt(const nlohmann::json& j, std::int64_t min, std::int64_t max) const {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) Fail("the number " + std::to_string(u) + " is out of range");
        return static_cast<std::int64_t>(u);
    }
    if (!j.is_number_integer())
        Fail(std::string("expected a whole number, found ") +
             (j.is_number_float() ? "a fraction" : j.type_name()));
    auto i = j.get<std::int64_t>();
    if (i < min || i > max) Fail("the number " + std::to_string(i) + " is out of range");
    return i;
}

std::uint64_t JsonReader::ReadUInt(const nlohmann::json& j, std::uint64_t max) const {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > max) Fail("the number " + std::to_string(u) + " is out of range");
        return u;
    }
    if (j.is_number_integer())
        Fail("the number " + std::to_string(j.get<std::int64_t>()) + " is out of range");
    Fail(std::string("expected a whole number, found ") +
         (j.is_number_float() ? "a fraction" : j.type_name()));
}

double JsonReader::ReadNumber(const nlohmann::json& j) const {
    if (j.is_number_float()) return j.get<double>();
    if (j.is_number_unsigned()) return static_cast<double>(j.get<std::uint64_t>());
    if (j.is_number_integer()) return static_cast<double>(j.get<std::int64_t>());
    if (j.is_null()) return std::numeric_limits<double>::quiet_NaN(); // how the writer puts NaN
    Fail(std::string("expected a number, found ") + j.type_name());
}

const std::string& JsonReader::ReadString(const nlohmann::json& j) const {
    static const std::string empty;
    if (j.is_null()) return empty;
    if (!j.is_string()) Fail(std::string("expected a text, found ") + j.type_name());
    return j.get_ref<const std::string&>();
}

std::u16string JsonReader::ReadU16String(const nlohmann::json& j) const {
    const std::string& s = ReadString(j);
    std::u16string out;
    out.reserve(s.size());
    // The parser has already checked the UTF-8, so this only decodes.
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        std::size_t n;
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if (c < 0xE0) {
            cp = c & 0x1F;
            n = 2;
        } else if (c < 0xF0) {
            cp = c & 0x0F;
            n = 3;
        } else {
            cp = c & 0x07;
            n = 4;
        }
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

} // namespace engine
