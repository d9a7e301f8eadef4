#pragma once
// A list of colours chosen by the designers (Resources/ColorsAsset/<path>.json).
#include "engine/math/Color.h"
#include "engine/math/ColorJson.h"

#include <vector>

class ColorsAsset {
public:
    static constexpr const char* AssetType = "ColorsAsset";

    std::vector<engine::Color> colors;

    // White for an index outside the list.
    engine::Color GetColor(int index) const {
        if (index < 0 || index >= GetNumColors()) return engine::Color::White();
        return colors[static_cast<std::size_t>(index)];
    }
    engine::Color operator[](int index) const { return GetColor(index); }
    int GetNumColors() const { return static_cast<int>(colors.size()); }

    template <class V> void Fields(V& v) { v("colors", colors); }
};
