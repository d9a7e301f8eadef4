#pragma once
// The message popup behind every notice, confirmation and error the game shows: a message, one or two
// buttons (ok/cancel or yes/no), an optional x button, and a panel whose height and font size the
// caller may change for a long text. The facade sets every parameter before each show.
#include "ui/UIPopup.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIBasicPopup : public UIPopup {
public:
    static constexpr int OK = 1;
    static constexpr int CANCEL = 2;

    // Set in the scene.
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> okText;
    engine::Ref<engine::Text> cancelText;
    engine::Ref<engine::GameObject> cancelButton;
    engine::Ref<engine::RectTransform> panelImage;
    engine::Ref<engine::GameObject> xButton;
    engine::Ref<engine::Image> backgroundImage;
    template <class V> void Fields(V& v) {
        v("messageText", messageText);
        v("okText", okText);
        v("cancelText", cancelText);
        v("cancelButton", cancelButton);
        v("panelImage", panelImage);
        v("xButton", xButton);
        v("backgroundImage", backgroundImage);
    }

    // Parameters of the next show.
    int buttonCount = 2;
    std::string message;
    bool yesNo = false;
    std::optional<float> heightFactor;
    std::optional<int> fontSize;
    bool xButtonActive = false;

    // The panel's height and the message's size as laid out (recorded at start).
    float defaultHeight = 0;
    int defaultFontSize = 0;

    void Start() override;
    void Show() override;
};
