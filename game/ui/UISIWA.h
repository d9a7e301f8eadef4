/*
 * Keeps the button's references and its current mode; SetMode changes the mode, and a tap raises
 * onButtonClick with it, leaving the listener to choose between signing in and out.
 */
#pragma once
// The sign-in-with-Apple button, driven by the social sign-in; the settings popup keeps it hidden.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

class UISIWA : public BaseSceneComponent {
public:
    enum class Mode { None = 0, Connect = 1, Connecting = 2, Disconnect = 3, Disconnecting = 4 };

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    engine::Event<Mode> onButtonClick;

    UISIWA() = default;
    // Copies the references only: a copy starts in Mode::None with no listeners, so its taps don't
    // reach those subscribed to the source.
    UISIWA(const UISIWA& o)
        : BaseSceneComponent(o), canvasGroup(o.canvasGroup), button(o.button), text(o.text) {}

    void SetMode(Mode mode);
    Mode GetMode() const { return mode_; }
    void OnButtonClick();

    void Start() override;

    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("button", button);
        v("text", text);
    }

private:
    Mode mode_ = Mode::None;
};
