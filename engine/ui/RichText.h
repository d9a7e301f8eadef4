#pragma once
// The <size=N> and <color=#RRGGBB[AA]> / <color=name> tags of texts (and <b>, <i>, kept as flags). The
// text keeps its tags as written; the renderer asks for the runs, measuring asks for the plain text.
#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;           // plain UTF-8, may hold '\n'
    std::optional<int> size;    // from the innermost <size>, else the text's own size
    std::optional<Color> color; // from the innermost <color>, else the text's own colour
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    // Splits tagged text into runs. Unknown or malformed tags stay in the text as written.
    static std::vector<TextRun> Parse(std::string_view text);
    // The text with its tags taken out.
    static std::string StripTags(std::string_view text);
    // Parses "#RRGGBB", "#RRGGBBAA" or a colour name (red, white, black, yellow, ...).
    static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace engine
