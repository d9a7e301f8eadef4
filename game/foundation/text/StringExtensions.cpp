/*
 * Cuts UTF-8 text at character positions and compares texts without regard to case. The cutting
 * works on a list of whole characters, so a cut never splits a well-formed multi-byte one, while
 * the comparison goes byte by byte.
 */
#include "foundation/text/StringExtensions.h"

#include "foundation/text/Utf8Chars.h"

std::vector<std::string> StringExtensions::Substrings(std::string_view text,
                                                      const std::vector<int>& positions) {
    if (positions.empty()) throw std::invalid_argument("Integer arguments expected");
    auto chars = Toolbox::Utf8Chars(text);
    std::vector<std::string> pieces;
    pieces.reserve(positions.size() + 1);
    int from = 0;
    auto piece = [&](int begin, int end) {
        std::string s;
        for (int i = begin; i < end; ++i)
            s += chars[static_cast<std::size_t>(i)];
        pieces.push_back(std::move(s));
    };
    // For "abcdef" with positions 2 and 4, the loop adds "ab" and "cd", and the call after it adds
    // the rest, "ef". A repeated position gives an empty piece.
    for (int p : positions) {
        if (p < from || p > static_cast<int>(chars.size()))
            throw std::out_of_range("Substrings: position " + std::to_string(p) +
                                    " is out of order or past the end");
        piece(from, p);
        from = p;
    }
    piece(from, static_cast<int>(chars.size()));
    return pieces;
}

bool StringExtensions::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for a negative char other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
