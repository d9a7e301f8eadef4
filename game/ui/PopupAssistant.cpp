#include "ui/PopupAssistant.h"

#include "engine/core/Debug.h"

void PopupAssistant::ShowBasicPopup(const std::string& message, bool xButton, int buttonCount, bool yesNo,
                                    std::optional<float> heightFactor, std::optional<int> fontSize,
                                    BasicPopupAction /*action*/) {
    lastBasicPopup = BasicPopupRequest{message, xButton, buttonCount, yesNo, heightFactor, fontSize};
    engine::Debug::Log("[PopupAssistant] ShowBasicPopup: " + message);
}

void PopupAssistant::ShowBasicPopup(const std::string& message, int buttonCount, bool yesNo,
                                    std::optional<float> heightFactor, std::optional<int> fontSize,
                                    BasicPopupAction action) {
    ShowBasicPopup(message, false, buttonCount, yesNo, heightFactor, fontSize, std::move(action));
}
