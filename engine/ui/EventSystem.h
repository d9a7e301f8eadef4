#pragma once
// The one event system: routes the frame's pointer events to the UI. Its enabled flag is the game's global
// input switch: while it is off no pointer reaches any handler (switching it off tells the objects under
// the pointers that the pointers left, and forgets them).
//
// Per pointer:
//   down    enter (to the hit object and its ancestors), down (first handler up from the hit; when none,
//           the click handler up from it becomes the pressed object), potential-drag to the drag handler
//   move    exit / enter as the object under the pointer changes; past the drag threshold begin drag,
//           then drag. When the drag handler is not the pressed object, the pressed object gets its up
//           at the begin drag and no click follows (a button inside a scroll view gives the drag to it).
//   up      up (to the pressed object), click (when released over the pressed object's click handler),
//           drop, end drag (to the drag target, wherever the pointer is), exit.
// Pointers are independent: each id has its own press, drag and hover.
#include "engine/core/Component.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEventData.h"

#include <memory>
#include <vector>

namespace engine {

class EventSystem : public Component {
public:
    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;

    // The enabled event system (the last one enabled), or null.
    static EventSystem* Current();

    // Routes one frame's pointer events (the input phase calls this).
    void Process(const std::vector<InputEvent>& events);
    void ProcessEvent(const InputEvent& e);

    // The data of a pointer that is down, or null.
    PointerEventData* GetPointer(int pointerId);
    std::size_t PointerCount() const { return pointers_.size(); }
    // Whether a pointer that is down is over a UI object that takes raycasts.
    bool IsPointerOverGameObject(int pointerId);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data);
    void Drag(PointerEventData& data);
    void ExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void Forget(int pointerId);
    bool ShouldStartDrag(const PointerEventData& data) const;

    struct Pointer {
        std::unique_ptr<PointerEventData> data;
        std::vector<Ref<GameObject>> hovered;
    };
    std::shared_ptr<Pointer> Find(int pointerId);
    // Shared, so a handler that switches the system off mid-event doesn't pull the data from under it.
    std::vector<std::shared_ptr<Pointer>> pointers_;
    Pointer* currentPointer_ = nullptr;
};

} // namespace engine
