#include "ui/UIPopupButton.h"

#include "ui/UIPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void UIPopupButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    engine::Ref<UIPopup> popup(GetComponentInParent<UIPopup>(true));
    // A button template shown on its own (outside a popup) reports nothing.
    if (!button || !popup) return;
    const int reported = code;
    button->onClick.Subscribe([popup, reported] {
        if (popup) popup->OnButtonClick(reported);
    });
}
