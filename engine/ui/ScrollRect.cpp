/*
 * Keeps two boxes in the view's local space, one for the view and one for the content, and moves
 * the content by comparing them. The drag and wheel handlers turn pointer positions into a wanted
 * anchored position, correct it with CalculateOffset and hand it to SetContentAnchoredPosition.
 * LateUpdate then glides or springs the content, measures its speed during a drag and raises
 * onValueChanged. CalculateOffset reads the stored boxes, so UpdateBounds has to run before it
 * whenever the content or the view may have moved.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

// The smallest upright box around the content's four corners in view space, so a rotated or scaled
// content is measured by its full extent. Without a content or a view it is a zero box.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* view = ViewRect();
    if (!c || !view) return {};
    auto corners = c->GetWorldCorners();
    const Affine2D& toView = view->InverseWorldMatrix();
    Vector2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (auto& w : corners) {
        Vector2 p = toView.MultiplyPoint({w.x, w.y});
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {mn, mx};
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    if (!view) return;
    Rect r = view->GetRect();
    viewBounds_ = {r.Min(), r.Max()};
    contentBounds_ = ContentBounds();
    RectTransform* c = content.Get();
    if (!c) return;
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = contentBounds_.Size(), center = (contentBounds_.min + contentBounds_.max) * 0.5f;
    // With a view 100 wide and a content 60 wide with pivot 0, lying at 0..60, the excess is 40:
    // the centre moves from 30 to 50 and the box becomes 0..100. The left edge stays put, so such
    // content rests against the side its pivot names.
    Vector2 excess = viewBounds_.Size() - size;
    Vector2 pivot = c->Pivot();
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.Size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.Size().y;
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// How far the content must be pushed back, once moved by delta, to leave no gap at either end;
// zero when it covers the view. If its left edge would lie 30 inside the view, offset.x is -30.
// UpdateBounds has widened small content to the view's size, so both ends of an axis can't show a
// gap together.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
    if (horizontal) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds_.max.x - mx.x;
        float minOffset = viewBounds_.min.x - mn.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds_.max.y - mx.y;
        float minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Resistance of the elastic pull: the result keeps the sign of over and approaches viewSize
// without reaching it. Pulling 100 past the end of a 200 view gives (1 - 1 / 1.275) * 200, about
// 43.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize == 0.0f) return 0.0f;
    return (1.0f - (1.0f / ((std::fabs(over) * 0.55f / viewSize) + 1.0f))) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Refreshing the boxes right after the move lets the next CalculateOffset start from the new
    // place.
    if (position != current) {
        c->AnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content || !ViewRect()) return;
    UpdateBounds();
    // The drag is measured from these two start values rather than from frame to frame, so the
    // corrections made at the ends don't add up and the content returns to the same point under
    // the pointer.
    pointerStartLocalCursor_ = ViewRect()->ScreenPointToLocal(data.position);
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !IsActiveAndEnabled() || !content) return;
    Vector2 local = ViewRect()->ScreenPointToLocal(data.position);
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The boxes describe the content where it is now, so the wanted position is passed as a
    // difference from the current one.
    Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // Adding the offset put the content exactly at its end. The offset points back inside, so
    // subtracting its damped length lets the content hang past the end: an offset of -100 in a 200
    // view leaves it about 43 out.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (dragging_ || !IsActiveAndEnabled() || !content || !ViewRect()) return;
    RectTransform* view = ViewRect();
    // Converting both points and subtracting turns the screen distance into view units, whatever
    // the view's scale.
    Vector2 delta =
        view->ScreenPointToLocal(data.position + data.scrollDelta) - view->ScreenPointToLocal(data.position);
    // a plain wheel turns one way only: on a view that scrolls the other way it still scrolls
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta = {0, delta.x};
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta = {delta.y, 0};
    UpdateBounds();
    // An earlier glide would otherwise go on in LateUpdate on top of the wheel's step.
    velocity = {};
    Vector2 position = content->AnchoredPosition() + delta;
    if (movementType != MovementType::Unrestricted) position += CalculateOffset(delta);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    // Overshoot at the present position, measured before this frame's motion.
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity != Vector2{}) && dt > 0) {
        Vector2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& pos = axis == 0 ? position.x : position.y;
            float& vel = axis == 0 ? velocity.x : velocity.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0) {
                // SmoothDamp updates the speed as it goes, so it is carried over to the next frame
                // through velocity. Below one unit per second it is cut to zero, as in the glide,
                // so the motion comes to an end.
                float speed = vel;
                pos = Mathf::SmoothDamp(pos, pos + off, speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                vel = speed;
            } else if (inertia) {
                // Raising the rate to the frame time makes the slowdown independent of the frame
                // rate: at 0.135 a speed of 1000 falls to about 367 after half a second and 135
                // after one.
                vel *= std::pow(decelerationRate, dt);
                if (std::fabs(vel) < 1) vel = 0;
                pos += vel * dt;
            } else {
                vel = 0;
            }
        }
        // The glide may have carried the content past an end in this step, so it is pulled back
        // before the position is applied.
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->AnchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the previous frame's place here; it is renewed only further
        // down, and this step must stay before that. Blending evens out jerky pointer input: a
        // frame of 0.02 s takes 20% of the new speed, one of 0.1 s or more takes all of it.
        Vector2 newVelocity = (c->AnchoredPosition() - prevPosition_) / dt;
        velocity = Vector2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    // A resized view or content also raises the event, even if the content stood still. The values
    // are saved after the call, so a listener that sets the normalized position doesn't cause
    // another event in the next frame.
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->AnchoredPosition() != prevPosition_) {
        onValueChanged.Raise(NormalizedPosition());
        prevPosition_ = c->AnchoredPosition();
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
    }
}

float ScrollRect::HorizontalNormalizedPosition() {
    UpdateBounds();
    float cs = contentBounds_.Size().x, vs = viewBounds_.Size().x;
    // Nothing to scroll: this also keeps the division below from dividing by zero. Otherwise a 300
    // content starting 50 before a 100 view gives 50 / 200 = 0.25.
    if (cs <= vs) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    return (viewBounds_.min.x - contentBounds_.min.x) / (cs - vs);
}

float ScrollRect::VerticalNormalizedPosition() {
    UpdateBounds();
    float cs = contentBounds_.Size().y, vs = viewBounds_.Size().y;
    if (cs <= vs) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (cs - vs);
}

Vector2 ScrollRect::NormalizedPosition() {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::NormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Inverse of the getters: for value 0.25 with 200 hidden, the content's lower edge goes 50 before
// the view's. The value isn't clamped, and the horizontal and vertical flags aren't consulted, so
// a locked axis can be placed this way too.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = axis == 0 ? contentBounds_.Size().x - viewBounds_.Size().x
                             : contentBounds_.Size().y - viewBounds_.Size().y;
    float viewMin = axis == 0 ? viewBounds_.min.x : viewBounds_.min.y;
    float contentMin = axis == 0 ? contentBounds_.min.x : contentBounds_.min.y;
    float contentBoundsMinPosition = viewMin - value * hidden;
    Vector3 local = c->LocalPosition();
    float current = axis == 0 ? local.x : local.y;
    float next = current + contentBoundsMinPosition - contentMin;
    // Differences up to 0.01 are ignored; a real jump also stops the glide on that axis, which
    // would otherwise carry the content away from the place just set.
    if (std::fabs(current - next) > 0.01f) {
        (axis == 0 ? local.x : local.y) = next;
        c->LocalPosition(local);
        (axis == 0 ? velocity.x : velocity.y) = 0;
        UpdateBounds();
    }
}

} // namespace engine
