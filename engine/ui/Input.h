#pragma once
// The one input pipeline. The front end (SDL events) and tests inject pointer, back-key, pause and focus
// events here; at the input phase of each frame the queue is drained: the pointer state and the back key's
// key-down flag are updated and the event system routes the pointer events to the UI.
//
// Screen coordinates are pixels with the origin at the bottom-left corner and y pointing up (the canvas'
// own orientation); the front end flips SDL's y before injecting.
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

enum class InputEventType {
    PointerDown,
    PointerMove,
    PointerUp,
    BackKey,
    Pause,
    Focus,
    Scroll,
    DeveloperKey,
    Text
};

struct InputEvent {
    InputEventType type = InputEventType::PointerDown;
    int pointerId = 0;
    Vector2 position;
    bool flag = false; // Pause: paused; Focus: has focus
    Vector2 delta;     // Scroll: how far the view under the pointer should move its content, screen pixels
    std::string text;  // Text: what was typed (UTF-8; "\b" erases the last character)
};

// A pointer that is down (a finger or the held mouse button).
struct Touch {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
};

// A press that ended: where it went down and where it came up.
struct Release {
    int pointerId = 0;
    Vector2 pressPosition;
    Vector2 position;
};

class Input {
public:
    // The engine-wide input; never null.
    static Input* Instance();

    // ---- Injection (queued until the next input phase) ----
    void PointerDown(int pointerId, Vector2 screenPosition);
    void PointerMove(int pointerId, Vector2 screenPosition);
    void PointerUp(int pointerId, Vector2 screenPosition);
    // A mouse wheel turn or a touchpad's two-finger swipe over `screenPosition`: the scroll view under it
    // moves its content by `delta` (screen pixels, as a drag by that much would).
    void Scroll(Vector2 screenPosition, Vector2 delta);
    // Press of the back key (Escape on the desktop, the system back button on phones).
    void BackKey();
    // Press of the developer key (F12 on the desktop), which opens the debug control panel.
    void DeveloperKey();
    // Text typed on the keyboard ("\b" for the erase key); the text field being edited takes it.
    void TypeText(std::string text);
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool hasFocus);

    // ---- State of the current frame ----
    // True during the one frame in which the back key went down.
    bool BackKeyDown() const { return backKeyDown_; }
    // True during the one frame in which the developer key went down.
    bool DeveloperKeyDown() const { return developerKeyDown_; }
    // Pointers that are down, in the order they went down.
    std::size_t TouchCount() const { return touches_.size(); }
    const Touch& GetTouch(std::size_t index) const { return touches_[index]; }
    const std::vector<Touch>& Touches() const { return touches_; }
    // The presses that ended during this frame, in the order they came up: a press and its release in
    // one frame shows here though it never was among the touches.
    const std::vector<Release>& Releases() const { return releases_; }

    // Raised at the input phase for each pause or focus change, in the order injected; the player hands
    // them to every component's application pause and focus steps.
    Event<bool> onApplicationPause;
    Event<bool> onApplicationFocus;
    // Raised at the input phase with each piece of typed text, in the order injected.
    Event<const std::string&> onTextInput;

    // ---- Frame ----
    // Drains the queue: updates the pointer state and back key, raises pause and focus, and returns the
    // pointer events in injection order (the event system routes them). Called once per frame.
    std::vector<InputEvent> ProcessFrame();
    // Forgets queued events and pointer state (tests, scene reloads).
    void Reset();

private:
    std::vector<InputEvent> queue_;
    std::vector<Touch> touches_;
    std::vector<Release> releases_;
    bool backKeyDown_ = false;
    bool developerKeyDown_ = false;
};

} // namespace engine
