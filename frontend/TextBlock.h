#pragma once
// A text laid out and drawn into a surface: rich-text runs of their own size and colour, wrapped to the
// rect's width (or not), lines aligned inside the rect, lines that don't fit the rect's height dropped
// (the first always stays). Sizes are drawing pixels.
#include "engine/math/Color.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace frontend {

class FontLibrary;

class TextBlock {
public:
    struct Layout {
        std::string font;
        int size = 14;               // pixels, for runs without <size>
        float scale = 1;             // applies to <size> values too
        engine::Color color;         // for runs without <color>
        float width = 0, height = 0; // the rect, in pixels
        engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
        bool wrap = true;
        bool truncate = true;
        float lineSpacing = 1;
    };

    // The surface holds the drawn lines; offsetX/offsetY place its top-left corner relative to the
    // rect's top-left. Null surface: nothing to draw. The caller frees the surface.
    struct Result {
        SDL_Surface* surface = nullptr;
        float offsetX = 0, offsetY = 0;
    };

    static Result Render(FontLibrary& fonts, const std::vector<engine::TextRun>& runs, const Layout& layout);

    // How the text breaks without drawing it: its lines (wrapped and at breaks), how many of them the
    // rect's height keeps, its widest line and the kept lines' height, in pixels. No lines: no font.
    struct Fit {
        int lines = 0, keptLines = 0;
        float width = 0, height = 0;
    };
    static Fit Measure(FontLibrary& fonts, const std::vector<engine::TextRun>& runs, const Layout& layout);

    // The layout a UI text is drawn with: at its canvas's scale, so pixel sizes are the window's.
    static Layout LayoutOf(const engine::Text& text, engine::Color color);
    // Identifies a layout and its runs, for caching what Render made.
    static std::string Key(const std::vector<engine::TextRun>& runs, const Layout& layout);
};

} // namespace frontend
