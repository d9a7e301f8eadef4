#pragma once
// Size of one immediate-mode control in screen pixels: a fixed side, or a side left free (0) with an
// optional minimum. Debug pages size their controls as shares of their page this way.
namespace engine {

struct GuiOptions {
    float width = 0;  // fixed width; 0 leaves it to the layout
    float height = 0; // fixed height; 0 leaves it to the content
    float minWidth = 0;
    float minHeight = 0;

    static GuiOptions Size(float w, float h) { return {w, h, 0, 0}; }
    static GuiOptions Width(float w) { return {w, 0, 0, 0}; }
    static GuiOptions Height(float h) { return {0, h, 0, 0}; }
};

} // namespace engine
