/*
 * Fills the popup's texts, buttons and panel size from its parameters on each Show, then hands
 * over to UIPopup. Start records the laid-out sizes that Show falls back on.
 */
#include "ui/UIBasicPopup.h"

#include "foundation/text/StringTable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
std::string Label(const char* id) {
    return StringTable::Get(id).value_or(std::string("[") + id + "]");
}
} // namespace

void UIBasicPopup::Start() {
    UIPopup::Start();
    buttonCount = 2;
    // Start resets these, so a message set before it has run is lost.
    message.clear();
    yesNo = false;
    if (engine::RectTransform* panel = panelImage.Get()) defaultHeight = panel->Height();
    if (engine::Text* text = messageText.Get()) defaultFontSize = text->fontSize;
}

void UIBasicPopup::Show() {
    if (engine::GameObject* cancel = cancelButton.Get()) cancel->SetActive(buttonCount == 2);
    if (engine::GameObject* x = xButton.Get()) x->SetActive(xButtonActive);
    if (engine::Text* text = messageText.Get()) {
        text->fontSize = fontSize.value_or(defaultFontSize);
        text->text = message;
    }
    if (engine::Text* ok = okText.Get()) ok->text = Label(yesNo ? "yes" : "ok");
    if (engine::Text* cancel = cancelText.Get()) cancel->text = Label(yesNo ? "no" : "cancel");
    // Scaling the recorded height, not the current one, keeps repeated shows from compounding: 400
    // at factor 1.5 gives 600 each time.
    if (engine::RectTransform* panel = panelImage.Get())
        panel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, heightFactor.value_or(1.0f) * defaultHeight);
    UIPopup::Show();
}
