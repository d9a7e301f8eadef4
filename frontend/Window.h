#pragma once
// The game's desktop window: resizable, portrait (540 x 960 unless the player resized it last time; the
// size is kept in the persistent-data folder), high-DPI aware, F11 for fullscreen, titled "Pictogrid".
// It opens centred on the display's usable area (the screen less its panels), never taller than 90% of
// it: a smaller screen gets a smaller 9:16 window, and a remembered size that no longer fits is shrunk.
// Its renderer presents with vsync when the display offers it; where OpenGL would run on a CPU rasteriser,
// SDL's software renderer draws instead (lighter and no slower), unless SDL_RENDER_DRIVER names one.
#include "frontend/Letterbox.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace frontend {

class Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr const char* kTitle = "Pictogrid";
    static constexpr const char* kSizeFile = "window.json";

    // Null (with the reason logged) when there is no display to open a window on.
    static std::unique_ptr<Window> Open(const std::filesystem::path& dataFolder);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    // Where the game sits in the window now.
    const Letterbox& Box() const { return box_; }
    // Re-reads the window's size (after a resize or a fullscreen switch) and remembers it.
    void Resized();
    void ToggleFullscreen();
    // A tester's resolution switch: the window takes that size (out of fullscreen).
    void Resize(int width, int height);
    bool Fullscreen() const { return fullscreen_; }
    // Nothing is drawn into a minimised window.
    bool Minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

    // The size remembered in the data folder, or the default for a missing or odd file.
    static SDL_Point RememberedSize(const std::filesystem::path& dataFolder);
    static void RememberSize(const std::filesystem::path& dataFolder, SDL_Point size);
    // Where the window first opens on a display whose usable area is `usable`, for the wanted size.
    static SDL_Rect FirstPlacement(SDL_Point wanted, SDL_Rect usable);

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Letterbox box_;
    std::filesystem::path dataFolder_;
    std::string glRenderer_; // what OpenGL said it runs on, or empty
    bool fullscreen_ = false;
};

} // namespace frontend
