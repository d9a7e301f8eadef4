/*
 * Stacks children along one axis and fits them to the other, with vertical_ telling which is
 * which. Sizes reads one child's minimum, preferred and flexible size, Totals combines them for
 * the group, and AlongAxis hands out the space from those totals. Arrange runs AlongAxis for
 * widths and then for heights. PreferredSize and MinSize expose the totals, which lets an
 * enclosing group or a size fitter ask for them.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::Sizes(RectTransform* child, int axis, float& min, float& preferred,
                                            float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    // A child the group doesn't control counts with its present size as both minimum and
    // preferred, so it can't be squeezed.
    if (!control) {
        min = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = ChildMinSize(child, axis);
        preferred = std::max(min, ChildPreferredSize(child, axis));
        flexible = ChildFlexibleSize(child, axis);
    }
    // Forced expansion gives a weight of at least 1; a larger weight of the child's own is kept.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::Totals(int axis, float& totalMin, float& totalPreferred,
                                             float& totalFlexible) {
    float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // True when this axis is the stacking one: axis 1 for a vertical group, axis 0 for a
    // horizontal one.
    bool along = (axis == 1) == vertical_;
    auto children = LayoutChildren();
    totalMin = totalPreferred = pad;
    totalFlexible = 0.0f;
    float sumMin = 0, sumPref = 0;
    for (RectTransform* c : children) {
        float mn, pr, fl;
        Sizes(c, axis, mn, pr, fl);
        if (along) {
            sumMin += mn + spacing;
            sumPref += pr + spacing;
            totalFlexible += fl;
        } else {
            // Across the stacking direction children share the same space, so the largest one
            // decides instead of the sum.
            sumMin = std::max(sumMin, mn);
            sumPref = std::max(sumPref, pr);
            totalFlexible = std::max(totalFlexible, fl);
        }
    }
    if (along && !children.empty()) {
        // The loop added a spacing after each child; the one after the last is taken back. An
        // empty group has none to take back.
        sumMin -= spacing;
        sumPref -= spacing;
    }
    totalMin += sumMin;
    totalPreferred += std::max(sumMin, sumPref);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) {
    float mn, pr, fl;
    Totals(axis, mn, pr, fl);
    return pr;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) {
    float mn, pr, fl;
    Totals(axis, mn, pr, fl);
    return mn;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    // The cross axis first: a controlled text's height can depend on the width it was given.
    AlongAxis(0);
    AlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::AlongAxis(int axis) {
    // Used without a null check: Rebuild returns before Arrange when the group has no transform.
    RectTransform* own = Own();
    float size = axis == 0 ? own->Size().x : own->Size().y;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float align = AlignmentOnAxis(axis);
    bool along = (axis == 1) == vertical_;
    float innerSize = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
    auto children = LayoutChildren();

    if (!along) {
        for (RectTransform* c : children) {
            float mn, pr, fl;
            Sizes(c, axis, mn, pr, fl);
            // A flexible child may fill the inner size, others stop at their preferred size; the
            // minimum holds even if it overflows the group.
            float required = std::clamp(innerSize, mn, fl > 0 ? size : pr);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is only aligned within the space set
                // aside for it.
                float current = axis == 0 ? c->SizeDelta().x : c->SizeDelta().y;
                SetChildAlongAxis(c, axis, start + (required - current) * align);
            }
        }
        return;
    }

    float totalMin, totalPreferred, totalFlexible;
    Totals(axis, totalMin, totalPreferred, totalFlexible);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With no flexible child the spare room stays empty and the block is aligned as a whole.
        // StartOffset adds the padding itself, so it is subtracted from the total here. Otherwise
        // the room is split by weight: 100 spare with weights 1 and 3 gives a multiplier of 25, so
        // 25 and 75 extra.
        if (totalFlexible == 0)
            pos = StartOffset(axis, totalPreferred - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else
            flexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0.0f;
    // Below the preferred total the children shrink together: minimum 100, preferred 300 and size
    // 200 give 0.5, halfway for each child. Equal totals would divide by zero and leave the factor
    // at 0, where minimum and preferred sizes agree anyway.
    if (totalMin != totalPreferred)
        minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* c : children) {
        float mn, pr, fl;
        Sizes(c, axis, mn, pr, fl);
        float childSize = Mathf::LerpUnclamped(mn, pr, minMaxLerp) + fl * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float current = axis == 0 ? c->SizeDelta().x : c->SizeDelta().y;
            SetChildAlongAxis(c, axis, pos + (childSize - current) * align);
        }
        pos += childSize + spacing;
    }
}

} // namespace engine
