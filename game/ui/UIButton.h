#pragma once
// A button that looks switched off when it can't be pressed: its canvas group drops to half opacity.
// Missing references are repaired on the spot (and logged, so the scene gets fixed).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string_view>

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine

class UIButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float nonInteractableAlpha = 0.5f;
    template <class V> void Fields(V& v) {
        v("button", button);
        v("canvasGroup", canvasGroup);
        v("nonInteractableAlpha", nonInteractableAlpha);
    }

    bool Interactable();
    void Interactable(bool value);
    void RefreshCanvasGroup();

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Button* RequireButton(std::string_view where);
    engine::CanvasGroup* RequireCanvasGroup(std::string_view where);
};
