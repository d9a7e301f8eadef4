/*
 * Turns raw pointer events into enter, exit, press, drag, click and drop calls on UI objects. A
 * down creates a Pointer record, later events find it by id, and the up or a disabled system drops
 * it. The raycast hit is stored in the pointer's data, and Press, Move, Drag and Release work from
 * that data. Handlers may destroy objects or switch the system off, so objects are held through
 * Ref and fetched again after calls. currentPointer_ must be set before ExitAndEnter runs, because
 * the hover list is read from it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIServices.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}
constexpr float kDoubleClickSeconds = 0.3f;
} // namespace

EventSystem* EventSystem::Current() {
    auto& list = EnabledSystems();
    return list.empty() ? nullptr : list.back();
}

void EventSystem::Awake() {
    UIServices::EnsureInstalled();
}

void EventSystem::OnEnable() {
    auto& list = EnabledSystems();
    // Removing first keeps each system in the list once and moves a re-enabled one to the end,
    // where Current looks.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
}

void EventSystem::OnDisable() {
    // Whatever the pointers were over hears them leave; presses and drags are dropped without an up.
    auto pointers = std::move(pointers_);
    // The list is emptied before any exit handler runs, so handlers already see no pointers, and
    // an event in progress can tell from a failed Find that the system was switched off.
    pointers_.clear();
    Pointer* saved = currentPointer_;
    for (auto& p : pointers) {
        currentPointer_ = p.get();
        ExitAndEnter(*p->data, nullptr);
    }
    // A handler may have disabled the system in the middle of an event, and that event still needs
    // its own pointer when control returns to it.
    currentPointer_ = saved;
    auto& list = EnabledSystems();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::shared_ptr<EventSystem::Pointer> EventSystem::Find(int id) {
    for (auto& p : pointers_)
        if (p->data->pointerId == id) return p;
    return nullptr;
}

// The data belongs to the pointer's record, so callers must not keep the result past the up or the
// disabling of the system.
PointerEventData* EventSystem::GetPointer(int id) {
    auto p = Find(id);
    return p ? p->data.get() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int id) {
    PointerEventData* d = GetPointer(id);
    return d && d->pointerCurrentRaycast.gameObject;
}

void EventSystem::Forget(int id) {
    pointers_.erase(
        std::remove_if(pointers_.begin(), pointers_.end(),
                       [&](const std::shared_ptr<Pointer>& p) { return p->data->pointerId == id; }),
        pointers_.end());
}

void EventSystem::Process(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
        if (!IsActiveAndEnabled()) return; // a handler switched input off: the rest of the frame is dropped
        ProcessEvent(e);
    }
}

void EventSystem::ProcessEvent(const InputEvent& e) {
    switch (e.type) {
    case InputEventType::PointerDown: {
        if (auto old = Find(e.pointerId)) {
            // A down for a pointer that is down: finish the old press first.
            currentPointer_ = old.get();
            old->data->position = e.position;
            Release(*old->data);
            Forget(e.pointerId);
            // A handler of the forced release may have switched the system off; going on would add
            // a pointer to a disabled system.
            if (!IsActiveAndEnabled()) break;
        }
        auto p = std::make_shared<Pointer>();
        p->data = std::make_unique<PointerEventData>();
        // Stored before Press, so that handlers can already reach the pointer through GetPointer.
        pointers_.push_back(p);
        p->data->pointerId = e.pointerId;
        p->data->position = e.position;
        p->data->pressPosition = e.position;
        currentPointer_ = p.get();
        p->data->pointerCurrentRaycast = Canvas::Raycast(e.position);
        Press(*p->data);
        break;
    }
    case InputEventType::PointerMove: {
        auto p = Find(e.pointerId);
        // Without a down there is nothing to move, so plain hovering sends no events. A finger
        // held while the system was disabled also stays ignored until its next down.
        if (!p) return;
        currentPointer_ = p.get();
        PointerEventData& d = *p->data;
        // Taken before position is overwritten, as it is the step from the previous event and not
        // from the press.
        d.delta = e.position - d.position;
        d.position = e.position;
        d.pointerCurrentRaycast = Canvas::Raycast(e.position);
        Move(d);
        Drag(d);
        break;
    }
    case InputEventType::PointerUp: {
        auto p = Find(e.pointerId);
        if (!p) return;
        currentPointer_ = p.get();
        PointerEventData& d = *p->data;
        if (e.position != d.position) {
            // Motion that arrived with the release still counts as motion.
            d.delta = e.position - d.position;
            d.position = e.position;
            d.pointerCurrentRaycast = Canvas::Raycast(e.position);
            Move(d);
            Drag(d);
            if (!Find(e.pointerId)) break; // input was switched off by a handler
        }
        p->data->delta = {};
        // Cast again, because the move and drag handlers may have changed what lies under the
        // pointer.
        p->data->pointerCurrentRaycast = Canvas::Raycast(e.position);
        Release(*p->data);
        Forget(e.pointerId);
        break;
    }
    case InputEventType::Scroll: {
        // no press and no drag: the first scroll handler from the object under the pointer up takes it
        PointerEventData d;
        // The data is local and not a stored pointer, so scrolling works with nothing pressed and
        // leaves running presses and drags alone.
        d.position = e.position;
        d.scrollDelta = e.delta;
        d.pointerCurrentRaycast = Canvas::Raycast(e.position);
        ExecuteEvents::ExecuteHierarchy<ScrollHandler>(d.pointerCurrentRaycast.gameObject,
                                                       [&](ScrollHandler& h) { h.OnScroll(d); });
        break;
    }
    default:
        break;
    }
    currentPointer_ = nullptr;
}

void EventSystem::Press(PointerEventData& d) {
    // Handlers may destroy what they were told about: every later use goes through the handle.
    Ref<GameObject> over(d.pointerCurrentRaycast.gameObject);
    // The press state is reset before any handler is called, so changes that handlers make to it
    // last.
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;

    ExitAndEnter(d, over.Get());

    Ref<GameObject> pressed(ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(
        over.Get(), [&](PointerDownHandler& h) { h.OnPointerDown(d); }));
    // With no down handler up the chain, the click handler becomes the pressed object, so that
    // Release can match it and send the click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<PointerClickHandler>(over.Get());

    float now = static_cast<float>(Time::UnscaledTime());
    if (pressed && pressed.Get() == d.pointerPress.Get() && now - d.clickTime < kDoubleClickSeconds)
        ++d.clickCount;
    else
        d.clickCount = 1;
    d.clickTime = now;

    d.pointerPress = pressed;
    d.rawPointerPress = over;
    // Searched from the hit object, independently of the pressed one: for a button in a scroll
    // view, the button is pressed and the scroll view becomes the drag target. Nothing is dragged
    // yet, but the target may clear useDragThreshold in the call below, and the first move then
    // starts the drag.
    d.pointerDrag = ExecuteEvents::GetEventHandler<DragHandler>(over.Get());
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<InitializePotentialDragHandler>(
            drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerEventData& d) {
    ExitAndEnter(d, d.pointerCurrentRaycast.gameObject);
}

bool EventSystem::ShouldStartDrag(const PointerEventData& d) const {
    if (!d.useDragThreshold) return true;
    float t = static_cast<float>(pixelDragThreshold);
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100 and
    // starts the drag; (7, 7) gives 98 and does not.
    return (d.pressPosition - d.position).SqrMagnitude() >= t * t;
}

void EventSystem::Drag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    // Without a drag target the press stays eligible for a click however far the pointer travels.
    if (!drag) return;
    if (!d.dragging && ShouldStartDrag(d)) {
        ExecuteEvents::Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after the begin call, so OnBeginDrag still sees dragging as false. The same move
        // then goes on to send the first OnDrag.
        d.dragging = true;
    }
    if (!d.dragging) return;
    if (d.pointerPress.Get() != drag) {
        // The drag goes to someone else (a scroll view above a button): the press ends here, no click.
        if (GameObject* press = d.pointerPress.Get())
            ExecuteEvents::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Fetched again, because the begin-drag and up handlers may have destroyed the target.
    if ((drag = d.pointerDrag.Get()))
        ExecuteEvents::Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d) {
    Ref<GameObject> over(d.pointerCurrentRaycast.gameObject);
    GameObject* press = d.pointerPress.Get();
    if (press)
        ExecuteEvents::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(d); });

    // The click handler is looked up from where the pointer is now, so sliding off a button before
    // lifting gives no click. An object pressed only for its down handler gets none either, since
    // the search then finds an ancestor or nothing.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<PointerClickHandler>(over.Get());
    press = d.pointerPress.Get();
    GameObject* drag = d.pointerDrag.Get();
    // An object that is both the pressed and the drag target stays eligible, so a drag released
    // over it ends in a click, and no drop is sent.
    if (press && press == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<PointerClickHandler>(press,
                                                    [&](PointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (drag && d.dragging) {
        ExecuteEvents::ExecuteHierarchy<DropHandler>(over.Get(), [&](DropHandler& h) { h.OnDrop(d); });
    }
    // The press is cleared before the end-drag call but the drag state after it, so OnEndDrag
    // still sees its target and dragging as true.
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;

    if ((drag = d.pointerDrag.Get()) && d.dragging)
        ExecuteEvents::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(d); });
    d.pointerDrag = nullptr;
    d.dragging = false;

    // A finger that lifts leaves whatever it was over.
    ExitAndEnter(d, nullptr);
}

void EventSystem::ExitAndEnter(PointerEventData& d, GameObject* newEnter) {
    std::vector<Ref<GameObject>>& hovered = currentPointer_->hovered;
    // Taken when the pointer leaves everything, enters for the first time, or the object it was
    // over is gone. Whatever is still hovered gets its exit, and a new object then enters with its
    // whole chain up to the root.
    if (!newEnter || !d.pointerEnter) {
        auto leaving = hovered;
        hovered.clear();
        for (auto& h : leaving)
            if (GameObject* o = h.Get())
                ExecuteEvents::Execute<PointerExitHandler>(
                    o, [&](PointerExitHandler& x) { x.OnPointerExit(d); });
        if (!newEnter) {
            d.pointerEnter = nullptr;
            return;
        }
    }
    GameObject* oldEnter = d.pointerEnter.Get();
    if (oldEnter == newEnter) return;

    // The deepest object that both the old and the new lie under keeps its hover.
    GameObject* common = nullptr;
    // Moving from Panel/Row/Icon to Panel/Button finds Panel: Icon and Row get an exit, Button an
    // enter, and Panel hears nothing.
    for (GameObject* a = oldEnter; a && !common; a = a->Parent())
        if (newEnter->IsChildOf(a)) common = a;

    // Both chains are taken before any handler runs: a handler may destroy objects on them.
    std::vector<Ref<GameObject>> leaving, entering;
    for (GameObject* t = oldEnter; t && t != common; t = t->Parent())
        leaving.emplace_back(t);
    for (GameObject* t = newEnter; t && t != common; t = t->Parent())
        entering.emplace_back(t);

    for (auto& r : leaving) {
        GameObject* t = r.Get();
        if (!t) continue;
        ExecuteEvents::Execute<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.OnPointerExit(d); });
        // Also drops handles whose objects have been destroyed.
        hovered.erase(std::remove_if(hovered.begin(), hovered.end(),
                                     [&](const Ref<GameObject>& h) { return !h || h == r; }),
                      hovered.end());
    }
    // Changed between the two loops: exit handlers still see the old object here, enter handlers
    // the new one.
    d.pointerEnter = newEnter;
    for (auto& r : entering) {
        GameObject* t = r.Get();
        if (!t) continue;
        ExecuteEvents::Execute<PointerEnterHandler>(t, [&](PointerEnterHandler& x) { x.OnPointerEnter(d); });
        // Recorded even when the object has no enter handler, so that an exit handler on it is
        // still called later.
        hovered.push_back(r);
    }
}

} // namespace engine
