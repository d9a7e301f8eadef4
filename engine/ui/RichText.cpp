/*
 * Splits text with size, color, b and i tags into runs of one style each. Parse keeps a stack of
 * styles and ends a run at every tag it accepts; a tag it doesn't accept stays in the text as
 * written. ParseColor reads the colour values, and StripTags joins the text of the runs.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

// The complete style at one nesting depth, copied from the enclosing one and then changed, so
// popping restores the outer style. An unset size or colour means no tag gave one.
struct Style {
    std::optional<int> size;
    std::optional<Color> color;
    bool bold = false, italic = false;
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    // The length check keeps a lone quote from counting as both ends of a pair.
    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        // Alpha starts at 1, so six digits give an opaque colour and eight set it.
        float ch[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); i += 2) {
            int hi = Hex(v[i]), lo = Hex(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0.
            ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return Color(ch[0], ch[1], ch[2], ch[3]);
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named names[] = {
        {"white", {1, 1, 1, 1}},       {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},    {"blue", {0, 0, 1, 1}},          {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.647f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    // Names match exactly, in lower case; an unknown or empty one gives no colour.
    for (const auto& n : names)
        if (n.name == v) return n.color;
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<TextRun> runs;
    // The plain style at the bottom is never popped, as the stack is always one longer than
    // openTags, so back() is valid throughout.
    std::vector<Style> stack{Style{}};
    std::vector<std::string> openTags; // tag names in nesting order, parallel to stack[1..]
    std::string current;
    // Uses the style on top of the stack, so it must run before a push or pop, while that style
    // still belongs to the collected text. Empty text makes no run.
    auto flush = [&] {
        if (current.empty()) return;
        const Style& s = stack.back();
        runs.push_back({std::move(current), s.size, s.color, s.bold, s.italic});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool ending = !tag.empty() && tag[0] == '/';
                std::string_view body = ending ? tag.substr(1) : tag;
                std::size_t eq = body.find('=');
                std::string_view name = body.substr(0, eq);
                std::string_view value =
                    eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
                bool handled = false;
                if (ending) {
                    // Only the innermost open tag can be closed. In "<b><i>x</b>" the "</b>" is
                    // kept as text and both styles go on.
                    if (!openTags.empty() && openTags.back() == name) {
                        flush();
                        openTags.pop_back();
                        stack.pop_back();
                        handled = true;
                    }
                } else {
                    Style next = stack.back();
                    if (name == "size" && !value.empty()) {
                        int n = 0;
                        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
                        // The whole value must be a positive number that fits an int: "12px", "0"
                        // and "-3" leave the tag as text.
                        if (ec == std::errc() && p == value.data() + value.size() && n > 0) {
                            next.size = n;
                            handled = true;
                        }
                    } else if (name == "color") {
                        if (auto c = ParseColor(value)) {
                            next.color = *c;
                            handled = true;
                        }
                    } else if (name == "b" && value.empty()) {
                        next.bold = handled = true;
                    } else if (name == "i" && value.empty()) {
                        next.italic = handled = true;
                    }
                    if (handled) {
                        flush();
                        stack.push_back(next);
                        openTags.emplace_back(name);
                    }
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Takes one character only, so the scan resumes right after a rejected "<". In "a < b
        // <b>c</b>" the first "<" stays as text and the real "<b>" is still found.
        current.push_back(text[i]);
        ++i;
    }
    // Writes the text after the last tag. A tag left open simply applies to the end.
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // Going through Parse removes exactly the tags that would be applied: "a<u>b</u>" comes back
    // unchanged.
    for (const auto& run : Parse(text))
        out += run.text;
    return out;
}

} // namespace engine
