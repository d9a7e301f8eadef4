#pragma once
// Draws the UI's drawing list with an SDL renderer: images (PNG sprites from the assets, nine-sliced,
// filled, aspect kept; a plain coloured rectangle without a sprite), raw images, rich texts through
// SDL_ttf, each as a quad placed by its world corners (so rotation and scale come for free), clipped to
// the masks above it. Sprite textures are kept by name until released (ReleaseSprites: the boot
// overlay's art once the home screen shows), to be read again from their file when they next draw; text
// textures live while their text keeps drawing and go a few frames after it stops.
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteManifest.h"
#include "frontend/TextureCache.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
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

    void LoadManifest();
    // The sprite with its nine-slice border: its own, or the art manifest's when the view gave none.
    engine::Sprite SlicedBorder(const engine::Sprite& sprite) const;
    Quad QuadOf(const engine::DrawItem& item) const;
    const SpriteTexture& Sprite(const std::string& name);
    void DrawImage(const engine::DrawItem& item, const engine::Image& image);
    void DrawRawImage(const engine::DrawItem& item, const engine::RawImage& raw);
    void DrawParticles(const engine::DrawItem& item, const engine::ParticleEmitter& emitter);
    void DrawText(const engine::DrawItem& item, const engine::Text& text);
    // A rectangle of the quad (local u0..u1, v0..v1) with texture coordinates s0..s1, t0..t1 (t down).
    void Rect(std::vector<SDL_Vertex>& out, const Quad& q, SDL_Color c, float u0, float v0, float u1,
              float v1, float s0, float t0, float s1, float t1) const;
    void RadialFill(std::vector<SDL_Vertex>& out, const Quad& q, SDL_Color c, const engine::Image& image,
                    float u0, float v0, float u1, float v1) const;
    void Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices);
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
};

} // namespace frontend
