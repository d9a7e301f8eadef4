#pragma once
// The bonus table (one for every language), with a lookup by the classic puzzle that carries each row.
#include "puzzle/BonusPuzzleInfoCollection.h"

#include <unordered_map>

struct BonusPuzzleInfoCollectionAsset {
    static constexpr const char* AssetType = "BonusPuzzleInfoCollectionAsset";

    BonusPuzzleInfoCollection collection;
    // Classic puzzle number -> its row; built when the asset is loaded, never stored.
    std::unordered_map<int, BonusPuzzleInfo> lut;

    // Fills `lut` from the rows. A classic puzzle carries one bonus puzzle: a second row for it is logged
    // and skipped, and the rest of the table still goes in.
    void OnLoaded();
    // The row carried by that classic puzzle, or null.
    const BonusPuzzleInfo* Find(int puzzleNumber) const {
        auto it = lut.find(puzzleNumber);
        return it == lut.end() ? nullptr : &it->second;
    }

    template <class V> void Fields(V& v) { v("collection", collection); }
};
