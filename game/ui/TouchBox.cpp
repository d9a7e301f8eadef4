/*
 * Turns the engine's pointer callbacks into began, moved, ended and aborted events for one finger.
 * A press fills tracked_, which gates every later callback, and a release, an exit or a pause
 * empties it. Each event goes through Raise, which builds its data from tracked_, so tracked_ must
 * be set before raising and reset only afterwards.
 */
#include "ui/TouchBox.h"

#include "engine/core/Format.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace {
std::string Text(engine::Vector2 v) {
    return engine::Format("({0:F2}, {1:F2})", v.x, v.y);
}
} // namespace

std::string TouchBox::TouchData::ToString() const {
    std::string rect = rectTransform ? rectTransform->gameObject()->Name() + " (RectTransform)" : "null";
    return engine::Format("[TouchEvent rectTransform={0} position={1} delta={2} localPosition={3}]", rect,
                          Text(position), Text(delta), Text(localPosition));
}

void TouchBox::Awake() {
    engine::EmptyGraphic::Awake();
    rect_ = rectTransform();
}

void TouchBox::OnPointerDown(engine::PointerEventData& data) {
    // A press during a touch is ignored, so the first finger keeps the box.
    if (tracked_) return;
    tracked_ = Tracked{data.pointerId, data.position, data.delta};
    Raise(onTouchBegan);
}

void TouchBox::OnPointerUp(engine::PointerEventData& data) {
    if (!tracked_) return;
    Remember(data);
    // Raised while still tracking: Data dereferences tracked_, and listeners still see
    // IsTracking() as true.
    Raise(onTouchEnded);
    tracked_.reset();
}

void TouchBox::OnDrag(engine::PointerEventData& data) {
    if (!tracked_) return;
    Remember(data);
    Raise(onTouchMoved);
}

void TouchBox::OnPointerExit(engine::PointerEventData& data) {
    if (!tracked_) return;
    Remember(data);
    Raise(onTouchAborted);
    tracked_.reset();
}

void TouchBox::OnApplicationPause(bool) {
    // Paused or resumed alike: the finger that was down is gone.
    if (!tracked_) return;
    Raise(onTouchAborted);
    tracked_.reset();
}

void TouchBox::OnTouchBegan() {
    if (tracked_) Raise(onTouchBegan);
}
void TouchBox::OnTouchEnded() {
    if (tracked_) Raise(onTouchEnded);
}
void TouchBox::OnTouchMoved() {
    if (tracked_) Raise(onTouchMoved);
}
void TouchBox::OnTouchAborted() {
    if (tracked_) Raise(onTouchAborted);
}

void TouchBox::Remember(const engine::PointerEventData& data) {
    // Another finger's place is never stored. If pointer 0 is tracked and pointer 1 lifts, the
    // touch ends with pointer 0's position.
    if (data.pointerId != tracked_->pointerId) return;
    tracked_->position = data.position;
    tracked_->delta = data.delta;
}

// Needs a tracked touch; every caller checks that first. A live record is also written back to
// tracked_, so it becomes the fallback for the next event.
TouchBox::TouchData TouchBox::Data() {
    // The event system's live record of the tracked finger, when it still has one; else what we saw last.
    if (engine::EventSystem* events = engine::EventSystem::Current())
        if (const engine::PointerEventData* live = events->GetPointer(tracked_->pointerId)) {
            tracked_->position = live->position;
            tracked_->delta = live->delta;
        }
    TouchData d;
    d.rectTransform = rect_;
    d.position = tracked_->position;
    d.delta = tracked_->delta;
    // Without a rectangle, as before Awake, the local position is simply the screen position.
    d.localPosition = rect_ ? rect_->ScreenPointToLocal(d.position) : d.position;
    return d;
}

void TouchBox::Raise(const TouchEvent& event) {
    TouchData d = Data();
    event.Raise(d);
}
