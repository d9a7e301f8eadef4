/*
 * Turns a type and path into a file under the Resources folder, reads and parses it, and keeps the
 * result in one static map. A load asks the map first, then confines the path, reads, parses and
 * stores; a failure stores nothing, so the next call tries the disk again. The map has no lock, so
 * callers must not load from two threads at once.
 */
#include "engine/io/Resources.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <vector>

namespace engine {

namespace {

constexpr const char* kTag = "[Resources] ";

// (type, path) -> asset. Kinds that share a path live side by side; "~json" holds parsed trees.
using Cache = std::map<std::pair<std::string, std::string>, std::shared_ptr<const void>, std::less<>>;

Cache& TheCache() {
    static Cache cache;
    return cache;
}

constexpr const char* kJsonTree = "~json";

} // namespace

// The map forgets the C++ type, and the callers cast back without a check. One type name must
// therefore stand for one class in both Keep and Cached.
std::shared_ptr<const void> Resources::Cached(std::string_view type, std::string_view path) {
    auto& cache = TheCache();
    auto it = cache.find(std::pair<std::string, std::string>(type, path));
    return it == cache.end() ? nullptr : it->second;
}

void Resources::Keep(std::string_view type, std::string_view path, std::shared_ptr<const void> asset) {
    TheCache()[{std::string(type), std::string(path)}] = std::move(asset);
}

void Resources::LogBad(std::string_view type, std::string_view path, std::string_view why) {
    Debug::LogError(std::string(kTag) + std::string(type) + " \"" + std::string(path) +
                    "\" could not be read: " + std::string(why));
}

std::optional<std::filesystem::path> Resources::AssetFile(std::string_view type, std::string_view path) {
    return Files::Confine(Folders::ResourcesPath() / std::string(type), std::string(path) + ".json");
}

std::optional<std::string> Resources::ReadAssetText(std::string_view type, std::string_view path) {
    auto file = AssetFile(type, path);
    // Confine has logged the refusal already. ReadText below is quiet about a missing file, so
    // that line is logged here.
    if (!file) return std::nullopt;
    auto text = Files::ReadText(*file);
    if (!text)
        Debug::LogError(std::string(kTag) + "No " + std::string(type) + " asset \"" + std::string(path) + "\" (" +
                        file->string() + ")");
    return text;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view type, std::string_view path) {
    // The prefix keeps trees apart from records: type StringTable is kept as ~jsonStringTable, so
    // LoadJson and Load of one path don't cast each other's object.
    std::string cacheType = std::string(kJsonTree) + std::string(type);
    if (auto hit = Cached(cacheType, path)) return std::static_pointer_cast<const nlohmann::json>(hit);
    auto text = ReadAssetText(type, path);
    if (!text) return nullptr;
    auto tree = std::make_shared<nlohmann::json>();
    if (JsonResult r = Json::Parse(*text, *tree); !r) {
        LogBad(type, path, r.message);
        return nullptr;
    }
    Keep(cacheType, path, tree);
    return tree;
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) {
    if (auto hit = Cached("TextAsset", path)) return std::static_pointer_cast<const TextAsset>(hit);
    auto where = Files::Confine(Folders::ResourcesPath() / "TextAsset", path);
    if (!where) return nullptr;
    // Text assets are named without their extension: take the file of that name, whatever it ends in.
    std::error_code ec;
    std::vector<std::filesystem::path> found;
    std::string stem = where->filename().string();
    // A folder that can't be opened gives an empty loop and ends as a missing asset. The stem
    // drops just the last extension: a.b matches a.b.txt but not a.txt.
    for (const auto& entry : std::filesystem::directory_iterator(where->parent_path(), ec)) {
        if (entry.is_regular_file(ec) && entry.path().stem() == stem) found.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes intro.md win over intro.txt whatever order the
    // disk gives.
    std::sort(found.begin(), found.end());
    if (found.empty()) {
        Debug::LogError(std::string(kTag) + "No text asset \"" + std::string(path) + "\"");
        return nullptr;
    }
    auto text = Files::ReadText(found.front());
    if (!text) {
        Debug::LogError(std::string(kTag) + "Text asset \"" + std::string(path) + "\" could not be read");
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>(TextAsset{stem, std::move(*text), found.front()});
    Keep("TextAsset", path, asset);
    return asset;
}

std::size_t Resources::UnloadUnusedAssets() {
    std::size_t dropped = 0;
    auto& cache = TheCache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 is the map's own reference. Assets still held elsewhere stay, so the next
        // load shares them instead of making a second copy.
        if (it->second.use_count() == 1) {
            it = cache.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

void Resources::ClearCache() {
    TheCache().clear();
}

} // namespace engine
