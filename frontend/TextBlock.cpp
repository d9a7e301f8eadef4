/*
 * Lays out styled text runs and draws them into one transparent surface. LayoutOf turns a text
 * widget into pixel values, and BreakLines uses these to split the runs into placed pieces, wrap
 * them and cut what doesn't fit. Measure and Render both go through BreakLines, so a measured size
 * agrees with the drawn one. The fonts come from the FontLibrary and are shared, so a style set on
 * one has to be taken off again after use.
 */
#include "frontend/TextBlock.h"

#include "frontend/FontLibrary.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

// A word or a stretch of spaces, with x counted from the start of its line. The style is kept here
// because the shared font doesn't hold it until drawing.
struct Piece {
    std::string text;
    TTF_Font* font;
    SDL_Color color;
    int x = 0, width = 0;
    bool space = false;
    int style = 0;
};

// A skip of 0 means that no piece was added, which is how BreakLines recognises an empty line.
struct Line {
    std::vector<Piece> pieces;
    int width = 0; // without trailing spaces
    int ascent = 0, descent = 0, skip = 0;
};

Uint8 Byte(float v) {
    return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

int Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// Splits a run into words, spaces and line breaks.
std::vector<std::string> Tokens(const std::string& text) {
    // "Hi", two spaces, "you" and a line break come out as four tokens: the spaces stay together
    // and the break stands alone. No token is empty, so callers may look at the first character.
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) out.push_back(std::move(cur));
        cur.clear();
    };
    for (char c : text) {
        if (c == '\n') {
            flush();
            out.emplace_back("\n");
        } else if (c == ' ') {
            if (!cur.empty() && cur.back() != ' ') flush();
            cur += c;
        } else {
            if (!cur.empty() && cur.back() == ' ') flush();
            cur += c;
        }
    }
    flush();
    return out;
}

// Only words extend the width, but spaces between them count through the x of the next word: 40 +
// 5 + 30 gives 75, while a space after the last word adds nothing.
void Finish(Line& line) {
    line.width = 0;
    for (const auto& p : line.pieces)
        if (!p.space) line.width = std::max(line.width, p.x + p.width);
}

} // namespace

std::string TextBlock::Key(const std::vector<engine::TextRun>& runs, const Layout& l) {
    // The alpha of the layout's colour is left out, as runs without their own colour are drawn
    // opaque; fading it keeps the same key.
    std::string key = l.font + '|' + std::to_string(l.size) + '|' + std::to_string(l.scale) + '|' +
                      std::to_string(Byte(l.color.r)) + ',' + std::to_string(Byte(l.color.g)) + ',' +
                      std::to_string(Byte(l.color.b)) + '|' + std::to_string(int(l.width)) + 'x' +
                      std::to_string(int(l.height)) + '|' + std::to_string(int(l.alignment)) +
                      (l.wrap ? "w" : "") + (l.truncate ? "t" : "") + std::to_string(l.lineSpacing);
    for (const auto& r : runs) {
        // The control characters mark where runs and their text begin. Without them the runs "ab",
        // "c" and "a", "bc" would give the same key.
        key += '\x1f';
        if (r.size) key += std::to_string(*r.size);
        if (r.color)
            key += '#' + std::to_string(Byte(r.color->r)) + ',' + std::to_string(Byte(r.color->g)) + ',' +
                   std::to_string(Byte(r.color->b)) + ',' + std::to_string(Byte(r.color->a));
        key += '\x1e' + r.text;
    }
    return key;
}

namespace {

// Breaks the runs into lines as they are drawn and keeps the lines that fit the rect's height.
// Returns false when a font can't be opened.
bool BreakLines(FontLibrary& fonts, const std::vector<engine::TextRun>& runs, const TextBlock::Layout& l,
                std::vector<Line>& lines, std::vector<float>& tops, float& blockHeight, std::size_t& total,
                float& widest) {
    // Starts with one line so that lines.back() is valid, even for text with no runs.
    lines.assign(1, Line{});
    float maxWidth = l.width;
    for (const auto& run : runs) {
        // A run's own size is still unscaled, while l.size was scaled in LayoutOf: a run size of
        // 20 at scale 1.5 becomes 30 pixels.
        int px = run.size ? int(std::lround(*run.size * l.scale)) : l.size;
        // <b> in the game's own font takes its bold cut; other fonts are thickened by SDL_ttf
        bool boldCut = run.bold && l.font.empty();
        TTF_Font* font = fonts.Get(boldCut ? FontLibrary::kBoldFont : l.font, std::max(px, 1));
        if (!font) return false;
        int style = (run.bold && !boldCut ? TTF_STYLE_BOLD : 0) | (run.italic ? TTF_STYLE_ITALIC : 0);
        // Has to be set before the tokens are measured, since bold and italic can change their
        // width.
        TTF_SetFontStyle(font, style);
        engine::Color c = run.color ? *run.color : l.color;
        SDL_Color color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(run.color ? c.a : 1.0f)};
        for (auto& token : Tokens(run.text)) {
            if (token == "\n") {
                lines.emplace_back();
                continue;
            }
            Line* line = &lines.back();
            bool space = token.front() == ' ';
            int width = Width(font, token);
            int end = line->pieces.empty() ? 0 : line->pieces.back().x + line->pieces.back().width;
            // With 100 pixels of room and 80 used, a word of 30 moves to the next line at x = 0. A
            // word too wide for any line stays whole on its own, because an empty line never
            // wraps. Spaces don't wrap either; they may hang over the edge.
            if (l.wrap && !space && !line->pieces.empty() && end + width > maxWidth) {
                lines.emplace_back();
                line = &lines.back();
                end = 0;
            }
            if (space && line->pieces.empty() && lines.size() > 1)
                continue; // a wrapped line starts at a word
            line->pieces.push_back({token, font, color, end, width, space, style});
            line->ascent = std::max(line->ascent, TTF_FontAscent(font));
            // SDL_ttf gives the descent as a negative number, so it is negated to a height.
            line->descent = std::max(line->descent, -TTF_FontDescent(font));
            line->skip = std::max(line->skip, TTF_FontLineSkip(font));
        }
    }
    for (const auto& line : lines)
        for (const auto& p : line.pieces)
            TTF_SetFontStyle(p.font, TTF_STYLE_NORMAL);
    // empty lines keep the height of the text's own size
    TTF_Font* base = fonts.Get(l.font, std::max(l.size, 1));
    if (!base) return false;
    float y = 0;
    std::size_t kept = 0;
    // Counted before cutting, so that Measure can report both all lines and those kept.
    total = lines.size();
    widest = 0;
    tops.clear();
    for (auto& line : lines) {
        Finish(line);
        if (line.skip == 0) {
            line.ascent = TTF_FontAscent(base);
            line.descent = -TTF_FontDescent(base);
            line.skip = TTF_FontLineSkip(base);
        }
        widest = std::max(widest, float(line.width));
        // The first line keeps its natural height, and spacing is added above later ones. A skip
        // of 20 with spacing 1.5 gives tops of 0, 30 and 60 and a block height of 80.
        float height = line.skip * (tops.empty() ? 1.0f : l.lineSpacing);
        // The first line stays even if it is too tall, and half a pixel of slack absorbs rounding.
        // In a height of 50, lines of 20 fit twice; the third would reach 60.
        if (l.truncate && kept > 0 && y + height > l.height + 0.5f) break;
        tops.push_back(y + (tops.empty() ? 0 : line.skip * (l.lineSpacing - 1)));
        y += height;
        ++kept;
    }
    lines.resize(kept);
    blockHeight = y;
    return true;
}

} // namespace

TextBlock::Layout TextBlock::LayoutOf(const engine::Text& text, engine::Color color) {
    const auto* rt = text.rectTransform();
    const engine::Canvas* canvas = text.canvas();
    // Laid out at the canvas's scale, which holds still; scale tweens stretch the finished texture instead.
    float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    Layout layout;
    layout.font = text.font;
    layout.scale = scale;
    layout.size = std::max(1, int(std::lround(text.ResolvedFontSize() * scale)));
    layout.color = color;
    // Without a rect the width is 0, so wrapping text puts each word on its own line.
    layout.width = rt ? rt->Width() * scale : 0;
    layout.height = rt ? rt->Height() * scale : 0;
    layout.alignment = text.alignment;
    layout.wrap = text.horizontalOverflow == engine::Text::HorizontalOverflow::Wrap;
    layout.truncate = text.verticalOverflow == engine::Text::VerticalOverflow::Truncate;
    layout.lineSpacing = text.lineSpacing;
    return layout;
}

TextBlock::Fit TextBlock::Measure(FontLibrary& fonts, const std::vector<engine::TextRun>& runs,
                                  const Layout& layout) {
    std::vector<Line> lines;
    std::vector<float> tops;
    Fit fit;
    std::size_t total = 0;
    // If a font can't be opened, the Fit is returned as it was constructed.
    if (!BreakLines(fonts, runs, layout, lines, tops, fit.height, total, fit.width)) return fit;
    fit.lines = int(total);
    fit.keptLines = int(lines.size());
    return fit;
}

TextBlock::Result TextBlock::Render(FontLibrary& fonts, const std::vector<engine::TextRun>& runs,
                                    const Layout& l) {
    std::vector<Line> lines;
    std::vector<float> tops;
    float blockHeight = 0, widest = 0;
    std::size_t total = 0;
    if (!BreakLines(fonts, runs, l, lines, tops, blockHeight, total, widest)) return {};

    // The share of the spare room that goes to the left of and above the text: 0, a half or all of
    // it.
    float ax = 0, ay = 0;
    switch (l.alignment) {
    case engine::TextAnchor::UpperCenter:
    case engine::TextAnchor::MiddleCenter:
    case engine::TextAnchor::LowerCenter:
        ax = 0.5f;
        break;
    case engine::TextAnchor::UpperRight:
    case engine::TextAnchor::MiddleRight:
    case engine::TextAnchor::LowerRight:
        ax = 1;
        break;
    default:
        break;
    }
    switch (l.alignment) {
    case engine::TextAnchor::MiddleLeft:
    case engine::TextAnchor::MiddleCenter:
    case engine::TextAnchor::MiddleRight:
        ay = 0.5f;
        break;
    case engine::TextAnchor::LowerLeft:
    case engine::TextAnchor::LowerCenter:
    case engine::TextAnchor::LowerRight:
        ay = 1;
        break;
    default:
        break;
    }
    std::vector<float> xs;
    float minX = 1e9f, maxX = -1e9f;
    // Each line is aligned by itself, and the surface spans just the lines' extent. Centred in
    // 200, lines of 120 and 60 start at 40 and 70, so the surface is 120 wide and the second line
    // sits 30 into it.
    for (const auto& line : lines) {
        float x = std::floor((l.width - line.width) * ax);
        xs.push_back(x);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + line.width);
    }
    int w = int(std::ceil(maxX - minX)), h = int(std::ceil(blockHeight));
    // Text made of spaces alone has no width and ends here with an empty result.
    if (w <= 0 || h <= 0) return {};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return {};
    // Fully transparent, but white: when the texture is stretched with filtering, black pixels
    // here could darken the glyphs' edges.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        for (const auto& p : line.pieces) {
            if (p.space) continue;
            // The same style as when measured, or the glyphs wouldn't match the x and width worked
            // out for them.
            TTF_SetFontStyle(p.font, p.style);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), p.color);
            TTF_SetFontStyle(p.font, TTF_STYLE_NORMAL); // shared with measuring, which wants plain text
            if (!glyphs) continue;
            // copied, not blended: the block is transparent and its edges keep the glyphs' own colour
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            // Puts pieces of different sizes on one baseline: in a line with ascent 30, a piece
            // with ascent 20 starts 10 pixels lower.
            SDL_Rect at{int(xs[i] - minX) + p.x, int(tops[i]) + line.ascent - TTF_FontAscent(p.font),
                        glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs, nullptr, surface, &at);
            SDL_FreeSurface(glyphs);
        }
    }
    // The offsets place the surface within the text's rect. A block of 40 in a height of 100 gets
    // 30 when centred; a block taller than the rect gets a negative offset and spills over both
    // edges.
    return {surface, minX, std::floor((l.height - blockHeight) * ay)};
}

} // namespace frontend
