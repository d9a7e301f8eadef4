/*
 * Labels a button for the currency it is given and, once Start has subscribed, forwards its clicks
 * to OnButtonClick.
 */
#include "economy/UIGetCurrencyButton.h"

#include "foundation/text/StringTable.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UIGetCurrencyButton::currencyType(CurrencyType type) {
    currencyType_ = type;
    // A string missing from the table leaves the label empty.
    if (engine::Text* t = text.Get())
        t->text = StringTable::Get(type == CurrencyType::Tokens ? "get_more_tokens" : "get_more_coins")
                      .value_or(std::string());
}

void UIGetCurrencyButton::Start() {
    BaseSceneComponent::Start();
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(this, [this] { OnButtonClick(); });
}
