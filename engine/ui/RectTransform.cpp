/*
 * Derives an element's size and position from its parent's rect, the anchors, the pivot and two
 * stored offsets. Setters store a value and mark the cached state stale; readers such as Size()
 * use the cache while it is valid and otherwise compute from the parent chain. Corners, bounds and
 * screen tests all start from GetRect() and go through the world matrix of the base class.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

RectTransform::RectTransform() : Transform(true) {}

RectTransform* RectTransform::Of(const GameObject* object) {
    Transform* t = Transform::Of(object);
    return t ? t->AsRect() : nullptr;
}

void RectTransform::AnchorMin(Vector2 v) {
    // Setting the same value again leaves the caches valid, so code may assign every frame at
    // little cost. The other single-value setters do the same.
    if (anchorMin_ == v) return;
    anchorMin_ = v;
    MarkShapeDirty();
}
void RectTransform::AnchorMax(Vector2 v) {
    if (anchorMax_ == v) return;
    anchorMax_ = v;
    MarkShapeDirty();
}
void RectTransform::Pivot(Vector2 v) {
    if (pivot_ == v) return;
    pivot_ = v;
    MarkShapeDirty();
}
void RectTransform::AnchoredPosition(Vector2 v) {
    if (anchoredPosition_ == v) return;
    anchoredPosition_ = v;
    // A move leaves the size as it is, so the shape isn't marked, unlike in the other setters.
    MarkDirty();
}
void RectTransform::SizeDelta(Vector2 v) {
    if (sizeDelta_ == v) return;
    sizeDelta_ = v;
    MarkShapeDirty();
}

void RectTransform::Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                        Vector2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    // One mark covers all five values. There is no comparison here, so equal values mark it too.
    MarkShapeDirty();
}

void RectTransform::Stretch() {
    Set({0, 0}, {1, 1}, pivot_, {0, 0}, {0, 0});
}

Vector2 RectTransform::ParentSize() const {
    const Transform* parent = Parent();
    if (!parent || !parent->IsRect()) return {0, 0};
    return static_cast<const RectTransform*>(parent)->Size();
}

Vector2 RectTransform::Size() const {
    // A stale cache is not refilled here; the size is computed for this call, asking the parent in
    // turn.
    return CacheValid() ? size_ : ComputeSize();
}

Vector2 RectTransform::ComputeSize() const {
    Vector2 ps = ParentSize();
    // In a parent 400 wide, anchors 0 to 1 with sizeDelta -20 give 380. With equal anchors the
    // first term is zero and the size is sizeDelta.
    return Vector2::Scale(ps, anchorMax_ - anchorMin_) + sizeDelta_;
}

engine::Rect RectTransform::GetRect() const {
    Vector2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // Solves ComputeSize for sizeDelta: parent 400, anchors 0.25 to 0.75 and a wanted size of 300
    // give 300 - 200 = 100.
    int i = static_cast<int>(axis);
    Vector2 ps = ParentSize();
    if (i == 0)
        sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    MarkShapeDirty();
}

// The point between the anchors that the pivot sits on when anchoredPosition is zero, in the parent's space.
Vector2 RectTransform::AnchorReference() const {
    const Transform* parent = Parent();
    if (!parent || !parent->IsRect()) return {0, 0};
    engine::Rect pr = static_cast<const RectTransform*>(parent)->GetRect();
    // Parent 400 wide with pivot 0.5 spans -200 to 200. Anchors 0.5 and 1 lie at 0 and 200, and a
    // pivot of 0.5 puts the reference at 100.
    Vector2 aMin = pr.Min() + Vector2::Scale(pr.Size(), anchorMin_);
    Vector2 aMax = pr.Min() + Vector2::Scale(pr.Size(), anchorMax_);
    return aMin + Vector2::Scale(aMax - aMin, pivot_);
}

Vector2 RectTransform::LocalPosition2D() const {
    return AnchorReference() + anchoredPosition_;
}

void RectTransform::SetLocalPosition2D(Vector2 p) {
    // The inverse of LocalPosition2D(). It only stores the value and marks nothing itself.
    anchoredPosition_ = p - AnchorReference();
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_);
}

void RectTransform::OffsetMin(Vector2 v) {
    // Moves the lower-left corner and keeps the upper-right one. With size 100, pivot 0.5 and
    // position 0 the offset is -50; setting -30 gives size 80 and position 10, so the other edge
    // stays at 10 + 40 = 50.
    Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
    MarkShapeDirty();
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::OffsetMax(Vector2 v) {
    // The mirror case: the size grows by the offset and the position shifts by the pivot's share
    // of it, which keeps the lower-left corner in place.
    Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    MarkShapeDirty();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    engine::Rect r = GetRect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Affine2D& m = WorldMatrix();
    // The matrix is two-dimensional, so all corners take the object's own z.
    float z = Position().z;
    for (auto& c : corners) {
        Vector2 w = m.MultiplyPoint({c.x, c.y});
        c = {w.x, w.y, z};
    }
    return corners;
}

engine::Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    // All four corners are compared, since under rotation or negative scale any of them can be the
    // outermost.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::ScreenPointToLocal(Vector2 screenPoint) const {
    return InverseWorldMatrix().MultiplyPoint(screenPoint);
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 localPoint) const {
    return WorldMatrix().MultiplyPoint(localPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // Tested in the rect's own space, so a rotated element is hit by its true shape and not by its
    // bounds.
    return GetRect().Contains(ScreenPointToLocal(screenPoint));
}

} // namespace engine
