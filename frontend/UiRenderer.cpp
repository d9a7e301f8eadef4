/*
 * Turns a list of UI draw items into SDL draws. Begin sets the area and frame, then Prepare turns
 * each item into a piece: a run of vertices in the shared pieceVertices_, with a texture, a clip
 * and the pixel boxes it may touch. DrawPiece hands a piece to Submit, which picks plain copies or
 * triangles. Draw submits every piece; DrawChanges compares signatures with the last shown ones
 * and repaints only the affected region over a cached picture of the lower items. End comes last,
 * as it destroys textures that have gone unused.
 */
#include "frontend/UiRenderer.h"

#include "frontend/FontLibrary.h"
#include "frontend/PngFile.h"
#include "frontend/TextBlock.h"

#include "engine/fx/ParticleEmitter.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteManifest.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace frontend {

namespace {

using engine::Vector2;

// Text textures that haven't drawn for this many frames are released.
constexpr long kTextKeepFrames = 3;

// Clamps first, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and values above 1 stay at
// 255 instead of wrapping.
Uint8 Byte(float v) {
    return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
SDL_Color ToSdl(const engine::Color& c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}
float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Where a ray from c at angle a (degrees) leaves the unit square.
Vector2 SquareEdge(Vector2 c, float degrees) {
    float r = degrees * 3.14159265f / 180.0f;
    float dx = std::cos(r), dy = std::sin(r);
    // t becomes the distance to the nearest side the ray heads for. The 1e-6 limits leave out
    // sides the ray runs parallel to, which would divide by nearly zero. From (0.5, 0.5) at 45
    // degrees both sides give about 0.707, so the ray leaves at (1, 1).
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

float AngleTo(Vector2 c, Vector2 p) {
    return std::atan2(p.y - c.y, p.x - c.x) * 180.0f / 3.14159265f;
}

} // namespace

// u runs along the bottom edge and v up the left one, both 0 to 1. As right and up are pixel
// vectors, a turned rectangle needs no special case.
SDL_FPoint UiRenderer::Quad::At(float u, float v) const {
    return {origin.x + right.x * u + up.x * v, origin.y + right.y * u + up.y * v};
}

UiRenderer::UiRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::filesystem::path spritesFolder)
    : renderer_(renderer), fonts_(fonts), sprites_(std::move(spritesFolder)), textures_(renderer) {
    LoadManifest();
}

void UiRenderer::LoadManifest() {
    // The art's nine-slice borders travel with the sprites, so a sliced image whose view named only the
    // sprite still keeps its corners.
    manifest_ =
        engine::SpriteManifest::ReadFile(sprites_ / "sprites.json").value_or(engine::SpriteManifest::Table{});
}

UiRenderer::~UiRenderer() {
    if (cache_) SDL_DestroyTexture(cache_);
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

// Item coordinates count up from the area's bottom and SDL's count down from the top, so y is
// flipped here: y = 0 lands on the area's bottom edge. Three corners are enough, since the quad is
// treated as a parallelogram.
UiRenderer::Quad UiRenderer::QuadOf(const engine::DrawItem& item) const {
    auto px = [&](Vector2 w) { return Vector2{area_.x + w.x, area_.y + area_.height - w.y}; };
    Vector2 ll = px(item.corners[0]), ul = px(item.corners[1]), lr = px(item.corners[3]);
    return {ll, lr - ll, ul - ll};
}

// Both the hit and the miss stamp the frame and time, which ReleaseSprites reads to tell how long
// a sprite has gone unused.
const UiRenderer::SpriteTexture& UiRenderer::Sprite(const std::string& name) {
    auto it = spriteTextures_.find(name);
    if (it != spriteTextures_.end()) {
        it->second.lastUsed = frame_;
        it->second.usedAt = drawnAt_;
        return it->second;
    }
    SpriteTexture s;
    s.lastUsed = frame_;
    s.usedAt = drawnAt_;
    // sprite names are file names under the sprites folder, never paths out of it
    auto file = engine::Files::Confine(sprites_, name + ".png");
    if (auto pixels = file ? PngFile::Read(*file) : nullptr) {
        s.texture = textures_.Upload(*pixels);
        s.width = pixels->Width();
        s.height = pixels->Height();
    }
    // A file that is missing or can't be read is stored too, with a null texture, so it isn't read
    // again on each draw. ReleaseSprites erases only entries that have a texture, so such an entry
    // stays.
    return spriteTextures_.emplace(name, s).first->second;
}

// A border set on the sprite itself wins over the manifest's. Without either, the sprite comes
// back borderless and DrawImage draws it unsliced.
engine::Sprite UiRenderer::SlicedBorder(const engine::Sprite& sprite) const {
    if (sprite.HasBorder()) return sprite;
    auto it = manifest_.find(sprite.name);
    if (it == manifest_.end()) return sprite;
    engine::Sprite s = sprite;
    s.borderLeft = it->second.borderLeft;
    s.borderBottom = it->second.borderBottom;
    s.borderRight = it->second.borderRight;
    s.borderTop = it->second.borderTop;
    return s;
}

// (s0, t0) is the picture's top-left and (s1, t1) its bottom-right. v counts up while t counts
// down, so t1 goes with v0. UprightRect relies on this vertex order: a, b, e, a, e, d.
void UiRenderer::Rect(std::vector<SDL_Vertex>& out, const Quad& q, SDL_Color c, float u0, float v0, float u1,
                      float v1, float s0, float t0, float s1, float t1) const {
    SDL_Vertex a{q.At(u0, v0), c, {s0, t1}}, b{q.At(u1, v0), c, {s1, t1}};
    SDL_Vertex d{q.At(u0, v1), c, {s0, t0}}, e{q.At(u1, v1), c, {s1, t0}};
    out.insert(out.end(), {a, b, e, a, e, d});
}

// Builds a fan of triangles round a centre inside the unit square, then maps its points into the
// part of the quad given by u0..v1. Angles are in degrees, counted anticlockwise from the right,
// with y up.
void UiRenderer::RadialFill(std::vector<SDL_Vertex>& out, const Quad& q, SDL_Color c,
                            const engine::Image& image, float u0, float v0, float u1, float v1) const {
    using M = engine::Image::FillMethod;
    // The clamp keeps the index inside the four-entry tables below.
    int origin = std::clamp(image.fillOrigin, 0, 3);
    Vector2 centre;
    float start = 0, sweep = 0;
    if (image.fillMethod == M::Radial90) {
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = corners[origin];
        // start is where a clockwise fill begins. Origin 0 is the lower-left corner: the fill
        // starts at 90, straight up, and turns down to 0, along the bottom edge.
        start = 90.0f - 90.0f * origin;
        sweep = 90;
    } else if (image.fillMethod == M::Radial180) {
        static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = edges[origin];
        start = 180.0f - 90.0f * origin;
        sweep = 180;
    } else {
        centre = {0.5f, 0.5f};
        // Origin 0 starts straight down (-90), 1 to the right, 2 straight up and 3 to the left.
        start = -90.0f + 90.0f * origin;
        sweep = 360;
    }
    // clockwise turns the angle down; the other way starts from the far side of the sweep
    float direction = image.fillClockwise ? -1.0f : 1.0f;
    // For Radial90 at origin 0 this moves the start from 90 to 0, and the fill then turns up to
    // 90, covering the same quarter. A full circle starts at the same angle either way.
    if (!image.fillClockwise && sweep < 360) start -= sweep;
    float amount = sweep * std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    // the fan's points: every 15 degrees, plus the square's corners so its edges stay straight
    std::vector<float> angles;
    for (float a = 0; a < amount; a += 15)
        angles.push_back(a);
    angles.push_back(amount);
    // A corner that is the centre itself has no angle and is left out.
    for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        if (corner == centre) continue;
        float rel = (AngleTo(centre, corner) - start) * direction;
        // fmod keeps the sign of its input, hence the added 360 and the second fmod. Clockwise
        // from -90 round the middle, corner (0, 0) at -135 gives 45, while corner (1, 0) at -45
        // gives -45, which becomes 315.
        rel = std::fmod(std::fmod(rel, 360.0f) + 360.0f, 360.0f);
        if (rel > 0 && rel < amount) angles.push_back(rel);
    }
    // Corners were added after the steps, and the fan joins neighbouring angles, so they must be
    // in order. A corner that falls on a 15-degree step only adds a triangle with no area.
    std::sort(angles.begin(), angles.end());
    auto vertex = [&](Vector2 p) {
        return SDL_Vertex{q.At(u0 + p.x * (u1 - u0), v0 + p.y * (v1 - v0)), c, {p.x, 1 - p.y}};
    };
    SDL_Vertex mid = vertex(centre);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        out.push_back(mid);
        out.push_back(vertex(SquareEdge(centre, start + direction * angles[i])));
        out.push_back(vertex(SquareEdge(centre, start + direction * angles[i + 1])));
    }
}

namespace {

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether six vertices from Rect() make an upright rectangle of one colour whose picture is upright too
// (only scaled or mirrored): such a rectangle is a plain (scaled) copy, which SDL's software renderer does
// many times faster than the same two triangles.
bool UprightRect(const SDL_Vertex* v) {
    // Vertices 3 and 4 should repeat 0 and 2, which leaves 5 as the fourth corner. The comparisons
    // are exact, so a rectangle that is even slightly turned is drawn as triangles.
    const SDL_Vertex &a = v[0], &b = v[1], &e = v[2], &d = v[5];
    if (!(v[3].position.x == a.position.x && v[3].position.y == a.position.y &&
          v[4].position.x == e.position.x && v[4].position.y == e.position.y))
        return false;
    for (int i = 1; i < 6; ++i)
        if (!SameColor(v[i].color, a.color)) return false;
    return a.position.y == b.position.y && d.position.y == e.position.y && a.position.x == d.position.x &&
           b.position.x == e.position.x && a.tex_coord.y == b.tex_coord.y && d.tex_coord.y == e.tex_coord.y &&
           a.tex_coord.x == d.tex_coord.x && b.tex_coord.x == e.tex_coord.x;
}

} // namespace

// Walks the vertices in order, drawing upright rectangles as fills or copies and gathering other
// triangles into runs. A gathered run is flushed before the next rectangle is drawn, so later
// shapes still cover earlier ones.
void UiRenderer::Submit(SDL_Texture* texture, const SDL_Vertex* vertices, std::size_t n) {
    std::size_t pending = 0; // start of the triangles not drawn yet
    auto flush = [&](std::size_t end) {
        if (end > pending)
            SDL_RenderGeometry(renderer_, texture, vertices + pending, int(end - pending), nullptr, 0);
    };
    int tw = 0, th = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    std::size_t i = 0;
    while (i < n) {
        // Moves on by one triangle, leaving pending where it is so the run grows. A fan of four
        // triangles with no upright pair thus goes out as a single call in the last flush.
        if (i + 6 > n || !UprightRect(&vertices[i])) {
            i += 3;
            continue;
        }
        flush(i);
        const SDL_Vertex &a = vertices[i], &e = vertices[i + 2];
        float x0 = std::min(a.position.x, e.position.x), x1 = std::max(a.position.x, e.position.x);
        float y0 = std::min(a.position.y, e.position.y), y1 = std::max(a.position.y, e.position.y);
        // Edges on whole pixels, each rounded on its own, so the pieces of a sliced image meet without seams.
        float left = std::round(x0), top = std::round(y0);
        SDL_FRect dst{left, top, std::round(x1) - left, std::round(y1) - top};
        // A rectangle from 10.1 to 10.4 rounds to no width. Moving pending past it keeps it from
        // being drawn as triangles instead.
        if (dst.w <= 0 || dst.h <= 0) {
            i += 6;
            pending = i;
            continue;
        }
        const SDL_Color& c = a.color;
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
        } else {
            // The picture's corner at the rectangle's top-left, and whether it runs the other way.
            float s0 = a.position.x <= e.position.x ? a.tex_coord.x : e.tex_coord.x;
            float s1 = a.position.x <= e.position.x ? e.tex_coord.x : a.tex_coord.x;
            float t0 = a.position.y <= e.position.y ? a.tex_coord.y : e.tex_coord.y;
            float t1 = a.position.y <= e.position.y ? e.tex_coord.y : a.tex_coord.y;
            // Source rectangles need positive sizes, so a mirrored picture is given by its smaller
            // coordinate and absolute size, and the flip flags restore its direction.
            int flip = (s0 > s1 ? SDL_FLIP_HORIZONTAL : 0) | (t0 > t1 ? SDL_FLIP_VERTICAL : 0);
            // Turns texture fractions into pixels: on a picture 64 wide, 0.25 to 0.75 becomes x =
            // 16 and w = 32.
            SDL_Rect src{int(std::lround(std::min(s0, s1) * tw)), int(std::lround(std::min(t0, t1) * th)),
                         int(std::lround(std::fabs(s1 - s0) * tw)),
                         int(std::lround(std::fabs(t1 - t0) * th))};
            if (src.w > 0 && src.h > 0) {
                SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(texture, c.a);
                SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
                // Modulation stays on the texture until it is set again, and other pieces may
                // share the texture, so it goes back to neutral.
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
            }
        }
        i += 6;
        pending = i;
    }
    flush(n);
}

// Appends the image's vertices to pieceVertices_ and returns the texture they use; Prepare takes
// whatever was appended as the item's piece. A null texture with vertices means a flat colour,
// which is also how an image whose sprite can't be loaded is shown.
SDL_Texture* UiRenderer::DrawImage(const engine::DrawItem& item, const engine::Image& image) {
    using Type = engine::Image::Type;
    using M = engine::Image::FillMethod;
    Quad q = QuadOf(item);
    SDL_Color c = ToSdl(item.color);
    const SpriteTexture* sprite = image.sprite ? &Sprite(image.sprite.name) : nullptr;
    SDL_Texture* texture = sprite ? sprite->texture : nullptr;
    float w = Length(q.right), h = Length(q.up);
    if (w <= 0 || h <= 0) return nullptr;

    // the part of the rect the picture covers
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // Fits the picture inside the rect and centres it. A square sprite in a 200 by 100 rect gives
    // f = 0.5, so it covers u from 0.25 to 0.75; in a 100 by 200 rect the same happens with v.
    if (image.preserveAspect && texture && sprite->height > 0) {
        float aspect = float(sprite->width) / float(sprite->height);
        if (w / h > aspect) {
            float f = h * aspect / w;
            u0 = (1 - f) / 2;
            u1 = u0 + f;
        } else {
            float f = w / aspect / h;
            v0 = (1 - f) / 2;
            v1 = v0 + f;
        }
    }
    std::vector<SDL_Vertex>& v = pieceVertices_;
    if (image.type == Type::Filled) {
        float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
        if (image.fillMethod == M::Horizontal) {
            // The rectangle and the picture are cut by the same share, so the picture is uncovered
            // rather than squeezed. With fill 0.3 from the right, the last 0.3 of the rect shows
            // the picture from 0.7 to 1.
            float cut = fill * (u1 - u0);
            if (image.fillOrigin == 1)
                Rect(v, q, c, u1 - cut, v0, u1, v1, 1 - fill, 0, 1, 1);
            else
                Rect(v, q, c, u0, v0, u0 + cut, v1, 0, 0, fill, 1);
        } else if (image.fillMethod == M::Vertical) {
            // Texture rows count from the top: with fill 0.3, origin 1 keeps the top of the rect
            // with rows 0 to 0.3, and otherwise the bottom is kept with rows 0.7 to 1.
            float cut = fill * (v1 - v0);
            if (image.fillOrigin == 1)
                Rect(v, q, c, u0, v1 - cut, u1, v1, 0, 0, 1, fill);
            else
                Rect(v, q, c, u0, v0, u1, v0 + cut, 0, 1 - fill, 1, 1);
        } else {
            RadialFill(v, q, c, image, u0, v0, u1, v1);
        }
    } else if (image.type == Type::Sliced && texture && SlicedBorder(image.sprite).HasBorder()) {
        const auto* rt = image.rectTransform();
        // A rect 100 wide that covers 200 pixels gives a scale of 2, so a border of 10 takes 20
        // pixels and fl is 0.1. The same scale serves the height.
        float scale = rt && rt->Width() > 0 ? w / rt->Width() : 1.0f; // world pixels per sprite pixel
        const engine::Sprite s = SlicedBorder(image.sprite);
        float fl = s.borderLeft * scale / w, fr = s.borderRight * scale / w;
        float fb = s.borderBottom * scale / h, ft = s.borderTop * scale / h;
        // borders wider than the rect shrink together, as a small button still shows both ends
        if (fl + fr > 1) {
            float k = 1 / (fl + fr);
            fl *= k;
            fr *= k;
        }
        if (fb + ft > 1) {
            float k = 1 / (fb + ft);
            fb *= k;
            ft *= k;
        }
        // The grid lines of the nine parts: us and vs across the rect, ss and ts at the matching
        // places in the picture. ts runs from 1 down to 0 because v goes up while texture rows go
        // down.
        float us[4] = {0, fl, 1 - fr, 1}, vs[4] = {0, fb, 1 - ft, 1};
        float ss[4] = {0, s.borderLeft / sprite->width, 1 - s.borderRight / sprite->width, 1};
        float ts[4] = {1, 1 - s.borderBottom / sprite->height, s.borderTop / sprite->height, 0};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                Rect(v, q, c, us[col], vs[row], us[col + 1], vs[row + 1], ss[col], ts[row + 1], ss[col + 1],
                     ts[row]);
    } else {
        Rect(v, q, c, u0, v0, u1, v1, 0, 0, 1, 1);
    }
    return texture;
}

// Prepare calls this again even when the item's signature hasn't changed: Get is what notices new
// pixels, and it also marks the copy as used so EndFrame doesn't release it while it is still
// shown.
SDL_Texture* UiRenderer::DrawRawImage(const engine::DrawItem& item, const engine::RawImage& raw) {
    // Without a picture (not downloaded yet) a raw image shows its colour, as over a blank picture.
    SDL_Texture* texture = raw.texture ? textures_.Get(*raw.texture) : nullptr;
    // A uvRect with y = 0.5 and height = 0.5 asks for the top half: the rows run from 1 - 0.5 -
    // 0.5 = 0 to 1 - 0.5 = 0.5.
    const engine::Rect& uv = raw.uvRect;
    std::vector<SDL_Vertex>& v = pieceVertices_;
    // uvRect counts from the picture's bottom; texture rows count from its top
    Rect(v, QuadOf(item), ToSdl(item.color), 0, 0, 1, 1, uv.x, 1 - uv.y - uv.height, uv.x + uv.width,
         1 - uv.y);
    return texture;
}

// Lays the text out only when its key is new; otherwise the texture made earlier is drawn again.
SDL_Texture* UiRenderer::DrawText(const engine::DrawItem& item, const engine::Text& text) {
    const auto* rt = text.rectTransform();
    if (!rt || rt->Width() <= 0 || rt->Height() <= 0) return nullptr;
    TextBlock::Layout layout = TextBlock::LayoutOf(text, item.color);
    auto runs = text.Runs();
    std::string key = TextBlock::Key(runs, layout);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextTexture t;
        auto block = TextBlock::Render(fonts_, runs, layout);
        if (block.surface) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, block.surface);
            if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
            t.width = block.surface->w;
            t.height = block.surface->h;
            t.offsetX = block.offsetX;
            t.offsetY = block.offsetY;
            SDL_FreeSurface(block.surface);
        }
        // Stored even when nothing was drawn, so a text without a surface isn't laid out again
        // while its entry lives.
        it = texts_.emplace(key, t).first;
    }
    TextTexture& t = it->second;
    t.lastUsed = frame_;
    // Prepare puts this pointer in the piece, so that it can mark the entry as used in frames
    // where the piece is reused and DrawText doesn't run.
    lastText_ = &t;
    if (!t.texture) return nullptr;
    // Places the surface inside the rect as fractions. In a layout 100 high, a surface 30 high
    // with offsetY 20 gives v1 = 0.8 and v0 = 0.5, as offsets count down from the top and v counts
    // up.
    float u0 = t.offsetX / layout.width, u1 = (t.offsetX + t.width) / layout.width;
    float v1 = 1 - t.offsetY / layout.height, v0 = 1 - (t.offsetY + t.height) / layout.height;
    std::vector<SDL_Vertex>& v = pieceVertices_;
    // The text's colours are already in the texture, so the vertices are white and bring only the
    // item's alpha.
    Rect(v, QuadOf(item), SDL_Color{255, 255, 255, Byte(item.color.a)}, u0, v0, u1, v1, 0, 0, 1, 1);
    return t.texture;
}

// Adds one rectangle for each visible particle, all drawn with the one sprite. Each takes exactly
// six vertices, and Prepare counts on that when it boxes particles one by one.
SDL_Texture* UiRenderer::DrawParticles(const engine::DrawItem& item, const engine::ParticleEmitter& emitter) {
    const engine::RectTransform* rt = emitter.rectTransform();
    const engine::Rect r = rt ? rt->GetRect() : engine::Rect();
    if (r.width <= 0 || r.height <= 0) return nullptr;
    SDL_Texture* texture = emitter.sprite ? Sprite(emitter.sprite.name).texture : nullptr;
    Quad q = QuadOf(item);
    std::vector<SDL_Vertex>& v = pieceVertices_;
    for (const auto& p : emitter.Particles()) {
        SDL_Color c = ToSdl(item.color * p.color);
        if (c.a == 0 || p.size <= 0) continue;
        // Centres count from the rect's lower-left corner. In a 200 by 100 rect, a particle of
        // size 20 at (50, 50) covers u from 0.2 to 0.3 and v from 0.4 to 0.6.
        float u = p.centre.x / r.width, w = p.centre.y / r.height;
        float du = p.size / 2 / r.width, dv = p.size / 2 / r.height;
        Rect(v, q, c, u - du, w - dv, u + du, w + dv, 0, 0, 1, 1);
    }
    return texture;
}

// Drops the textures of sprites that have gone unused for at least the given time and returns
// whether any went. Their entries are erased as well, so the next Sprite call for the name reads
// the file again.
bool UiRenderer::ReleaseSprites(double unusedSeconds) {
    const Uint64 now = SDL_GetTicks64();
    // The last frame's pieces hold their textures and a partial redraw takes them over without looking
    // the sprite up again: a sprite they draw is in use.
    std::unordered_set<SDL_Texture*> drawing;
    for (const Piece& piece : pieces_)
        if (piece.texture) drawing.insert(piece.texture);
    bool released = false;
    for (auto it = spriteTextures_.begin(); it != spriteTextures_.end();) {
        SpriteTexture& sprite = it->second;
        if (sprite.texture && drawing.count(sprite.texture)) {
            // Reused pieces never pass through Sprite, so its stamps grow old while the sprite is
            // on screen. Renewing them here makes the unused time count from the last frame drawn,
            // and lastUsed == frame_ fails the release test below.
            sprite.lastUsed = frame_;
            sprite.usedAt = std::max(sprite.usedAt, drawnAt_);
        }
        if (sprite.texture && sprite.lastUsed != frame_ &&
            double(now - sprite.usedAt) >= unusedSeconds * 1000.0) {
            textures_.Release(sprite.texture);
            it = spriteTextures_.erase(it);
            released = true;
        } else {
            ++it;
        }
    }
#if defined(__GLIBC__)
    // the freed pixels sit among blocks still in use: handed back to the system, or the process stays
    // as large as before
    if (released) malloc_trim(0);
#endif
    return released;
}

// Runs after drawing, so a text used in this frame has a difference of 0. One last used in frame
// 10 goes at the end of frame 13.
void UiRenderer::Evict() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed >= kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Must run before Prepare: QuadOf and the clips read area_, and the frame number and time stamp
// everything the frame uses.
void UiRenderer::Begin(const engine::Rect& area) {
    ++frame_;
    drawnAt_ = SDL_GetTicks64();
    area_ = area;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Must follow the last draw of the frame, since both evictions may destroy textures. The clip is
// lifted first so that it doesn't cut off whatever is drawn next.
void UiRenderer::End() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    Evict();
    textures_.EndFrame();
}

namespace {

// Every pixel some triangles or rectangles may touch: the box round their corners, a pixel wider each way
// for rounding, inside the clip.
SDL_Rect BoxAround(const SDL_Vertex* vertices, std::size_t n, const SDL_Rect& clip) {
    // Needs at least one vertex. When the box misses the clip, the result is an empty rectangle,
    // which the caller skips.
    float x0 = vertices[0].position.x, x1 = x0;
    float y0 = vertices[0].position.y, y1 = y0;
    for (std::size_t v = 1; v < n; ++v) {
        x0 = std::min(x0, vertices[v].position.x);
        x1 = std::max(x1, vertices[v].position.x);
        y0 = std::min(y0, vertices[v].position.y);
        y1 = std::max(y1, vertices[v].position.y);
    }
    // far outside the screen: only the clip matters (and the float stays an int)
    x0 = std::clamp(x0, -1e6f, 1e6f), x1 = std::clamp(x1, -1e6f, 1e6f);
    y0 = std::clamp(y0, -1e6f, 1e6f), y1 = std::clamp(y1, -1e6f, 1e6f);
    // Corners from x = 10.2 to 20.7 give box.x = 10 - 1 = 9 and a width of 21 + 1 - 9 = 13.
    SDL_Rect box{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
    box.w = int(std::ceil(x1)) + 1 - box.x;
    box.h = int(std::ceil(y1)) + 1 - box.y;
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&box, &clip, &inside)) return SDL_Rect{};
    return inside;
}

} // namespace

// Fills pieces_ with one entry for each item, at the same index. Items that are invisible or
// clipped away keep an empty piece, which DrawPiece ignores. When signatures are passed, there
// must be one for each item.
void UiRenderer::Prepare(const std::vector<engine::DrawItem>& items,
                         const std::vector<std::uint64_t>* signatures) {
    // An item that looks as it did when last prepared, in the same area, takes its pieces from then (its
    // text laid out again would give the same picture); a raw image is always looked at, as its pixels
    // may have changed.
    const bool reuse = signatures && preparedSignatures_.size() == items.size() &&
                       preparedArea_.x == area_.x && preparedArea_.y == area_.y &&
                       preparedArea_.width == area_.width && preparedArea_.height == area_.height;
    // The last frame's pieces, vertices and boxes become the source that unchanged items are
    // copied from, while the older buffers are emptied and filled again.
    pieces_.swap(lastPieces_);
    pieceVertices_.swap(lastVertices_);
    pieceBoxes_.swap(lastBoxes_);
    pieceVertices_.clear();
    pieceBoxes_.clear();
    pieces_.assign(items.size(), Piece{});
    SDL_Rect whole{int(area_.x), int(area_.y), int(area_.width), int(area_.height)};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::DrawItem& item = items[i];
        Piece& piece = pieces_[i];
        if (!item.graphic || item.color.a <= 0) continue;
        if (reuse && (*signatures)[i] == preparedSignatures_[i] &&
            item.graphic->Kind() != engine::GraphicKind::RawImage) {
            const Piece& last = lastPieces_[i];
            // Texture, clip and bounds carry over, but the ranges are set anew because earlier
            // items may have grown or shrunk. If an item before this one lost six vertices, a run
            // at 12 to 18 now sits at 6 to 12.
            piece = last;
            piece.begin = pieceVertices_.size();
            pieceVertices_.insert(pieceVertices_.end(), lastVertices_.begin() + std::ptrdiff_t(last.begin),
                                  lastVertices_.begin() + std::ptrdiff_t(last.end));
            piece.end = pieceVertices_.size();
            piece.boxBegin = pieceBoxes_.size();
            pieceBoxes_.insert(pieceBoxes_.end(), lastBoxes_.begin() + std::ptrdiff_t(last.boxBegin),
                               lastBoxes_.begin() + std::ptrdiff_t(last.boxEnd));
            piece.boxEnd = pieceBoxes_.size();
            // Without this, Evict would destroy a texture that the reused piece still draws with.
            if (piece.text) piece.text->lastUsed = frame_;
            continue;
        }
        // DrawText can return before it sets this, and the piece would then get the previous
        // text's entry.
        lastText_ = nullptr;
        piece.clip = whole;
        if (item.clipped) {
            // The item's clip counts y from the area's bottom. In an area 600 high starting at 0,
            // a clip at y = 100 with height 50 starts 450 pixels from the top.
            SDL_Rect mask{int(std::floor(area_.x + item.clip.x)),
                          int(std::floor(area_.y + area_.height - item.clip.y - item.clip.height)),
                          int(std::ceil(item.clip.width)), int(std::ceil(item.clip.height))};
            if (!SDL_IntersectRect(&whole, &mask, &piece.clip)) continue;
        }
        piece.begin = pieceVertices_.size();
        switch (item.graphic->Kind()) {
        case engine::GraphicKind::Image:
            piece.texture = DrawImage(item, static_cast<const engine::Image&>(*item.graphic));
            break;
        case engine::GraphicKind::RawImage:
            piece.texture = DrawRawImage(item, static_cast<const engine::RawImage&>(*item.graphic));
            break;
        case engine::GraphicKind::Text:
            piece.texture = DrawText(item, static_cast<const engine::Text&>(*item.graphic));
            break;
        case engine::GraphicKind::Particles:
            piece.texture = DrawParticles(item, static_cast<const engine::ParticleEmitter&>(*item.graphic));
            break;
        case engine::GraphicKind::Empty:
            break;
        }
        piece.end = pieceVertices_.size();
        if (item.graphic->Kind() == engine::GraphicKind::Text) piece.text = lastText_;
        if (piece.end == piece.begin) continue;
        // The pixels it may touch: a box round each particle (they scatter), or one round the whole.
        piece.boxBegin = pieceBoxes_.size();
        // Particles are boxed six vertices at a time, one rectangle each; a single box round
        // scattered particles would make DrawChanges repaint the empty space between them.
        const std::size_t step =
            item.graphic->Kind() == engine::GraphicKind::Particles ? 6 : piece.end - piece.begin;
        for (std::size_t v = piece.begin; v < piece.end; v += step) {
            SDL_Rect box = BoxAround(pieceVertices_.data() + v, std::min(step, piece.end - v), piece.clip);
            if (SDL_RectEmpty(&box)) continue;
            pieceBoxes_.push_back(box);
            // An empty bounds means no box has been taken in yet. Bounds ends up round all the
            // boxes and serves as a quick first test before the boxes themselves.
            if (SDL_RectEmpty(&piece.bounds))
                piece.bounds = box;
            else
                SDL_UnionRect(&piece.bounds, &box, &piece.bounds);
        }
        piece.boxEnd = pieceBoxes_.size();
    }
    // Draw passes no signatures. Clearing the stored ones makes the next DrawChanges build its
    // pieces afresh rather than compare with signatures of an earlier list.
    if (signatures)
        preparedSignatures_ = *signatures;
    else
        preparedSignatures_.clear();
    preparedArea_ = area_;
}

void UiRenderer::DrawPiece(const Piece& piece) {
    if (SDL_RectEmpty(&piece.bounds)) return;
    // Set for each piece, as the clip of the piece before it would otherwise still apply.
    SDL_RenderSetClipRect(renderer_, &piece.clip);
    Submit(piece.texture, pieceVertices_.data() + piece.begin, piece.end - piece.begin);
}

// Draws every item on top of what the target already holds, without clearing it.
void UiRenderer::Draw(const std::vector<engine::DrawItem>& items, const engine::Rect& area) {
    Begin(area);
    Prepare(items);
    for (const Piece& piece : pieces_)
        DrawPiece(piece);
    End();
}

// The format is the one the cached picture is created with; 0 makes DrawChanges repaint everything
// each time. What was shown before no longer counts, so the next DrawChanges is a full one.
void UiRenderer::KeepsPicture(Uint32 format) {
    keptFormat_ = format;
    shownValid_ = false;
}

// Paints the first count pieces into the cache texture, so Prepare must have built them already.
// Returns false when the texture can't be made or drawn into, and the caller then repaints in
// full.
bool UiRenderer::CacheBelow(std::size_t count, int width, int height,
                            const std::vector<std::uint64_t>& signatures) {
    if (!cache_ || cacheWidth_ != width || cacheHeight_ != height) {
        if (cache_) SDL_DestroyTexture(cache_);
        cache_ = SDL_CreateTexture(renderer_, keptFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
        // The new texture holds no items yet, so the signatures of the old one must not vouch for
        // it.
        cacheSignatures_.clear();
        if (!cache_) return false;
        cacheWidth_ = width;
        cacheHeight_ = height;
        // Copies from the cache must replace the pixels on screen, not blend with them.
        SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer_, cache_) != 0) return false;
    // The same opaque black as in a full repaint, so a region copied from the cache matches one
    // drawn directly.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < count; ++i)
        DrawPiece(pieces_[i]);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Records which items the cache holds; DrawChanges reads the number of signatures as the index
    // of the first item not in it.
    cacheSignatures_.assign(signatures.begin(), signatures.begin() + std::ptrdiff_t(count));
    return true;
}

namespace {

// Above this share of the screen, a partial redraw saves too little to be worth its bookkeeping.
constexpr double kPartialShare = 0.6;

// Adds a box to boxes that don't overlap: the boxes it overlaps merge with it into one, which may in
// turn overlap others.
void AddBox(std::vector<SDL_Rect>& boxes, SDL_Rect box) {
    if (SDL_RectEmpty(&box)) return;
    // The search starts over after each merge, since the grown box may now reach boxes already
    // passed. With boxes spanning x 0 to 10 and 20 to 30 in one row, adding 5 to 22 merges first
    // into 0 to 22, then into 0 to 30. Each merge removes a box, so it ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!SDL_HasIntersection(&boxes[i], &box)) continue;
            SDL_UnionRect(&boxes[i], &box, &box);
            boxes.erase(boxes.begin() + std::ptrdiff_t(i));
            merged = true;
            break;
        }
    }
    boxes.push_back(box);
}

bool Overlaps(const std::vector<SDL_Rect>& boxes, const SDL_Rect& box) {
    for (const SDL_Rect& b : boxes)
        if (SDL_HasIntersection(&b, &box)) return true;
    return false;
}

} // namespace

// Brings the screen up to date and returns the rectangles it repainted, or none when nothing
// changed. shares holds one signature for each item, in item order; an item counts as changed when
// its signature differs from the one last shown.
std::vector<SDL_Rect> UiRenderer::DrawChanges(const std::vector<engine::DrawItem>& items,
                                              const std::vector<std::uint64_t>& shares,
                                              const engine::Rect& area) {
    Begin(area);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const std::size_t n = items.size();
    std::vector<std::uint64_t> signatures = shares;
    Prepare(items, &signatures);

    const SDL_Rect screen{0, 0, width, height};
    std::vector<SDL_Rect> region;
    // These are the cases with nothing to compare against. With another number of items, an index
    // would no longer stand for the same item.
    bool full = keptFormat_ == 0 || !shownValid_ || width != shownWidth_ || height != shownHeight_ ||
                n != shownSignatures_.size();
    std::size_t cut = n; // the lowest item that changed
    std::vector<char> redraw;
    if (!full) {
        std::vector<SDL_Rect> changed;
        for (std::size_t i = 0; i < n; ++i) {
            if (signatures[i] == shownSignatures_[i]) continue;
            cut = std::min(cut, i);
            // An item's old boxes are added as well as its new ones: after a move, the place it
            // left has to be uncovered and the place it reached painted.
            for (std::size_t b = shownRanges_[i].first; b < shownRanges_[i].second; ++b)
                AddBox(changed, shownBoxes_[b]);
            for (std::size_t b = pieces_[i].boxBegin; b < pieces_[i].boxEnd; ++b)
                AddBox(changed, pieceBoxes_[b]);
        }
        if (cut == n) { // nothing changed
            // The frame still ends properly, so unused textures go on ageing; the record of what
            // is shown already matches.
            End();
            return {};
        }
        // The kept picture serves while the items in it are unchanged and all lie below the cut.
        std::size_t base = cacheSignatures_.size();
        // The cache holds items 0 to base - 1, so base <= cut keeps changed items out of it. As
        // cut is at most n, that test also keeps std::equal from reading past the end of
        // signatures.
        bool cacheValid = cache_ && cacheWidth_ == width && cacheHeight_ == height && base <= cut &&
                          std::equal(cacheSignatures_.begin(), cacheSignatures_.end(), signatures.begin());
        // Every item from the base up that overlaps the region is drawn again, whole: the region grows
        // to take it in, until no other item overlaps it.
        auto close = [&](std::size_t from) {
            // Each call starts again from the changed boxes, so a second try doesn't inherit the
            // region of the first. Overlapping items are taken in whole because DrawPiece clips to
            // the piece and not to the region: a part outside it would blend over its own earlier
            // picture.
            region = changed;
            redraw.assign(n, 0);
            for (bool grew = true; grew;) {
                grew = false;
                for (std::size_t i = from; i < n; ++i) {
                    const Piece& piece = pieces_[i];
                    if (redraw[i] || SDL_RectEmpty(&piece.bounds) || !Overlaps(region, piece.bounds))
                        continue;
                    bool overlaps = false;
                    for (std::size_t b = piece.boxBegin; b < piece.boxEnd && !overlaps; ++b)
                        overlaps = Overlaps(region, pieceBoxes_[b]);
                    if (!overlaps) continue;
                    redraw[i] = 1;
                    for (std::size_t b = piece.boxBegin; b < piece.boxEnd; ++b)
                        AddBox(region, pieceBoxes_[b]);
                    grew = true;
                }
            }
            // AddBox keeps the boxes apart, so their areas can simply be added up. On a 1000 by
            // 500 screen, up to 300000 pixels count as a partial redraw.
            double share = 0;
            for (SDL_Rect& box : region) {
                SDL_Rect inside{};
                SDL_IntersectRect(&box, &screen, &inside);
                box = inside;
                share += double(box.w) * box.h;
            }
            return share <= kPartialShare * double(width) * height;
        };
        // A kept picture from lower down may take in too much; one up to the cut takes in the least.
        bool small = cacheValid && close(base);
        // Rebuilding the cache paints all the lower items, so it is tried only when the present
        // one won't do, and not when it already reaches the cut. With item 7 changed and a cache
        // of items 0 to 2, the first try considers items from 3 up; the second caches 0 to 6 and
        // considers items from 7 up.
        if (!small && !(cacheValid && base == cut))
            small = CacheBelow(cut, width, height, signatures) && close(cut);
        full = !small;
    }
    if (full) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Piece& piece : pieces_)
            DrawPiece(piece);
        region = {screen};
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        // The copy wipes the region back to the cached lower items; the marked items then go on
        // top in list order, so their stacking is kept.
        for (const SDL_Rect& box : region)
            if (!SDL_RectEmpty(&box)) SDL_RenderCopy(renderer_, cache_, &box, &box);
        for (std::size_t i = 0; i < n; ++i)
            if (redraw[i]) DrawPiece(pieces_[i]);
    }
    shownValid_ = keptFormat_ != 0;
    shownWidth_ = width;
    shownHeight_ = height;
    shownSignatures_ = std::move(signatures);
    // Copied because the next Prepare rebuilds pieceBoxes_. shownRanges_ gives each item's part of
    // this copy, from which the next call learns where the item used to be.
    shownBoxes_ = pieceBoxes_;
    shownRanges_.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        shownRanges_[i] = {pieces_[i].boxBegin, pieces_[i].boxEnd};
    End();
    return region;
}

} // namespace frontend
