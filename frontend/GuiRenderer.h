#pragma once
// Draws the debug GUI's triangles (Dear ImGui's draw data) with an SDL renderer, over the game area.
#include "engine/math/Rect.h"
#include "frontend/TextureCache.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

struct ImDrawData;

namespace engine {
class GuiContext;
}

namespace frontend {

class GuiRenderer {
public:
    GuiRenderer(SDL_Renderer* renderer, engine::GuiContext& gui);
    ~GuiRenderer();
    GuiRenderer(const GuiRenderer&) = delete;
    GuiRenderer& operator=(const GuiRenderer&) = delete;

    // Draws the last pass of the context (nothing when it drew nothing).
    void Draw(const engine::Rect& area);

private:
    SDL_Texture* Font();

    SDL_Renderer* renderer_;
    engine::GuiContext& gui_;
    SDL_Texture* font_ = nullptr;
    bool fontTried_ = false;
    std::vector<float> positions_;
    TextureCache textures_;
};

} // namespace frontend
