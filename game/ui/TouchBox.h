#pragma once
// An invisible touch area that follows one pointer: the first finger down on it is tracked, and its
// moves, its release and its loss (dragged off the box, the app paused) are reported with the finger's
// position. A second finger is not tracked, but lifting it ends the tracked touch, as players expect
// from a box that "lets go" whenever a finger leaves the glass.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/PointerHandlers.h"

#include <optional>
#include <string>

namespace engine {
class RectTransform;
}

class TouchBox : public engine::EmptyGraphic,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::DragHandler,
                 public engine::PointerExitHandler {
public:
    // One touch event, built at the moment it is raised.
    struct TouchData {
        engine::RectTransform* rectTransform = nullptr;
        engine::Vector2 position;      // screen pixels
        engine::Vector2 delta;         // since the pointer's previous event
        engine::Vector2 localPosition; // position in the box's own space

        std::string ToString() const;
    };
    using TouchEvent = engine::Event<const TouchData&>;

    // Screen-to-box conversion goes through the canvas; the game's canvases draw over the screen, so
    // there is no camera to name here.
    TouchEvent onTouchBegan;
    TouchEvent onTouchEnded;
    TouchEvent onTouchAborted;
    TouchEvent onTouchMoved;

    TouchBox() = default;
    // A clone starts idle and without the original's listeners.
    TouchBox(const TouchBox& other) : engine::EmptyGraphic(other) {}

    bool IsTracking() const { return tracked_.has_value(); }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

    // Raise the event with the tracked pointer's data (nothing while idle).
    void OnTouchBegan();
    void OnTouchEnded();
    void OnTouchMoved();
    void OnTouchAborted();

private:
    struct Tracked {
        int pointerId = 0;
        engine::Vector2 position;
        engine::Vector2 delta;
    };
    void Remember(const engine::PointerEventData& data);
    TouchData Data();
    void Raise(const TouchEvent& event);

    engine::RectTransform* rect_ = nullptr;
    std::optional<Tracked> tracked_;
};
