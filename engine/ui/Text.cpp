#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMeasurer.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<TextRun> Text::Runs() const {
    if (!richText) return {TextRun{text, std::nullopt, std::nullopt, false, false}};
    return RichText::Parse(text);
}

std::string Text::PlainText() const {
    return richText ? RichText::StripTags(text) : text;
}

std::vector<std::string> Text::WrapLines(float width, int size) const {
    const TextMeasurer* m = TextMeasurer::Current();
    std::string plain = PlainText();
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = plain.find('\n', start);
        std::string para = plain.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (horizontalOverflow == HorizontalOverflow::Overflow || width <= 0.0f) {
            lines.push_back(para);
        } else {
            // Greedy by words; a word wider than the line stands alone on its line.
            std::string line;
            std::size_t i = 0;
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && m->MeasureInFont(font, candidate, size).x > width) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

bool Text::Fits(int size, float width, float height) const {
    // Measured at the pixel size the text is drawn at on its canvas: a font's metrics don't scale
    // exactly, and a text that fits at 52 units may need a second line at the 19 pixels it gets.
    const Canvas* c = canvas();
    const float scale = c ? c->ScaleFactor() : 1.0f;
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
    // A pixel to spare on each side: the renderer places words one by one, which can round a pixel wider.
    width = width * scale - 1.0f;
    height = height * scale - 1.0f;
    const TextMeasurer* m = TextMeasurer::Current();
    auto lines = WrapLines(width, px);
    float lineHeight = m->LineHeightInFont(font, px) * lineSpacing;
    if (lineHeight * static_cast<float>(lines.size()) > height + 0.01f) return false;
    for (const auto& l : lines)
        if (m->MeasureInFont(font, l, px).x > width + 0.01f) return false;
    return true;
}

int Text::ResolvedFontSize() const {
    if (!bestFit) return fontSize;
    RectTransform* rt = rectTransform();
    if (!rt) return fontSize;
    Vector2 s = rt->Size();
    int lo = std::max(1, minSize), hi = std::max(lo, maxSize);
    if (Fits(hi, s.x, s.y)) return hi;
    // Largest size that fits; the smallest allowed when none does.
    int best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (Fits(mid, s.x, s.y)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

float Text::PreferredWidth() const {
    const TextMeasurer* m = TextMeasurer::Current();
    return m->MeasureInFont(font, PlainText(), fontSize).x;
}

float Text::PreferredHeight() const {
    const TextMeasurer* m = TextMeasurer::Current();
    RectTransform* rt = rectTransform();
    float width = rt ? rt->Size().x : 0.0f;
    auto lines = WrapLines(width, fontSize);
    return m->LineHeightInFont(font, fontSize) * lineSpacing * static_cast<float>(lines.size());
}

} // namespace engine
