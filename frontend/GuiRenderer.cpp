/*
 * Turns the debug GUI's last draw data into SDL geometry calls, one for each draw command that has
 * a visible clip area. Positions are copied and shifted into the game area, while colours, texture
 * coordinates and indices are read in place from the GUI's own buffers. The font atlas is uploaded
 * on first need, other pictures come from the texture cache, and Draw closes the cache's frame
 * before it returns.
 */
#include "frontend/GuiRenderer.h"

#include "engine/gui/GuiContext.h"

#include <imgui.h>

#include <cmath>

namespace frontend {

GuiRenderer::GuiRenderer(SDL_Renderer* renderer, engine::GuiContext& gui)
    : renderer_(renderer), gui_(gui), textures_(renderer) {}

SDL_Texture* GuiRenderer::Font() {
    // Uploaded when something first draws text or a shape: a window whose panel stays hidden never
    // holds the atlas.
    if (fontTried_) return font_;
    // Set before the attempt, so a failed one is remembered too: later calls return the null font_
    // and don't ask for the pixels again.
    fontTried_ = true;
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba = gui_.FontPixels(&w, &h);
    if (rgba.empty()) return nullptr;
    font_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (font_) {
        SDL_UpdateTexture(font_, nullptr, rgba.data(), w * 4);
        SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
    }
    return font_;
}

GuiRenderer::~GuiRenderer() {
    // The texture belongs to the renderer, so this object has to go first; FrontEnd drops it
    // before its window.
    if (font_) SDL_DestroyTexture(font_);
}

void GuiRenderer::Draw(const engine::Rect& area) {
    ImDrawData* data = gui_.DrawData();
    if (!data) {
        textures_.EndFrame();
        return;
    }
    // Geometry drawn without a texture takes the renderer's blend mode, which matters when Font()
    // has none to give.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        // positions moved into the game area; colours are already SDL's byte order (r, g, b, a)
        positions_.resize(std::size_t(list->VtxBuffer.Size) * 2);
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            positions_[2 * i] = list->VtxBuffer[i].pos.x + area.x;
            positions_[2 * i + 1] = list->VtxBuffer[i].pos.y + area.y;
        }
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            // ClipRect holds two corners, not a size: x from 10.4 to 20.6 with area.x 0 gives a
            // left edge of 10 and a width of 11.
            SDL_Rect clip{int(std::floor(cmd.ClipRect.x + area.x)), int(std::floor(cmd.ClipRect.y + area.y)),
                          int(std::ceil(cmd.ClipRect.z - cmd.ClipRect.x)),
                          int(std::ceil(cmd.ClipRect.w - cmd.ClipRect.y))};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            SDL_Texture* texture =
                cmd.TextureId ? textures_.Get(*static_cast<const engine::Texture*>(cmd.TextureId)) : Font();
            // A command's indices count from its VtxOffset, so all three vertex pointers start
            // there and the count shrinks: offset 100 of 250 vertices starts at float 200 and
            // leaves 150.
            const ImDrawVert* first = vtx + cmd.VtxOffset;
            SDL_RenderGeometryRaw(
                renderer_, texture, positions_.data() + 2 * cmd.VtxOffset, 2 * sizeof(float),
                reinterpret_cast<const SDL_Color*>(&first->col), sizeof(ImDrawVert), &first->uv.x,
                sizeof(ImDrawVert), list->VtxBuffer.Size - int(cmd.VtxOffset),
                list->IdxBuffer.Data + cmd.IdxOffset, int(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // The clip is renderer state and would cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.EndFrame();
}

} // namespace frontend
