#pragma once
// A list of pictures chosen by the designers (Resources/SpritesAsset/<path>.json), found by index or by
// name; of two pictures with one name, the later one answers to it.
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteJson.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SpritesAsset {
public:
    static constexpr const char* AssetType = "SpritesAsset";

    std::vector<engine::Sprite> sprites;

    // Null outside the list.
    const engine::Sprite* GetSprite(int index) const {
        if (index < 0 || index >= GetNumSprites()) return nullptr;
        return &sprites[static_cast<std::size_t>(index)];
    }
    // Null for an empty or unknown name.
    const engine::Sprite* GetSprite(std::string_view name) const {
        if (name.empty()) return nullptr;
        auto it = byName.find(std::string(name));
        return it == byName.end() ? nullptr : &sprites[it->second];
    }
    const engine::Sprite* operator[](int index) const { return GetSprite(index); }
    const engine::Sprite* operator[](std::string_view name) const { return GetSprite(name); }
    int GetNumSprites() const { return static_cast<int>(sprites.size()); }

    // The name table, made again whenever the asset is loaded.
    void OnLoaded() {
        byName.clear();
        for (std::size_t i = 0; i < sprites.size(); ++i)
            byName[sprites[i].name] = i;
    }

    template <class V> void Fields(V& v) { v("sprites", sprites); }

private:
    std::unordered_map<std::string, std::size_t> byName;
};
