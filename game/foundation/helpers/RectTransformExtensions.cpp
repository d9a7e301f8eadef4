/*
 * Turns the rectangle's world corners into a screen area by flipping y against the display height.
 */
#include "foundation/helpers/RectTransformExtensions.h"

#include "engine/ui/Display.h"

engine::Rect RectTransformExtensions::GetScreenRect(const engine::RectTransform* r,
                                                    const engine::Canvas* canvas) {
    (void)canvas;
    auto corners = r->GetWorldCorners(); // lower-left, upper-left, upper-right, lower-right
    const float height = engine::Display::Height();
    // On a display 1000 high, a top edge at 900 becomes 100 and a bottom edge at 700 becomes 300,
    // giving height 200.
    engine::Vector2 topLeft{corners[1].x, height - corners[1].y};
    engine::Vector2 bottomRight{corners[3].x, height - corners[3].y};
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}
