/*
 * Measures text with the SDL_ttf font that FontLibrary gives for a file and size. The two plain
 * methods pass an empty file name to the InFont ones, which fall back to the base class's metrics
 * when there is no font.
 */
#include "frontend/TtfTextMeasurer.h"

#include "frontend/FontLibrary.h"

#include <algorithm>
#include <string>

namespace frontend {

engine::Vector2 TtfTextMeasurer::Measure(std::string_view text, int fontSize) const {
    return MeasureInFont({}, text, fontSize);
}

float TtfTextMeasurer::LineHeight(int fontSize) const {
    return LineHeightInFont({}, fontSize);
}

engine::Vector2 TtfTextMeasurer::MeasureInFont(std::string_view fontFile, std::string_view text,
                                               int fontSize) const {
    TTF_Font* font = fonts_.Get(std::string(fontFile), fontSize);
    if (!font) return TextMeasurer::Measure(text, fontSize);
    float width = 0;
    int lines = 0;
    std::size_t start = 0;
    // Runs once more than there are line breaks: "a\n" counts as two lines and empty text as one.
    // Empty lines add height but no width, so they skip SDL_ttf.
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string line(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
        width = std::max(width, float(w));
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {width, lines * LineHeightInFont(fontFile, fontSize)};
}

float TtfTextMeasurer::LineHeightInFont(std::string_view fontFile, int fontSize) const {
    TTF_Font* font = fonts_.Get(std::string(fontFile), fontSize);
    return font ? float(TTF_FontLineSkip(font)) : TextMeasurer::LineHeight(fontSize);
}

} // namespace frontend
