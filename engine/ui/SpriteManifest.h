#pragma once
// The art's one list of sprites (assets/Sprites/sprites.json): each sprite's pixel size and nine-slice
// borders. Read once per assets folder; without the file every sprite is drawn plain.
//     {"sprites": {"button_primary": {"size": [480, 160], "border": [60, 60, 60, 60]}, ...}}
// Borders are left, bottom, right, top in the sprite's pixels.
#include "engine/ui/Sprite.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SpriteManifest {
public:
    // The sprite of that name with its size and borders; null when the manifest doesn't list it.
    static const Sprite* Find(std::string_view name);
    // The listed sprite, or a plain one of that name.
    static Sprite Named(std::string_view name);
    // Whether a manifest was read for the current assets folder.
    static bool Loaded();

    // The sprites a manifest file lists, by name; none (and one log line when it exists) when it can't
    // be read. The front end reads its own sprites folder's manifest with this.
    using Table = std::map<std::string, Sprite, std::less<>>;
    static std::optional<Table> ReadFile(const std::filesystem::path& file);
};

} // namespace engine
