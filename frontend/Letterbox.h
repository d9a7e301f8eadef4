#pragma once
// Where the game sits in the window: the largest area of the canvas's aspect, centred, with bars on the
// other sides. Window points (logical, top-left origin) map to the game's screen pixels (lower-left
// origin, y up) through it; high-DPI windows have more drawing pixels than logical ones.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace frontend {

class Letterbox {
public:
    Letterbox() = default;
    // output: drawing pixels of the window; window: its logical size; aspect: width over height.
    Letterbox(engine::Vector2 output, engine::Vector2 window, float aspect);

    // The game area in drawing pixels, from the top-left of the window.
    const engine::Rect& Area() const { return area_; }
    // The game's screen size in pixels (the area's size, whole pixels).
    engine::Vector2 ScreenSize() const;
    // A window point as a screen point of the game (may fall outside the screen, on a bar).
    engine::Vector2 WindowToScreen(engine::Vector2 windowPoint) const;
    // A point in the window's 0..1 space (touches) as a screen point of the game.
    engine::Vector2 NormalizedToScreen(engine::Vector2 normalized) const;
    // A screen point of the game as a GUI point (same pixels, top-left origin).
    engine::Vector2 ScreenToGui(engine::Vector2 screenPoint) const;

private:
    engine::Rect area_;
    engine::Vector2 scale_{1, 1}; // drawing pixels per logical pixel
    engine::Vector2 window_;
};

} // namespace frontend
