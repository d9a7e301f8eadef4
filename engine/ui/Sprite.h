#pragma once
// A sprite is named after its file, assets/Sprites/<name>.png. Borders (left, bottom, right, top, in the
// sprite's pixels) make it nine-sliced. The pixel size is optional: the renderer knows it once it has
// loaded the file; scenes that need a native size set it.
#include "engine/math/Vector2.h"

#include <string>

namespace engine {

struct Sprite {
    std::string name; // empty: no sprite
    float borderLeft = 0.0f, borderBottom = 0.0f, borderRight = 0.0f, borderTop = 0.0f;
    Vector2 pixelSize; // zero when not known

    Sprite() = default;
    Sprite(std::string n) : name(std::move(n)) {}
    Sprite(const char* n) : name(n) {}

    bool Empty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
    // The file the renderer loads, relative to the assets folder.
    std::string AssetPath() const { return "Sprites/" + name + ".png"; }
    bool operator==(const Sprite& o) const { return name == o.name; }
};

} // namespace engine
