/*
 * Packs named texts into one string and unpacks them again, with a checksum guarding each text.
 * The layout is version, count, then name, text and checksum for each entry, with the separator
 * after every piece. CreateWad and ParseWad must be given the same separator and checksum
 * function, or the parse yields nothing.
 */
#include "foundation/save/TextWad.h"

#include "foundation/helpers/ExceptionExtensions.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

#include <stdexcept>

namespace Toolbox {

namespace {

std::uint32_t Mod(std::uint32_t value, std::uint32_t modulus) {
    // A modulus of 0 leaves the value unchanged, which avoids a division by zero when a checksum
    // parameter is 0.
    return modulus == 0 ? value : value % modulus;
}

std::uint32_t ParseUnsigned(const std::string& text) {
    std::size_t used = 0;
    unsigned long long value = std::stoull(text, &used);
    // stoull stops at the first non-digit and accepts a minus sign by wrapping, so "12x" and "-1"
    // have to be refused here. What stoull throws itself also ends up in ParseWad's catch.
    if (used != text.size() || text.empty() || text[0] == '-' || value > 0xFFFFFFFFull)
        throw std::invalid_argument("not an unsigned number: " + text);
    return static_cast<std::uint32_t>(value);
}

} // namespace

// Works on UTF-16 units and wraps modulo 2^32. With parameters 1, 10, 7, 3 the text "AB" starts at
// 2, adds (7+5)*(10+0)=120 and (7+6)*(10+1)=143, and 265*3 gives 795.
std::uint32_t TextWad::Checksum(const std::string& text, std::uint32_t p0, std::uint32_t p1, std::uint32_t p2,
                                std::uint32_t p3) {
    std::u16string units = engine::Text::Utf8ToUtf16(text);
    std::uint32_t sum = p0 * static_cast<std::uint32_t>(units.size());
    for (std::size_t i = 0; i < units.size(); ++i)
        sum += (p2 + Mod(units[i], p1)) * (p1 + Mod(static_cast<std::uint32_t>(i), p2));
    return p3 * sum;
}

std::optional<TextWad::CreateWadOutput>
TextWad::CreateWad(const std::vector<std::pair<std::string, std::string>>& entries,
                   const std::string& separator, ChecksumFunc checksum) {
    if (!checksum) checksum = DefaultChecksumFunc;
    engine::DateTime now = engine::DateTime::Now();
    CreateWadOutput output;
    // Two digits per part: year 2031, month 4, day 9, 17:05 gives "3104091705".
    output.version = engine::Format("{0:00}{1:00}{2:00}{3:00}{4:00}", now.Year() - 2000, now.Month(),
                                    now.Day(), now.Hour(), now.Minute());
    std::string& wad = output.wad;
    wad = output.version + separator + std::to_string(entries.size()) + separator;
    for (const auto& [name, text] : entries) {
        // A text containing the separator would be cut apart when parsed, so the whole wad is
        // refused.
        if (text.find(separator) != std::string::npos) return std::nullopt;
        wad += name + separator + text + separator + std::to_string(checksum(text)) + separator;
    }
    return output;
}

std::optional<std::map<std::string, std::string>>
TextWad::ParseWad(const std::string& wad, const std::string& separator, ChecksumFunc checksum) {
    if (!checksum) checksum = DefaultChecksumFunc;
    try {
        std::vector<std::string> pieces;
        std::size_t start = 0;
        while (start <= wad.size()) {
            std::size_t end = separator.empty() ? std::string::npos : wad.find(separator, start);
            std::string piece = wad.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // The separator that ends a wad leaves an empty last piece, which is dropped here.
            if (!piece.empty()) pieces.push_back(std::move(piece));
            if (end == std::string::npos) break;
            start = end + separator.size();
        }
        std::map<std::string, std::string> table;
        auto add = [&table](const std::string& name, const std::string& text) {
            // "version" and "count" share the table with the entries, so an entry using either
            // name counts as a duplicate and fails the parse.
            if (!table.emplace(name, text).second) throw std::invalid_argument("duplicate name: " + name);
        };
        add("version", pieces.at(0));
        add("count", pieces.at(1));
        std::uint32_t count = ParseUnsigned(pieces.at(1));
        for (std::uint32_t i = 0; i < count; ++i) {
            // Entry 0 takes pieces 2, 3 and 4, entry 1 takes 5, 6 and 7. A count larger than the
            // pieces present makes at() throw, which ends in the catch below.
            const std::string& name = pieces.at(2 + 3 * i);
            const std::string& text = pieces.at(3 + 3 * i);
            // A checksum mismatch gives up on the whole wad without logging; malformed input is
            // logged in the catch.
            if (ParseUnsigned(pieces.at(4 + 3 * i)) != checksum(text)) return std::nullopt;
            add(name, text);
        }
        return table;
    } catch (const std::exception& ex) {
        ExceptionExtensions::Log(ex, "TextWad::ParseWad");
        return std::nullopt;
    }
}

} // namespace Toolbox
