#pragma once
// The placement of a UI element inside its parent's rectangle:
//   anchorMin / anchorMax  fractions of the parent's rect the element's corners hang from
//   pivot                  the point of the element (fractions of its size) that its position names
//   anchoredPosition       the pivot's offset from the anchor reference point
//   sizeDelta              the element's size minus the size of its anchor box
// The element's size is (parent size x (anchorMax - anchorMin)) + sizeDelta. Changing the anchors keeps
// anchoredPosition and sizeDelta, like the scenes expect.
#include "engine/math/Rect.h"
#include "engine/ui/Transform.h"

#include <array>

namespace engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
public:
    RectTransform();
    RectTransform(const RectTransform& other) = default;

    static RectTransform* Of(const GameObject* object);

    Vector2 AnchorMin() const { return anchorMin_; }
    void AnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void AnchorMax(Vector2 v);
    Vector2 Pivot() const { return pivot_; }
    // Keeps anchoredPosition, so the rect moves around its new pivot.
    void Pivot(Vector2 v);
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void AnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SizeDelta(Vector2 v);
    // Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right one.
    Vector2 OffsetMin() const;
    void OffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void OffsetMax(Vector2 v);

    // The element's rect in its own space: (-pivot x size, size).
    engine::Rect GetRect() const;
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Sets the size along one axis as the current anchors stand (sizeDelta absorbs the anchor box).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors, pivot, position and size in one go (the scenes' "stretch to parent" and the like).
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
             Vector2 sizeDelta);
    // Fills the parent: anchors 0..1, no offsets.
    void Stretch();

    // World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const { corners = GetWorldCorners(); }
    std::array<Vector3, 4> GetLocalCorners() const;
    // Axis-aligned bounds of the world corners.
    engine::Rect WorldRect() const;

    // A screen point in this rect's own space (overlay canvases: screen = world).
    Vector2 ScreenPointToLocal(Vector2 screenPoint) const;
    Vector2 LocalToScreenPoint(Vector2 localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Size of the parent's rect (the screen for a root without a rect parent: zero).
    Vector2 ParentSize() const;

protected:
    void RefreshCache() const override { size_ = ComputeSize(); }
    Vector2 LocalPosition2D() const override;
    void SetLocalPosition2D(Vector2 p) override;

private:
    Vector2 AnchorReference() const;
    Vector2 ComputeSize() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 size_;
};

} // namespace engine
