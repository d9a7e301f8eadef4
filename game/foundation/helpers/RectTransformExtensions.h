#pragma once
// Set or shift one axis of a UI rectangle's anchored position, or its size, and keep the rest.
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Canvas;
}

class RectTransformExtensions {
public:
    static void SetAnchoredPosition(engine::RectTransform* r, float x, float y) {
        r->AnchoredPosition({x, y});
    }
    static void SetAnchoredPositionX(engine::RectTransform* r, float x) {
        r->AnchoredPosition({x, r->AnchoredPosition().y});
    }
    static void SetAnchoredPositionY(engine::RectTransform* r, float y) {
        r->AnchoredPosition({r->AnchoredPosition().x, y});
    }
    static void OffsetAnchoredPositionX(engine::RectTransform* r, float dx) {
        r->AnchoredPosition({r->AnchoredPosition().x + dx, r->AnchoredPosition().y});
    }
    static void OffsetAnchoredPositionY(engine::RectTransform* r, float dy) {
        r->AnchoredPosition({r->AnchoredPosition().x, r->AnchoredPosition().y + dy});
    }
    // The width first, then the height, each with the current anchors.
    static void SetSize(engine::RectTransform* r, float width, float height) {
        r->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
        r->SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
    }
    // The rectangle's screen area with the origin at the top left and y growing downwards. The canvases
    // draw over the screen, so world points are screen points.
    static engine::Rect GetScreenRect(const engine::RectTransform* r, const engine::Canvas* canvas);
};
