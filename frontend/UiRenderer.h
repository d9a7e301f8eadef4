#pragma once
// Draws the UI's drawing list with an SDL renderer: images (PNG sprites from the assets, nine-sliced,
// filled, aspect kept; a plain coloured rectangle without a sprite), raw images, rich texts through
// SDL_ttf, each as a quad placed by its world corners (so rotation and scale come for free), clipped to
// the masks above it. Sprite textures are kept by name until released (ReleaseSprites: the boot
// overlay's art once the home screen shows), to be read again from their file when they next draw; text
// textures live while their text keeps drawing and go a few frames after it stops.
// Where the renderer's picture keeps its pixels from one present to the next (SDL's software renderer
// drawing into the window's surface), DrawChanges redraws only the part of the picture that changed:
// the graphics below the lowest changed one are kept as a picture of their own, copied back pixel for
// pixel where something changed, and every graphic over that part is drawn again whole, just as a full
// draw draws it, so the result is the full draw's to the pixel.
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteManifest.h"
#include "frontend/TextureCache.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Image;
class Text;
class RawImage;
class ParticleEmitter;
} // namespace engine

namespace frontend {

class FontLibrary;

class UiRenderer {
public:
    UiRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::filesystem::path spritesFolder);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Draws the list into the game area (drawing pixels, top-left origin, whose size is the screen's).
    void Draw(const std::vector<engine::DrawItem>& items, const engine::Rect& area);
    // The renderer draws into a picture of this pixel format that keeps its pixels between presents:
    // DrawChanges may then redraw only what changed.
    void KeepsPicture(Uint32 format);
    bool KeepsPicture() const { return keptFormat_ != 0; }
    // Draws the list over what the last DrawChanges drew, the whole picture (cleared to black first) or
    // only the part that changed; returns the boxes drawn (none when nothing changed). Each item comes
    // with its share of the frame's fingerprint (FrameFingerprint::Items).
    std::vector<SDL_Rect> DrawChanges(const std::vector<engine::DrawItem>& items,
                                      const std::vector<std::uint64_t>& shares, const engine::Rect& area);
    // Something else drew over the picture (the debug GUI), or it was lost: the next DrawChanges draws it
    // all.
    void PictureLost() { shownValid_ = false; }
    std::size_t TextTextureCount() const { return texts_.size(); }
    std::size_t RawTextureCount() const { return textures_.LiveCount(); }
    std::size_t SpriteTextureCount() const { return spriteTextures_.size(); }
    // Lets go of the textures of sprites that the last draw didn't draw and no draw did for this many
    // seconds (the time runs on while nothing draws); true when some went.
    bool ReleaseSprites(double unusedSeconds);

private:
    struct SpriteTexture {
        SDL_Texture* texture = nullptr; // null: no such file (drawn as a coloured rectangle)
        int width = 0, height = 0;
        long lastUsed = 0; // the draw that last drew it
        Uint64 usedAt = 0; // and when, in SDL's milliseconds
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        float offsetX = 0, offsetY = 0;
        long lastUsed = 0;
    };
    // Maps a point of the graphic's rect (0..1 from its lower-left) to drawing pixels.
    struct Quad {
        engine::Vector2 origin, right, up; // drawing pixels
        SDL_FPoint At(float u, float v) const;
    };

    // One item of the list, ready to draw: its triangles (in pieceVertices_), picture and clip, the
    // boxes of the pixels it may touch (in pieceBoxes_) and the box round them all (empty when it draws
    // nothing).
    struct Piece {
        SDL_Texture* texture = nullptr;
        std::size_t begin = 0, end = 0;
        std::size_t boxBegin = 0, boxEnd = 0;
        SDL_Rect clip{};
        SDL_Rect bounds{};
        TextTexture* text = nullptr; // a text's picture, kept while it draws
    };

    void Begin(const engine::Rect& area);
    // Readies every item of the list; with the items' signatures, those unchanged since the last call keep
    // the pieces they had.
    void Prepare(const std::vector<engine::DrawItem>& items,
                 const std::vector<std::uint64_t>* signatures = nullptr);
    void DrawPiece(const Piece& piece);
    void End();
    // The picture of the first `count` items, in a texture of the output's size.
    bool CacheBelow(std::size_t count, int width, int height, const std::vector<std::uint64_t>& signatures);
    void LoadManifest();
    // The sprite with its nine-slice border: its own, or the art manifest's when the view gave none.
    engine::Sprite SlicedBorder(const engine::Sprite& sprite) const;
    Quad QuadOf(const engine::DrawItem& item) const;
    const SpriteTexture& Sprite(const std::string& name);
    SDL_Texture* DrawImage(const engine::DrawItem& item, const engine::Image& image);
    SDL_Texture* DrawRawImage(const engine::DrawItem& item, const engine::RawImage& raw);
    SDL_Texture* DrawParticles(const engine::DrawItem& item, const engine::ParticleEmitter& emitter);
    SDL_Texture* DrawText(const engine::DrawItem& item, const engine::Text& text);
    // A rectangle of the quad (local u0..u1, v0..v1) with texture coordinates s0..s1, t0..t1 (t down).
    void Rect(std::vector<SDL_Vertex>& out, const Quad& q, SDL_Color c, float u0, float v0, float u1,
              float v1, float s0, float t0, float s1, float t1) const;
    void RadialFill(std::vector<SDL_Vertex>& out, const Quad& q, SDL_Color c, const engine::Image& image,
                    float u0, float v0, float u1, float v1) const;
    void Submit(SDL_Texture* texture, const SDL_Vertex* vertices, std::size_t n);
    void Evict();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::filesystem::path sprites_;
    engine::Rect area_;
    long frame_ = 0;
    Uint64 drawnAt_ = 0;
    std::map<std::string, SpriteTexture> spriteTextures_;
    engine::SpriteManifest::Table manifest_;
    std::map<std::string, TextTexture> texts_;
    TextureCache textures_;
    std::vector<SDL_Vertex> pieceVertices_;
    std::vector<SDL_Rect> pieceBoxes_;
    std::vector<Piece> pieces_;
    // The pieces of the call before, with the signatures and area they were made for.
    std::vector<SDL_Vertex> lastVertices_;
    std::vector<SDL_Rect> lastBoxes_;
    std::vector<Piece> lastPieces_;
    std::vector<std::uint64_t> preparedSignatures_;
    engine::Rect preparedArea_;
    TextTexture* lastText_ = nullptr; // the text picture DrawText used last
    // What DrawChanges last drew: each item's signature and boxes.
    Uint32 keptFormat_ = 0; // 0: the picture isn't kept between presents
    bool shownValid_ = false;
    int shownWidth_ = 0, shownHeight_ = 0;
    std::vector<std::uint64_t> shownSignatures_;
    std::vector<SDL_Rect> shownBoxes_;
    std::vector<std::pair<std::size_t, std::size_t>> shownRanges_; // each item's, in shownBoxes_
    // The picture of the items below the lowest that changed, with their signatures.
    SDL_Texture* cache_ = nullptr;
    int cacheWidth_ = 0, cacheHeight_ = 0;
    std::vector<std::uint64_t> cacheSignatures_;
};

} // namespace frontend
