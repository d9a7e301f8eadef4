/*
 * Maps the sign-in mode to the button's visibility, input and label, and passes taps on with the
 * current mode. Start disables the button, so it is a later SetMode that makes it tappable.
 */
#include "ui/UISIWA.h"

#include "foundation/audio/Sfx.h"
#include "foundation/text/StringTable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UISIWA::Start() {
    BaseSceneComponent::Start();
    if (engine::Button* b = button.Get()) {
        b->Interactable(false);
        b->onClick.Subscribe([this] { OnButtonClick(); });
    }
}

void UISIWA::SetMode(Mode mode) {
    mode_ = mode;
    engine::Button* b = button.Get();
    if (!b) return;
    b->gameObject()->SetActive(mode != Mode::None);
    bool busy = mode == Mode::Connecting || mode == Mode::Disconnecting;
    b->Interactable(mode != Mode::None && !busy);
    // The other modes have no label of their own and keep the last one: Connecting still shows the
    // sign-in text.
    const char* id = mode == Mode::Connect      ? "sign_in_with_apple"
                     : mode == Mode::Disconnect ? "sign_out"
                                                : nullptr;
    if (engine::Text* t = text.Get(); t && id) t->text = StringTable::Get(id).value_or(std::string());
}

void UISIWA::OnButtonClick() {
    if (Sfx::InstanceExists()) Sfx::Instance()->Play("ButtonForward");
    onButtonClick.Raise(mode_);
}
