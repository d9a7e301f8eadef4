#pragma once
// Turns the window's SDL events into the game's input: the mouse is pointer 0, each finger on a touch
// screen its own pointer from 1 (multi-touch), Escape and the back button are the back key, focus changes
// are focus events, minimising and restoring pause and resume the game, closing the window quits.
// Keys and typed text also go to the debug GUI's text fields; F11 asks for fullscreen.
#include "frontend/InputEvent.h"
#include "frontend/Letterbox.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {
class GuiContext;
}

namespace frontend {

class SdlEventPump {
public:
    // Translates one event, appending what the game should hear to `out`.
    void Translate(const SDL_Event& event, const Letterbox& box, std::vector<InputEvent>& out);
    // Polls every pending event.
    std::vector<InputEvent> Poll(const Letterbox& box);
    // How far one notch of the mouse wheel moves a view: a twelfth of the screen's height, in pixels.
    static float WheelStep(engine::Vector2 screen) { return screen.y / 12.0f; }

    // Where typed text and editing keys go (null: nowhere).
    void Gui(engine::GuiContext* gui) { gui_ = gui; }
    // F11 was pressed since the last call.
    bool TakeFullscreenToggle() { return std::exchange(fullscreenToggle_, false); }
    // The window's size changed since the last call.
    bool TakeResized() { return std::exchange(resized_, false); }
    // The window's picture was lost or changed size since the last call: it must be drawn again.
    bool TakeRedraw() { return std::exchange(redraw_, false); }

private:
    int FingerPointer(SDL_TouchID touch, SDL_FingerID finger, bool press);
    void ReleaseFinger(SDL_TouchID touch, SDL_FingerID finger);
    void Minimised(bool minimised, std::vector<InputEvent>& out);

    engine::GuiContext* gui_ = nullptr;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    bool mouseDown_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    bool fullscreenToggle_ = false;
    bool resized_ = false;
    bool redraw_ = false;
};

} // namespace frontend
