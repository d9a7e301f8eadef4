/*
 * Makes SDL textures from game pictures and owns them in two groups: kept_ for uploads that last
 * until released, and live_ for copies that Get makes on demand and EndFrame ages out. The
 * destructor destroys both, so the renderer must still exist then.
 */
#include "frontend/TextureCache.h"

#include <algorithm>

namespace frontend {

namespace {
SDL_Texture* Make(SDL_Renderer* renderer, const engine::Texture& t) {
    if (t.Width() <= 0 || t.Height() <= 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.Width(), t.Height());
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, t.Pixels().data(), t.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}
} // namespace

TextureCache::~TextureCache() {
    for (SDL_Texture* t : kept_)
        SDL_DestroyTexture(t);
    for (auto& [source, e] : live_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextureCache::Upload(const engine::Texture& texture) {
    SDL_Texture* t = Make(renderer_, texture);
    if (t) kept_.push_back(t);
    return t;
}

void TextureCache::Release(SDL_Texture* texture) {
    auto it = std::find(kept_.begin(), kept_.end(), texture);
    if (it == kept_.end()) return;
    SDL_DestroyTexture(texture);
    kept_.erase(it);
}

SDL_Texture* TextureCache::Get(const engine::Texture& texture) {
    auto [it, added] = live_.try_emplace(&texture);
    Entry& e = it->second;
    e.lastUsed = frame_;
    // The version is recorded even when Make returns null, so a failed or empty picture is not
    // tried again until its version moves.
    if (added || e.version != texture.Version()) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = Make(renderer_, texture);
        e.version = texture.Version();
        if (e.texture) texture.DropPixels();
    }
    return e.texture;
}

void TextureCache::EndFrame() {
    ++frame_;
    for (auto it = live_.begin(); it != live_.end();) {
        // A copy last used in frame 10 sees frame_ reach 14 after three unused frames; 14 - 10
        // exceeds 3 and it goes.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = live_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace frontend
