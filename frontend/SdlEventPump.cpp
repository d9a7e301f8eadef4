/*
 * Drains SDL's queue and sorts each event to its listeners: the game, through the list Poll
 * returns, and the debug GUI, which is called directly while events are translated. Positions pass
 * through the caller's Letterbox, so it must match the current window. Held fingers, focus and the
 * minimised state are remembered from one poll to the next, which lets repeated reports of the
 * same state be dropped. Size changes, redraws and the fullscreen key become flags that the owner
 * collects with the Take calls.
 */
#include "frontend/SdlEventPump.h"

#include "engine/gui/GuiContext.h"

#include <algorithm>
#include <optional>

namespace frontend {

namespace {

using K = InputEvent::Kind;

InputEvent Pointer(K kind, int id, engine::Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.pointer = id;
    e.position = position;
    return e;
}

InputEvent Switch(K kind, bool on) {
    InputEvent e;
    e.kind = kind;
    e.on = on;
    return e;
}

// Looks at the key's meaning in the current keyboard layout, not its place on the board. The
// letters are here for shortcuts, with Ctrl and Shift reported separately through Modifiers. Other
// keys give nothing, as their characters arrive as text input.
std::optional<engine::GuiKey> GuiKeyOf(SDL_Keycode key) {
    using G = engine::GuiKey;
    switch (key) {
    case SDLK_TAB:
        return G::Tab;
    case SDLK_LEFT:
        return G::Left;
    case SDLK_RIGHT:
        return G::Right;
    case SDLK_UP:
        return G::Up;
    case SDLK_DOWN:
        return G::Down;
    case SDLK_HOME:
        return G::Home;
    case SDLK_END:
        return G::End;
    case SDLK_DELETE:
        return G::Delete;
    case SDLK_BACKSPACE:
        return G::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return G::Enter;
    case SDLK_ESCAPE:
        return G::Escape;
    case SDLK_a:
        return G::A;
    case SDLK_c:
        return G::C;
    case SDLK_v:
        return G::V;
    case SDLK_x:
        return G::X;
    case SDLK_z:
        return G::Z;
    default:
        return std::nullopt;
    }
}

} // namespace

// Finds the pointer id of a finger, giving out a new one only on a press; -1 means a move or
// release of an unknown finger. If fingers 1 and 2 are down and the first lifts, the next finger
// to land gets 1 again while the other keeps 2.
int SdlEventPump::FingerPointer(SDL_TouchID touch, SDL_FingerID finger, bool press) {
    auto key = std::make_pair(touch, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!press) return -1;
    // the lowest id no finger holds, so ids stay small as fingers come and go
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; }))
        ++id;
    fingers_[key] = id;
    return id;
}

void SdlEventPump::ReleaseFinger(SDL_TouchID touch, SDL_FingerID finger) {
    fingers_.erase(std::make_pair(touch, finger));
}

// Minimising (or going to the background) pauses the game; coming back resumes it, once each way.
void SdlEventPump::Minimised(bool minimised, std::vector<InputEvent>& out) {
    // One change can be reported by several SDL events, such as a window event and an app event.
    // Comparing with the stored state sends a single Pause, and a window that is first shown sends
    // none.
    if (minimised != minimised_) out.push_back(Switch(K::Pause, minimised));
    minimised_ = minimised;
}

void SdlEventPump::Translate(const SDL_Event& ev, const Letterbox& box, std::vector<InputEvent>& out) {
    switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // touches arrive as fingers; SDL's mouse copies of them are dropped
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = ev.type == SDL_MOUSEBUTTONDOWN;
        out.push_back(Pointer(mouseDown_ ? K::PointerDown : K::PointerUp, 0,
                              box.WindowToScreen({float(ev.button.x), float(ev.button.y)})));
        break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back(
            Pointer(K::PointerMove, 0, box.WindowToScreen({float(ev.motion.x), float(ev.motion.y)})));
        break;
    case SDL_MOUSEWHEEL: {
        if (gui_) {
            // The GUI takes whole notches here, before the touch check, while the game below gets
            // the precise amount scaled to pixels.
            gui_->Scroll(float(ev.wheel.y));
            gui_->ScrollSideways(float(-ev.wheel.x)); // SDL's x grows to the right
        }
        if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
        // a touchpad's swipe comes in fractions of a notch
        float step = WheelStep(box.ScreenSize());
        // SDL negates the amounts when it reports a flipped wheel, and this turns them back. On a
        // screen 1080 high a notch is 90 pixels, so half a notch away from the player gives a y of
        // -45.
        float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        InputEvent e;
        e.kind = K::Scroll;
        e.position = box.WindowToScreen({float(ev.wheel.mouseX), float(ev.wheel.mouseY)});
        // turned away from the player (y > 0) shows what lies above: the content goes down
        e.delta = {-ev.wheel.preciseX * step * flip, -ev.wheel.preciseY * step * flip};
        if (e.delta != engine::Vector2{}) out.push_back(e);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        bool down = ev.type == SDL_FINGERDOWN;
        int id = FingerPointer(ev.tfinger.touchId, ev.tfinger.fingerId, down);
        if (id < 0) break; // a finger we never saw go down
        K kind = down ? K::PointerDown : ev.type == SDL_FINGERUP ? K::PointerUp : K::PointerMove;
        out.push_back(Pointer(kind, id, box.NormalizedToScreen({ev.tfinger.x, ev.tfinger.y})));
        // The entry is dropped only after the PointerUp is built, since finding the id needs it.
        // From here on the id can go to another finger.
        if (ev.type == SDL_FINGERUP) ReleaseFinger(ev.tfinger.touchId, ev.tfinger.fingerId);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = ev.type == SDL_KEYDOWN;
        if (gui_) {
            // The GUI hears releases and auto-repeats too, so a held arrow or Delete keeps working
            // in a text field. The game gets past the check below only on the first press.
            if (auto key = GuiKeyOf(ev.key.keysym.sym)) gui_->Key(*key, down);
            gui_->Modifiers((ev.key.keysym.mod & KMOD_CTRL) != 0, (ev.key.keysym.mod & KMOD_SHIFT) != 0);
        }
        if (!down || ev.key.repeat) break;
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK ||
            ev.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
            out.push_back(Switch(K::Back, true));
        else if (ev.key.keysym.sym == SDLK_BACKSPACE) {
            InputEvent erase;
            erase.kind = K::Type;
            erase.text = "\b";
            out.push_back(erase);
        } else if (ev.key.keysym.sym == SDLK_F11)
            fullscreenToggle_ = true;
        else if (ev.key.keysym.sym == SDLK_F12) {
            InputEvent key;
            key.kind = K::Key;
            key.text = "F12";
            out.push_back(key);
        }
        break;
    }
    case SDL_TEXTINPUT: {
        if (gui_) gui_->InputText(ev.text.text);
        InputEvent typed;
        typed.kind = K::Type;
        // SDL delivers UTF-8, so one event may hold several bytes for a character, or several
        // characters.
        typed.text = ev.text.text;
        out.push_back(typed);
        break;
    }
    case SDL_WINDOWEVENT:
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            bool gained = ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // focused_ starts as true, so the gain reported when the window opens adds no event;
            // the first loss does.
            if (gained != focused_) out.push_back(Switch(K::Focus, gained));
            focused_ = gained;
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
            Minimised(true, out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            Minimised(false, out);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // A new size also spoils the picture, so both flags go up, while an exposed window
            // needs just the redraw. Several resizes before the owner asks count as one.
            resized_ = true;
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            redraw_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        Minimised(true, out);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        Minimised(false, out);
        break;
    case SDL_QUIT:
        out.push_back(Switch(K::Quit, true));
        break;
    default:
        break;
    }
}

std::vector<InputEvent> SdlEventPump::Poll(const Letterbox& box) {
    std::vector<InputEvent> out;
    SDL_Event ev;
    // Runs until the queue is empty, so events come out in the order SDL queued them.
    while (SDL_PollEvent(&ev))
        Translate(ev, box, out);
    return out;
}

} // namespace frontend
