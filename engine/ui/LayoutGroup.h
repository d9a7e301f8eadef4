#pragma once
// Base of the layout groups: places the active children of its object (those with a RectTransform and no
// LayoutElement that ignores layout) inside its rect, minus the padding, aligned by childAlignment.
//
// Layout is resolved once per frame, before drawing, for groups marked dirty: a group is marked when a
// child is added, removed or moved, and notices by itself when a child was activated or deactivated or its
// own size changed, without looking at its children. Rebuild() lays out at once for code that reads
// positions in the same frame.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    template <class V> void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    template <class V> void LayoutGroupFields(V& v) {
        v("padding", padding);
        v("childAlignment", childAlignment);
    }

    // Lays out at the next layout pass.
    void SetLayoutDirty() { dirty_ = true; }
    // Lays out now.
    void Rebuild();
    // The size this group needs for its children (its preferred size), along one axis.
    virtual float PreferredSize(int axis) = 0;
    virtual float MinSize(int axis) { return PreferredSize(axis); }

    // Children the group places, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

    // Every dirty (or changed) enabled group, parents before children.
    static void RebuildDirty();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override { dirty_ = true; }

    // Sizes a child reports along an axis (LayoutElement, text or nested group), for controlled layouts.
    static float ChildMinSize(RectTransform* child, int axis);
    static float ChildPreferredSize(RectTransform* child, int axis);
    static float ChildFlexibleSize(RectTransform* child, int axis);

protected:
    virtual void Arrange() = 0;
    RectTransform* Own() const;
    // Offset of the first child along an axis for content of `requiredSpace` (padding excluded).
    float StartOffset(int axis, float requiredSpace) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child with its top-left at `pos` from the group's top-left along the axis (y grows down).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    // Both axes at once: the child's top-left corner at `pos` (down from the group's top) and its size.
    static void SetChildRect(RectTransform* child, Vector2 pos, Vector2 size);

private:
    bool Changed() const;
    bool dirty_ = true;
    // What the last layout saw: the object's child activations and its size.
    std::uint64_t activations_ = 0;
    Vector2 size_;
};

} // namespace engine
