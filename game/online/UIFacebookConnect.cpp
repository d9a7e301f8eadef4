/*
 * Keeps a sign-in button in step with a mode that its owner sets. SetMode may come before Start:
 * the mode is stored either way, and Start applies it again. A press only reports the current
 * mode; changing it is left to the owner.
 */
#include "online/UIFacebookConnect.h"

#include "foundation/Sfx.h"
#include "foundation/StringTable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UIFacebookConnect::Start() {
    BaseSceneComponent::Start();
    if (!button) return;
    button->onClick.Subscribe([this] { OnButtonClick(); });
    // A button that starts late (in a popup first shown after the sign-in start-up) keeps the mode it
    // was given meanwhile.
    if (mode == Mode::None)
        button->Interactable(false);
    else
        SetMode(mode);
}

void UIFacebookConnect::SetMode(Mode value) {
    // Stored before the button is checked, so GetMode is right even without a button.
    mode = value;
    if (!button) return;
    engine::GameObject* object = button->gameObject();
    auto show = [&](bool interactable, const char* id) {
        object->SetActive(true);
        button->Interactable(interactable);
        // A null id or a missing string keeps the label already shown, so a greyed button still
        // reads as it did before the attempt.
        if (id && text)
            if (auto s = StringTable::Get(id)) text->text = *s;
    };
    switch (value) {
    case Mode::None:
        object->SetActive(false);
        break;
    case Mode::Connect:
        show(true, connectTextId.c_str());
        break;
    case Mode::Disconnect:
        show(true, "sign_out");
        break;
    case Mode::Connecting:
    case Mode::Disconnecting:
        show(false, nullptr);
        break;
    }
}

void UIFacebookConnect::OnButtonClick() {
    if (Sfx::InstanceExists()) Sfx::Instance()->Play("ButtonForward");
    if (onButtonClick) onButtonClick(mode);
}
