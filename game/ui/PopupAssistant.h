#pragma once
// The popup facade: features open popups through it and get the answer back as a typed result once the
// popup has faded out. For now it knows the one-button and two-button message popup only by its
// request: the message is logged and kept (the boot overlay and the tests read it); the popup itself,
// which calls the action with the player's answer, comes with the popup set of the main scene.
#include <functional>
#include <optional>
#include <string>

class PopupAssistant {
public:
    enum class BasicPopupResult { Ok = 0, Cancel = 1 };
    using BasicPopupAction = std::function<void(BasicPopupResult)>;

    struct BasicPopupRequest {
        std::string message;
        bool xButton = false;
        int buttonCount = 1;
        bool yesNo = false;
        std::optional<float> heightFactor;
        std::optional<int> fontSize;
    };

    static void ShowBasicPopup(const std::string& message, bool xButton, int buttonCount, bool yesNo,
                               std::optional<float> heightFactor, std::optional<int> fontSize,
                               BasicPopupAction action);
    static void ShowBasicPopup(const std::string& message, int buttonCount, bool yesNo,
                               std::optional<float> heightFactor, std::optional<int> fontSize,
                               BasicPopupAction action);

    // The last message popup asked for this run, if any.
    static const std::optional<BasicPopupRequest>& LastBasicPopup() { return lastBasicPopup; }
    static void ClearLastBasicPopup() { lastBasicPopup.reset(); }

private:
    static inline std::optional<BasicPopupRequest> lastBasicPopup;
};
