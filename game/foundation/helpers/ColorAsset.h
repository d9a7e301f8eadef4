#pragma once
// One colour chosen by the designers (Resources/ColorAsset/<path>.json); reads as the colour itself.
#include "engine/math/Color.h"
#include "engine/math/ColorJson.h"

class ColorAsset {
public:
    static constexpr const char* AssetType = "ColorAsset";

    engine::Color color = engine::Color::White();

    operator engine::Color() const { return color; }

    template <class V> void Fields(V& v) { v("color", color); }
};
