#pragma once
// The screen the canvases fill: its size in pixels and its safe area (the part not covered by notches and
// rounded corners). The front end sets them from its window; tests set them to the device they need.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Display {
public:
    static Vector2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    // Sets the size; a zero or negative size is refused (the default stays). The safe area follows the new
    // size when it covered the whole old screen.
    static void Size(Vector2 pixels);
    static Rect SafeArea();
    static void SafeArea(Rect area);
    // Back to the defaults: 1080 x 1920, safe area the whole screen.
    static void Reset();
};

} // namespace engine
