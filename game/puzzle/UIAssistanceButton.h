#pragma once
// A hint button (reveal a letter, bin the decoys): its price beside a coin, or "free".
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

class UIAssistanceButton : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler {
public:
    engine::Event<> onButtonClick;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> coinImage;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> freeText;
    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("button", button);
        v("coinImage", coinImage);
        v("coinText", coinText);
        v("freeText", freeText);
    }
    // The attention pulse's object (shown while the button can be pressed).
    engine::Ref<engine::GameObject> highlight;
    int highlightCount = 0;

    void Awake() override;
    void Start() override;

    void Show(bool free);
    void Hide();
    void Interactable(bool value);
    bool IsInteractable() const;
    bool IsVisible() const;
    void BlocksRaycasts(bool value);
    // Plays the attention pulse.
    void Highlight();

    void OnButtonClick() { onButtonClick.Raise(); }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
};
