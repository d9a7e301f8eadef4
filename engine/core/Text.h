#pragma once
// Culture-invariant text helpers for the game's five languages (English, German, French, Spanish,
// Italian): case mapping and letter/digit tests that know the accented Latin letters, and UTF-8 to and
// from UTF-16 (a puzzle's letters are 16-bit characters).
#include <string>
#include <string_view>

namespace engine {

class Text {
public:
    // Single-character mappings (ß has no single capital and stays ß; ẞ lowers to ß).
    static char16_t ToUpper(char16_t c);
    static char16_t ToLower(char16_t c);
    static std::u16string ToUpper(std::u16string_view text);
    static std::u16string ToLower(std::u16string_view text);
    static std::string ToUpperInvariant(std::string_view utf8);
    static std::string ToLowerInvariant(std::string_view utf8);

    static bool IsLetter(char16_t c);
    static bool IsDigit(char16_t c); // 0-9 only
    static bool IsLetterOrDigit(char16_t c) { return IsLetter(c) || IsDigit(c); }
    static bool IsWhiteSpace(char16_t c);
    static bool IsUpper(char16_t c) { return ToLower(c) != c; }
    static bool IsLower(char16_t c) { return ToUpper(c) != c; }

    // Malformed UTF-8 bytes become U+FFFD; characters beyond U+FFFF become surrogate pairs.
    static std::u16string Utf8ToUtf16(std::string_view utf8);
    // Lone surrogates become U+FFFD.
    static std::string Utf16ToUtf8(std::u16string_view utf16);
    static std::string Utf16ToUtf8(char16_t c) { return Utf16ToUtf8(std::u16string_view(&c, 1)); }
};

} // namespace engine
