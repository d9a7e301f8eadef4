#pragma once
// One language's texts: parallel lists of ids and texts. A text may hold "\n" (backslash, n) for a
// line break and positional placeholders {0}, {1}, ...
#include <optional>
#include <string>
#include <vector>

class StringTableAsset {
public:
    static constexpr const char* AssetType = "StringTable";

    std::vector<std::string> ids;
    std::vector<std::string> strings;
    int count = 0; // the number of ids, set when the asset loads

    template <class V> void Fields(V& v) {
        v("ids", ids);
        v("strings", strings);
    }
    void OnLoaded() { count = static_cast<int>(ids.size()); }

    // Linear searches by id.
    std::optional<int> FindId(const std::string& id) const;
    std::optional<std::string> FindString(const std::string& id) const;
};
