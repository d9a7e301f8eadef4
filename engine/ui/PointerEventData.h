#pragma once
// What the event system knows about one pointer (a finger or the mouse) and hands to every handler.
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Canvas.h"

namespace engine {

class GameObject;

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;      // screen pixels, now
    Vector2 delta;         // movement since the previous event of this pointer
    Vector2 pressPosition; // where it went down
    Vector2 scrollDelta;   // a scroll event: how far to move the content, screen pixels
    float clickTime = 0.0f;
    int clickCount = 0;

    // The topmost hit under the pointer now, and where it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The object that took the down (or would take the click), the object actually hit at the down,
    // the object that takes the drag, and the object under the pointer for enter and exit.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;

    bool eligibleForClick = false;
    bool dragging = false;
    // A drag starts only past the event system's pixel threshold; a slider turns this off to follow at once.
    bool useDragThreshold = true;
    // A handler may mark the event used; nothing else reads it.
    bool used = false;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
    void Use() { used = true; }
};

} // namespace engine
