#pragma once
// A slider: a value between minValue and maxValue shown by a fill rect and a handle. A tap jumps the value
// to the tapped point, a drag follows the pointer at once (no drag threshold), and onEndDrag tells when
// the player lets go after a drag.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable,
               public InitializePotentialDragHandler,
               public DragHandler,
               public EndDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    // Not cloned with the slider.
    Event<float> onValueChanged;
    Event<> onEndDrag;

    Slider() = default;
    Slider(const Slider& o)
        : Selectable(o), fillRect(o.fillRect), handleRect(o.handleRect), direction(o.direction),
          minValue(o.minValue), maxValue(o.maxValue), wholeNumbers(o.wholeNumbers), value_(o.value_) {}
    void RemapReferences(const CloneMap& map) override {
        Selectable::RemapReferences(map);
        map.Remap(fillRect);
        map.Remap(handleRect);
    }

    template <class V> void Fields(V& v) {
        Selectable::Fields(v);
        v("fillRect", fillRect);
        v("handleRect", handleRect);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
    }

    float Value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); onValueChanged only when it changes.
    void Value(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void NormalizedValue(float n);

    void Awake() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    bool Vertical() const {
        return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    float value_ = 0.0f;
};

} // namespace engine
