#pragma once
// Measures text for best fit and layout. The headless default gives every character the same advance
// (0.5 x font size) and every line the font size x 1.15 in height, so layouts are deterministic in tests;
// the desktop front end installs one backed by its font's real metrics.
#include "engine/math/Vector2.h"

#include <memory>
#include <string_view>

namespace engine {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Size of `text` (plain UTF-8, no tags; '\n' breaks lines) at `fontSize` pixels, on one line per '\n'.
    virtual Vector2 Measure(std::string_view text, int fontSize) const;
    // Height of one line at `fontSize`.
    virtual float LineHeight(int fontSize) const;
    // The same in the named font (empty: the default), since a bold face runs wider than the regular
    // one; the headless default measures every font alike.
    virtual Vector2 MeasureInFont(std::string_view font, std::string_view text, int fontSize) const;
    virtual float LineHeightInFont(std::string_view font, int fontSize) const;

    // The measurer in use; never null.
    static TextMeasurer* Current();
    // Replaces the measurer in use; null restores the headless default.
    static void SetCurrent(std::shared_ptr<TextMeasurer> measurer);
};

} // namespace engine
