/*
 * Holds one value and shows it by moving the anchors of the fill and the handle. Presses and drags
 * go through UpdateDrag, which turns the pointer position into a 0..1 share, then through
 * NormalizedValue to Set, where the value is stored, drawn and announced.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range has no share to compute, so it counts as 0.
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::NormalizedValue(float n) {
    Value(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n)));
}

void Slider::Value(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // minValue may be the larger one: with 10 and 0 the clamp still runs over 0..10, and a share
    // of 0.25 means 7.5.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    // Redrawn even when the value is unchanged, so a new range shows on the next set. The event
    // comes last, when both value and picture are up to date for its listeners.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Vertical() ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        // For a share of 0.3 the fill spans 0..0.3 of its parent, or 0.7..1 when reversed. The
        // other axis keeps the full 0..1.
        Vector2 aMin{0, 0}, aMax{1, 1};
        if (Reversed())
            (axis ? aMin.y : aMin.x) = 1.0f - n;
        else
            (axis ? aMax.y : aMax.x) = n;
        fill->AnchorMin(aMin);
        fill->AnchorMax(aMax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 aMin{0, 0}, aMax{1, 1};
        // Both anchors meet at one point on the sliding axis, so the handle keeps its own size
        // there while it moves.
        float at = Reversed() ? 1.0f - n : n;
        (axis ? aMin.y : aMin.x) = at;
        (axis ? aMax.y : aMax.x) = at;
        handle->AnchorMin(aMin);
        handle->AnchorMax(aMax);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The handle travels inside its parent; without a handle the fill's parent, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = h->Parent() ? h->Parent()->AsRect() : nullptr;
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->Parent() ? f->Parent()->AsRect() : nullptr;
    if (!area) area = RectTransform::Of(gameObject());
    if (!area) return;
    Rect r = area->GetRect();
    Vector2 local = area->ScreenPointToLocal(data.position);
    // The rect's origin is subtracted because local points count from the pivot: with x -100 and
    // width 200, a point at 60 gives 0.8, or 0.2 when reversed. An area without length gives 0
    // before reversing.
    float n = Vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                         : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    n = Mathf::Clamp01(n);
    NormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base goes first: it refreshes the groups' flag that the check below reads.
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data);
}

void Slider::OnEndDrag(PointerEventData&) {
    // Checks only that the slider is enabled, so a drag's end is still reported if the slider
    // stopped being interactable midway.
    if (!IsActiveAndEnabled()) return;
    onEndDrag.Raise();
}

} // namespace engine
