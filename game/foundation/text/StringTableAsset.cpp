/*
 * Finds a text by scanning the ids for the first match and reading the other list at that index.
 */
#include "foundation/text/StringTableAsset.h"

std::optional<int> StringTableAsset::FindId(const std::string& id) const {
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<std::string> StringTableAsset::FindString(const std::string& id) const {
    auto index = FindId(id);
    // An id past the end of the texts has none.
    if (!index || *index >= static_cast<int>(strings.size())) return std::nullopt;
    return strings[*index];
}
