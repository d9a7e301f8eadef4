#pragma once
// The SDL renderer's copies of the game's pictures. Sprites are uploaded once and kept until released; other
// textures (downloads, decoded pictures) are looked up by the texture itself, uploaded again when its version
// moved (its pixels changed), and released once they haven't been drawn for a few frames (their source
// is gone or hidden). Once uploaded, a picture that can make its pixels again lets them go: the copy
// here is what gets drawn.
#include "engine/image/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace frontend {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A texture kept for the cache's life; null when SDL can't make it.
    SDL_Texture* Upload(const engine::Texture& texture);
    // Destroys a texture Upload made, before the cache's end.
    void Release(SDL_Texture* texture);
    // The copy of a game texture for this frame; null for an empty texture.
    SDL_Texture* Get(const engine::Texture& texture);
    // Releases copies that haven't been asked for lately. Once a frame.
    void EndFrame();
    std::size_t LiveCount() const { return live_.size(); }

    static constexpr long kKeepFrames = 3;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> kept_;
    std::map<const engine::Texture*, Entry> live_;
    long frame_ = 0;
};

} // namespace frontend
