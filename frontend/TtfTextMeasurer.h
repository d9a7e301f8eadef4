#pragma once
// Text metrics from the real font, so best fit and layout agree with what the renderer draws.
#include "engine/ui/TextMeasurer.h"

namespace frontend {

class FontLibrary;

class TtfTextMeasurer : public engine::TextMeasurer {
public:
    explicit TtfTextMeasurer(FontLibrary& fonts) : fonts_(fonts) {}
    engine::Vector2 Measure(std::string_view text, int fontSize) const override;
    float LineHeight(int fontSize) const override;
    engine::Vector2 MeasureInFont(std::string_view fontFile, std::string_view text,
                                  int fontSize) const override;
    float LineHeightInFont(std::string_view fontFile, int fontSize) const override;

private:
    FontLibrary& fonts_;
};

} // namespace frontend
