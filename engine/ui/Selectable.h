#pragma once
// Base of the widgets that take presses (button, toggle, slider). Shows its state on its target graphic
// by tinting it: normal, highlighted (pointer over), pressed, disabled (not interactable, by its own flag
// or a canvas group above). A selectable that is not interactable takes no presses.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

struct ColorBlock {
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    engine::Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    engine::Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1.0f;
    template <class V> void Fields(V& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
    }
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    Selectable() = default;
    // A clone keeps the look and the flags, not the pointer state; its target graphic is remapped.
    Selectable(const Selectable& o)
        : Component(o), transition(o.transition), colors(o.colors), targetGraphic(o.targetGraphic),
          interactable_(o.interactable_) {}
    void RemapReferences(const CloneMap& map) override;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic that shows the state (usually the widget's own image).
    Ref<Graphic> targetGraphic;
    template <class V> void Fields(V& v) {
        v("targetGraphic", targetGraphic);
        v("transition", transition);
        v("colors", colors);
    }

    bool Interactable() const { return interactable_; }
    void Interactable(bool value);
    // Own flag and the canvas groups above both allow presses.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return pointerDown_ && pointerInside_ && IsInteractable(); }

    // Told by the canvases each frame (and when a press arrives) what the groups above allow.
    void GroupsAllowInteraction(bool allowed);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void RefreshGroups();
    void ApplyState();

private:
    bool interactable_ = true;
    bool groupsAllow_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

} // namespace engine
