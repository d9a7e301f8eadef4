#pragma once
// A scroll view: drags move the content inside the viewport; after release it glides on (inertia) and
// springs back when pulled past an end (elastic). Normalized positions run 0..1: horizontal 0 shows the
// left end, vertical 0 the bottom end. A button inside the content takes taps, but hands drags to the
// scroll view (it has no drag handler of its own). A mouse wheel or touchpad scroll over it moves the
// content as a drag would.
//
// The viewport is usually the content's parent and carries a RectMask2D, so the content is clipped to it
// for drawing and for touches. Motion runs on unscaled time in the late-update step.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // Null: the scroll view's own rect.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    Vector2 velocity;
    // Raised with the normalized position whenever the content moved (not cloned).
    Event<Vector2> onValueChanged;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o)
        : Component(o), content(o.content), viewport(o.viewport), horizontal(o.horizontal),
          vertical(o.vertical), movementType(o.movementType), elasticity(o.elasticity), inertia(o.inertia),
          decelerationRate(o.decelerationRate) {}
    void RemapReferences(const CloneMap& map) override {
        map.Remap(content);
        map.Remap(viewport);
    }

    Vector2 NormalizedPosition();
    void NormalizedPosition(Vector2 v);
    float HorizontalNormalizedPosition();
    void HorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float VerticalNormalizedPosition();
    void VerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // The wheel moves the content like a drag of that length, stopping at the ends (no rubber band).
    void OnScroll(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* ViewRect() const;
    void UpdateBounds();
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    static float RubberDelta(float overStretching, float viewSize);

    Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    bool dragging_ = false;
};

} // namespace engine
