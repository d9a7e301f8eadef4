#pragma once
// The not-enough popup's "get more" button; its label names the currency.
#include "economy/CurrencyType.h"
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class UIGetCurrencyButton : public BaseSceneComponent {
public:
    engine::Event<> onButtonClick;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> text;

    UIGetCurrencyButton() = default;
    UIGetCurrencyButton(const UIGetCurrencyButton& o)
        : BaseSceneComponent(o), button(o.button), text(o.text) {}

    CurrencyType currencyType() const { return currencyType_; }
    // Writes the label: "get_more_tokens" or "get_more_coins".
    void currencyType(CurrencyType type);
    void OnButtonClick() { onButtonClick.Raise(); }

    void Start() override;

    template <class V> void Fields(V& v) {
        v("button", button);
        v("text", text);
    }

private:
    CurrencyType currencyType_ = CurrencyType::Coins;
};
