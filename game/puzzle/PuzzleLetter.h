#pragma once
// A puzzle letter (one 16-bit character) as the UTF-8 text a label shows. Kept apart from the engine's
// text helpers, whose class shares its name with the UI text widget.
#include <string>

inline std::string PuzzleLetterText(char16_t c) {
    std::string out;
    if (c == 0) return out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

inline std::string PuzzleLettersText(const std::u16string& letters) {
    std::string out;
    for (char16_t c : letters)
        out += PuzzleLetterText(c);
    return out;
}

// A capital of the letters our five languages use (a word's `start` marks its shown letters this way).
inline bool IsCapitalLetter(char16_t c) {
    if (c >= u'A' && c <= u'Z') return true;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return true;
    return c >= 0x100 && c <= 0x17F && c % 2 == 0 && c != 0x138;
}
