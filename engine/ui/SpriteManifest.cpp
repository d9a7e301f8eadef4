/*
 * Reads the sprite list of the current assets folder on first use and answers lookups by name from
 * memory. Current holds the loaded table and replaces it when the assets folder changes; Find,
 * Named and Loaded go through it, while ReadFile parses a given file without touching that cache.
 */
#include "engine/ui/SpriteManifest.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace {

// One sprite's lists as they stand in the JSON, such as "size": [64, 32]. Their lengths are
// checked later, in ReadFile.
struct ManifestEntry {
    std::vector<float> size;
    std::vector<float> border;
    template <class V> void Fields(V& v) {
        v("size", size);
        v("border", border);
    }
};

struct ManifestFile {
    std::map<std::string, ManifestEntry> sprites;
    template <class V> void Fields(V& v) { v("sprites", sprites); }
};

struct Manifest {
    std::filesystem::path folder;
    bool loaded = false;
    SpriteManifest::Table sprites;
};

// The lock covers both the check and the load, so threads asking at once don't load twice. A
// finished manifest is never altered, only replaced, which lets callers read it after the lock is
// released.
const Manifest& Current() {
    static std::mutex mutex;
    static std::shared_ptr<const Manifest> current;
    std::lock_guard lock(mutex);
    const auto& assets = Folders::AssetsPath();
    if (current && current->folder == assets) return *current;
    auto fresh = std::make_shared<Manifest>();
    fresh->folder = assets;
    // A failed read is cached too, as an empty table with loaded false; the file isn't tried again
    // until the folder changes.
    if (auto table = SpriteManifest::ReadFile(assets / "Sprites" / "sprites.json")) {
        fresh->loaded = true;
        fresh->sprites = std::move(*table);
    }
    // The previous one stays alive for the references handed out from it this run.
    static std::vector<std::shared_ptr<const Manifest>> kept;
    if (current) kept.push_back(current);
    current = fresh;
    return *current;
}

} // namespace

// The pointer leads into the cached table and stays valid after a folder change, though it then
// shows the older folder's data.
const Sprite* SpriteManifest::Find(std::string_view name) {
    const auto& sprites = Current().sprites;
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

Sprite SpriteManifest::Named(std::string_view name) {
    if (const Sprite* s = Find(name)) return *s;
    return Sprite(std::string(name));
}

std::optional<SpriteManifest::Table> SpriteManifest::ReadFile(const std::filesystem::path& file) {
    // A missing file is no error and isn't logged; one that can't be read or parsed is.
    if (!Files::Exists(file)) return std::nullopt;
    auto text = Files::ReadText(file);
    ManifestFile read;
    JsonResult r = text ? Json::Read(*text, read) : JsonResult{false, "can't be read"};
    if (!r) {
        Debug::LogError("[SpriteManifest] " + file.string() + " unreadable: " + r.message);
        return std::nullopt;
    }
    Table table;
    for (auto& [name, entry] : read.sprites) {
        Sprite sprite(name);
        // Lists of another length are ignored: the size then stays zero, meaning unknown, and the
        // borders stay zero, meaning not sliced.
        if (entry.size.size() == 2) sprite.pixelSize = {entry.size[0], entry.size[1]};
        if (entry.border.size() == 4) {
            sprite.borderLeft = entry.border[0];
            sprite.borderBottom = entry.border[1];
            sprite.borderRight = entry.border[2];
            sprite.borderTop = entry.border[3];
        }
        table.emplace(name, sprite);
    }
    return table;
}

bool SpriteManifest::Loaded() {
    return Current().loaded;
}

} // namespace engine
