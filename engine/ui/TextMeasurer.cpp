/*
 * Estimates text size without a font and holds the measurer shared by the whole program. The
 * variants that take a font go through the virtual Measure and LineHeight, so overriding just
 * those two changes both pairs.
 */
#include "engine/ui/TextMeasurer.h"

#include <algorithm>

namespace engine {

namespace {
std::shared_ptr<TextMeasurer>& Slot() {
    static std::shared_ptr<TextMeasurer> current = std::make_shared<TextMeasurer>();
    return current;
}
} // namespace

// At size 20, "ab" above "cde" is 3 x 10 = 30 wide and 2 x 23 = 46 high; empty text still counts
// as one line.
Vector2 TextMeasurer::Measure(std::string_view text, int fontSize) const {
    float advance = 0.5f * static_cast<float>(fontSize);
    int lines = 1;
    int column = 0, widest = 0;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        if ((ch & 0xC0) == 0x80) continue; // UTF-8 continuation byte: same character
        widest = std::max(widest, ++column);
    }
    return {advance * static_cast<float>(widest), LineHeight(fontSize) * static_cast<float>(lines)};
}

float TextMeasurer::LineHeight(int fontSize) const {
    return 1.15f * static_cast<float>(fontSize);
}

Vector2 TextMeasurer::MeasureInFont(std::string_view /*font*/, std::string_view text, int fontSize) const {
    return Measure(text, fontSize);
}

float TextMeasurer::LineHeightInFont(std::string_view /*font*/, int fontSize) const {
    return LineHeight(fontSize);
}

TextMeasurer* TextMeasurer::Current() {
    return Slot().get();
}

// A pointer taken earlier from Current doesn't keep the old measurer alive.
void TextMeasurer::SetCurrent(std::shared_ptr<TextMeasurer> measurer) {
    Slot() = measurer ? std::move(measurer) : std::make_shared<TextMeasurer>();
}

} // namespace engine
