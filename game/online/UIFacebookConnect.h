#pragma once
// A sign-in button: hidden, "sign in" (Connect), "sign out" (Disconnect), or greyed while an attempt or a
// sign-out runs. A press plays the forward sound and reports the button's mode.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

class UIFacebookConnect : public BaseSceneComponent {
public:
    enum class Mode { None = 0, Connect = 1, Connecting = 2, Disconnect = 3, Disconnecting = 4 };

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;
    std::function<void(Mode)> onButtonClick;
    // The string id the Connect mode shows.
    std::string connectTextId = "sign_in_with_facebook";

    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("button", button);
        v("text", text);
        v("connectTextId", connectTextId);
    }

    void Start() override;
    void SetMode(Mode value);
    Mode GetMode() const { return mode; }
    void OnButtonClick();

private:
    Mode mode = Mode::None;
};
