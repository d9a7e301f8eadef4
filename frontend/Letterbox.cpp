/*
 * Fits a fixed-aspect game area into the window and converts points between the two. The
 * constructor settles area and scale once and the conversions just read them, so a resized window
 * needs a new Letterbox.
 */
#include "frontend/Letterbox.h"

#include <cmath>

namespace frontend {

Letterbox::Letterbox(engine::Vector2 output, engine::Vector2 window, float aspect) : window_(window) {
    scale_ = {window.x > 0 ? output.x / window.x : 1.0f, window.y > 0 ? output.y / window.y : 1.0f};
    float w = output.x, h = output.y;
    if (aspect > 0 && w > 0 && h > 0) {
        // An output of 1920 x 1080 with aspect 4:3 gives w = 1440 and a bar of 240 on either side.
        if (w / h > aspect)
            w = std::round(h * aspect); // too wide: bars left and right
        else
            h = std::round(w / aspect); // too tall: bars above and below
    }
    area_ = {std::floor((output.x - w) / 2), std::floor((output.y - h) / 2), w, h};
}

engine::Vector2 Letterbox::ScreenSize() const {
    return {area_.width, area_.height};
}

engine::Vector2 Letterbox::WindowToScreen(engine::Vector2 p) const {
    float x = p.x * scale_.x - area_.x;
    float y = p.y * scale_.y - area_.y;
    return {x, area_.height - y};
}

engine::Vector2 Letterbox::NormalizedToScreen(engine::Vector2 n) const {
    return WindowToScreen({n.x * window_.x, n.y * window_.y});
}

engine::Vector2 Letterbox::ScreenToGui(engine::Vector2 p) const {
    return {p.x, area_.height - p.y};
}

} // namespace frontend
