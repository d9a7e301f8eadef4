/*
 * Maps case and classifies characters one UTF-16 unit at a time with fixed ranges, so results
 * don't depend on the system locale. The string overloads apply the single-character mappings unit
 * by unit, and the UTF-8 variants convert to UTF-16, map, and convert back. Decoding is done here
 * and replaces malformed input, while encoding is left to Utf8.
 */
#include "engine/core/Text.h"

#include "engine/core/Utf8.h"

namespace engine {

namespace {

// Latin Extended-A pairs: which code point of a pair is the capital.
bool EvenIsUpperA(char16_t c) {
    // In these ranges the even code point is the capital: 0x0100 is the capital of 0x0101. 0x0138
    // and 0x0149 have no partner here and lie outside both range tests, so they map to themselves.
    return (c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177);
}
bool OddIsUpperA(char16_t c) {
    // Here the parity flips: 0x0139 is the capital of 0x013A. 0x0178 is left out because its small
    // letter is 0x00FF, which both mappings handle separately.
    return (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
}

} // namespace

char16_t Text::ToUpper(char16_t c) {
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    // The small letters sit 32 above their capitals. 0x00F7 is the division sign in the middle of
    // the range, and ß (0x00DF) lies just below it, so both stay unchanged.
    if ((c >= 0x00E0 && c <= 0x00FE && c != 0x00F7)) return static_cast<char16_t>(c - 32);
    if (c == 0x00FF) return 0x0178;
    if (EvenIsUpperA(c)) return (c % 2) ? static_cast<char16_t>(c - 1) : c;
    if (OddIsUpperA(c)) return (c % 2) ? c : static_cast<char16_t>(c - 1);
    // Final sigma (0x03C2) is skipped because 32 below it there is no letter.
    if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return static_cast<char16_t>(c - 32); // Greek
    if (c >= 0x0430 && c <= 0x044F) return static_cast<char16_t>(c - 32);                // Cyrillic
    // This block lies 80 above its capitals, not 32: 0x0450 goes to 0x0400.
    if (c >= 0x0450 && c <= 0x045F) return static_cast<char16_t>(c - 80);
    return c;
}

char16_t Text::ToLower(char16_t c) {
    if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    if ((c >= 0x00C0 && c <= 0x00DE && c != 0x00D7)) return static_cast<char16_t>(c + 32);
    if (c == 0x0178) return 0x00FF;
    // One way only: ToUpper leaves 0x00DF alone, so this pair doesn't round-trip.
    if (c == 0x1E9E) return 0x00DF; // capital sharp s
    if (EvenIsUpperA(c)) return (c % 2) ? c : static_cast<char16_t>(c + 1);
    if (OddIsUpperA(c)) return (c % 2) ? static_cast<char16_t>(c + 1) : c;
    if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) return static_cast<char16_t>(c + 32);
    if (c >= 0x0410 && c <= 0x042F) return static_cast<char16_t>(c + 32);
    if (c >= 0x0400 && c <= 0x040F) return static_cast<char16_t>(c + 80);
    return c;
}

// One unit always gives one unit, so length and indexes are kept. Surrogate halves fall outside
// every mapped range and pass through unchanged.
std::u16string Text::ToUpper(std::u16string_view text) {
    std::u16string out(text);
    for (auto& c : out)
        c = ToUpper(c);
    return out;
}

std::u16string Text::ToLower(std::u16string_view text) {
    std::u16string out(text);
    for (auto& c : out)
        c = ToLower(c);
    return out;
}

std::string Text::ToUpperInvariant(std::string_view utf8) {
    return Utf16ToUtf8(ToUpper(Utf8ToUtf16(utf8)));
}
std::string Text::ToLowerInvariant(std::string_view utf8) {
    return Utf16ToUtf8(ToLower(Utf8ToUtf16(utf8)));
}

// Surrogate halves match none of the ranges, so a character beyond U+FFFF never counts as a
// letter.
bool Text::IsLetter(char16_t c) {
    if (c < 0x80) return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    if (c < 0x0100)
        return c == 0x00AA || c == 0x00B5 || c == 0x00BA || (c >= 0x00C0 && c != 0x00D7 && c != 0x00F7);
    if (c <= 0x02AF) return true; // Latin Extended-A/B, IPA
    if (c >= 0x0370 && c <= 0x03FF) return c != 0x037E && c != 0x0387 && c != 0x0375; // Greek
    // The gap holds the thousands sign and combining marks, which are not letters.
    if (c >= 0x0400 && c <= 0x052F) return c < 0x0482 || c > 0x0489;                  // Cyrillic
    if (c >= 0x1E00 && c <= 0x1EFF) return true;        // Latin Extended Additional
    if (c >= 0x3041 && c <= 0x30FF) return c != 0x30FB; // kana
    if (c >= 0x4E00 && c <= 0x9FFF) return true;        // CJK
    if (c >= 0xAC00 && c <= 0xD7A3) return true;        // Hangul
    return false;
}

bool Text::IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool Text::IsWhiteSpace(char16_t c) {
    return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::u16string Text::Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes, the longest
    // being four bytes for two units.
    out.reserve(s.size());
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int extra;
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            cp = b & 0x1F;
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            cp = b & 0x0F;
            extra = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            cp = b & 0x07;
            extra = 3;
        } else {
            // A stray continuation byte, 0xC0, 0xC1 or anything above 0xF4 can't start a sequence;
            // skipping just this byte lets decoding pick up at the next one.
            out += u'\uFFFD';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            // Stops on the offending byte without consuming it, as it may start the next
            // character.
            if (j >= n || (static_cast<unsigned char>(s[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[j]) & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        if (ok && ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                   (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out += u'\uFFFD';
            // Resumes where the scan stopped. For E2 82 41, j halts at the 41, so the output is
            // one U+FFFD followed by the letter A.
            i = j > i + 1 ? j : i + 1;
            continue;
        }
        if (cp >= 0x10000) {
            // Splits the 20 remaining bits into two halves of ten: U+1F600 becomes 0xF600, then
            // 0xD83D and 0xDE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i = j;
    }
    return out;
}

std::string Text::Utf16ToUtf8(std::u16string_view s) { return Utf8::FromUtf16(s); }

} // namespace engine
