#pragma once
// The sticker album of one language, as the content tools write it ("StickerCollectionAsset/<language>"):
// groups of three stickers in album order. Group ids, places and coins are the same in every language,
// so what a player owns means the same stickers whatever the language.
#include <string>
#include <vector>

struct Sticker {
    std::string name;    // shown in the found overlay
    std::u16string word; // the puzzle word that earns it, compared exactly
    std::string icon;    // the emoji it was drawn from (not read by the game)
    std::string sprite;  // its picture: "Stickers/<sprite>.png" under the streaming assets
    int groupId = 0;
    int indexInGroup = 0;

    template <class V> void Fields(V& v) {
        v("name", name);
        v("word", word);
        v("icon", icon);
        v("sprite", sprite);
        v("groupId", groupId);
        v("indexInGroup", indexInGroup);
    }
};

struct StickerGroup {
    std::string name; // a string id: the group's title
    int id = 0;
    int coins = 0;
    std::vector<Sticker> stickers;

    template <class V> void Fields(V& v) {
        v("name", name);
        v("id", id);
        v("coins", coins);
        v("stickers", stickers);
    }
};

struct StickerCollectionObject {
    std::vector<StickerGroup> stickerGroups;
    template <class V> void Fields(V& v) { v("stickerGroups", stickerGroups); }
};

struct StickerCollectionAsset {
    static constexpr const char* AssetType = "StickerCollectionAsset";
    StickerCollectionObject stickerCollection;
    template <class V> void Fields(V& v) { v("stickerCollection", stickerCollection); }
};
