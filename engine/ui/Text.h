#pragma once
// A text drawn in the rect. The string keeps its rich-text tags (<size=N>, <color=...>, <b>, <i>) as written;
// the renderer draws Runs(). Best fit shrinks or grows the size between minSize and maxSize so the text
// fits the rect, measured with the current TextMeasurer.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    Text() : Graphic(GraphicKind::Text) {}

    template <class V> void Fields(V& v) {
        GraphicFields(v);
        v("text", text);
        v("fontSize", fontSize);
        v("font", font);
        v("alignment", alignment);
        v("richText", richText);
        v("bestFit", bestFit);
        v("minSize", minSize);
        v("maxSize", maxSize);
        v("lineSpacing", lineSpacing);
        v("horizontalOverflow", horizontalOverflow);
        v("verticalOverflow", verticalOverflow);
    }
    std::string text;
    int fontSize = 14;
    // Font file name under the fonts folder; empty: the game's default font.
    std::string font;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1.0f;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;

    // The size to draw at: fontSize, or the best fit for the rect.
    int ResolvedFontSize() const;
    // The text split into styled runs (one plain run when rich text is off).
    std::vector<TextRun> Runs() const;
    // The text as the player reads it (tags removed when rich text is on).
    std::string PlainText() const;
    // Lines after wrapping to `width` at `size` ('\n' always breaks).
    std::vector<std::string> WrapLines(float width, int size) const;
    // Size of the text at fontSize without wrapping, and its height when wrapped to the rect's width.
    float PreferredWidth() const;
    float PreferredHeight() const;

private:
    bool Fits(int size, float width, float height) const;
};

} // namespace engine
