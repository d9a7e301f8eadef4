/*
 * Joins a list of texts through the shared builder, and filters unwanted characters out of a text.
 */
#include "foundation/text/StringHelper.h"

#include "foundation/text/Utf8Chars.h"

#include <algorithm>
#include <stdexcept>

namespace Toolbox {

std::string StringHelper::Concat(const std::vector<std::string>& parts) {
    if (parts.empty()) throw std::invalid_argument("Arguments expected");
    // The builder still holds the previous call's text, which would otherwise lead the new result.
    Clear();
    for (const auto& part : parts)
        builder += part;
    return builder;
}

std::string StringHelper::RemoveCharacters(std::string_view text, std::string_view characters) {
    auto removed = Utf8Chars(characters);
    std::string result;
    result.reserve(text.size());
    // Whole characters are compared, so a multi-byte letter doesn't lose a byte it happens to
    // share with a listed one.
    for (auto ch : Utf8Chars(text))
        if (std::find(removed.begin(), removed.end(), ch) == removed.end()) result += ch;
    return result;
}

} // namespace Toolbox
