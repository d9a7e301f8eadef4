/*
 * Collects input in a queue and applies it once per frame. The injection methods only append
 * events; ProcessFrame replays them in order, updating the touches, releases and key flags,
 * raising the pause, focus and text events, and returning the pointer and scroll events for
 * routing. The frame state therefore stays put between two ProcessFrame calls, unless Reset clears
 * it.
 */
#include "engine/ui/Input.h"

#include <algorithm>

namespace engine {

Input* Input::Instance() {
    static Input input;
    return &input;
}

void Input::PointerDown(int id, Vector2 p) {
    queue_.push_back({InputEventType::PointerDown, id, p, false, {}, {}});
}
void Input::PointerMove(int id, Vector2 p) {
    queue_.push_back({InputEventType::PointerMove, id, p, false, {}, {}});
}
void Input::PointerUp(int id, Vector2 p) {
    queue_.push_back({InputEventType::PointerUp, id, p, false, {}, {}});
}
void Input::Scroll(Vector2 p, Vector2 delta) {
    queue_.push_back({InputEventType::Scroll, 0, p, false, delta, {}});
}
void Input::BackKey() {
    queue_.push_back({InputEventType::BackKey, 0, {}, false, {}, {}});
}
void Input::TypeText(std::string text) {
    // Empty text would raise onTextInput with nothing to insert.
    if (text.empty()) return;
    InputEvent e;
    e.type = InputEventType::Text;
    e.text = std::move(text);
    queue_.push_back(std::move(e));
}
void Input::DeveloperKey() {
    queue_.push_back({InputEventType::DeveloperKey, 0, {}, false, {}, {}});
}
void Input::ApplicationPause(bool paused) {
    queue_.push_back({InputEventType::Pause, 0, {}, paused, {}, {}});
}
void Input::ApplicationFocus(bool focus) {
    queue_.push_back({InputEventType::Focus, 0, {}, focus, {}, {}});
}

std::vector<InputEvent> Input::ProcessFrame() {
    // Key flags and releases last one frame, so they are cleared before the new events are
    // applied. Two presses of a key in one frame still read as one.
    backKeyDown_ = false;
    developerKeyDown_ = false;
    releases_.clear();
    std::vector<InputEvent> events;
    // Taking the queue away first means that anything a listener injects during the loop goes into
    // the fresh queue and waits for the next call, and the vector being iterated isn't changed.
    events.swap(queue_);
    std::vector<InputEvent> pointerEvents;
    pointerEvents.reserve(events.size());
    for (const InputEvent& e : events) {
        // Events without a pointer search with id 0 here; their cases ignore the result.
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.pointerId == e.pointerId; });
        switch (e.type) {
        case InputEventType::PointerDown:
            // A second down for a pointer that is already down starts it afresh.
            if (it != touches_.end()) touches_.erase(it);
            touches_.push_back({e.pointerId, e.position, e.position});
            pointerEvents.push_back(e);
            break;
        case InputEventType::PointerMove:
            // A move with no matching touch, such as a hovering mouse, is still passed on but
            // changes no pointer state.
            if (it != touches_.end()) it->position = e.position;
            pointerEvents.push_back(e);
            break;
        case InputEventType::PointerUp:
            // An up without a known press is routed but records no release, since there is no
            // press position to report.
            if (it != touches_.end()) {
                releases_.push_back({e.pointerId, it->pressPosition, e.position});
                touches_.erase(it);
            }
            pointerEvents.push_back(e);
            break;
        case InputEventType::Scroll:
            pointerEvents.push_back(e);
            break;
        case InputEventType::BackKey:
            backKeyDown_ = true;
            break;
        case InputEventType::DeveloperKey:
            developerKeyDown_ = true;
            break;
        case InputEventType::Pause:
            // Raised in the middle of the loop, so a listener sees the touches as left by the
            // events queued before this one, while the pointer events reach the caller only after
            // the loop.
            onApplicationPause.Raise(e.flag);
            break;
        case InputEventType::Focus:
            onApplicationFocus.Raise(e.flag);
            break;
        case InputEventType::Text:
            onTextInput.Raise(e.text);
            break;
        }
    }
    return pointerEvents;
}

// Drops queued and current state without raising anything; listeners stay subscribed.
void Input::Reset() {
    queue_.clear();
    touches_.clear();
    releases_.clear();
    backKeyDown_ = false;
    developerKeyDown_ = false;
}

} // namespace engine
