/*
 * Keeps the earn button's state apart from its look. The setters store a change and raise
 * refreshRequired_, and Update then redraws once, however many setters ran before it. Clicks on
 * the inner button are passed on through onButtonClick, so its listeners decide what they do.
 */
#include "economy/UIEarnCurrencyButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Besides the listeners, usage, currency and the interactable state are not copied: a clone starts
// as a usable video button for coins with a redraw due. A new scene field has to be added to this
// list, or clones lose it.
UIEarnCurrencyButton::UIEarnCurrencyButton(const UIEarnCurrencyButton& o)
    : BaseSceneComponent(o), small(o.small), button(o.button), buttonImage(o.buttonImage), text(o.text),
      iconImage(o.iconImage), videoIconImage(o.videoIconImage), tapjoyIconImage(o.tapjoyIconImage),
      tapReseachIconImage(o.tapReseachIconImage), coinSprite(o.coinSprite), tokenSprite(o.tokenSprite),
      videoColor(o.videoColor), wallColor(o.wallColor), disabledColor(o.disabledColor),
      textColor(o.textColor), disabledTextColor(o.disabledTextColor) {}

void UIEarnCurrencyButton::SetUsageType(UsageType usage) {
    if (usage == usageType_) return;
    usageType_ = usage;
    refreshRequired_ = true;
}

void UIEarnCurrencyButton::SetCurrencyType(CurrencyType currency) {
    if (currency == currencyType_) return;
    currencyType_ = currency;
    refreshRequired_ = true;
}

void UIEarnCurrencyButton::Interactable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    refreshRequired_ = true;
}

// Written at once, without a redraw, but RefreshLook hides the text for the two walls.
void UIEarnCurrencyButton::label(const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void UIEarnCurrencyButton::OnButtonClick() {
    onButtonClick.Raise();
}

void UIEarnCurrencyButton::Start() {
    BaseSceneComponent::Start();
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(this, [this] { OnButtonClick(); });
}

void UIEarnCurrencyButton::Update() {
    if (refreshRequired_) RefreshLook();
}

void UIEarnCurrencyButton::RefreshLook() {
    refreshRequired_ = false;
    bool video = usageType_ == UsageType::Video;
    if (engine::Image* icon = iconImage.Get()) {
        icon->sprite = currencyType_ == CurrencyType::Tokens ? tokenSprite : coinSprite;
        icon->color = interactable_ ? engine::Color{1, 1, 1, 1} : disabledColor;
    }
    if (engine::Text* t = text.Get()) {
        t->color = interactable_ ? textColor : disabledTextColor;
        t->gameObject()->SetActive(video);
    }
    // Being unusable outranks the usage, so a disabled video button takes disabledColor and not
    // videoColor.
    if (engine::Image* image = buttonImage.Get())
        image->color = !interactable_ ? disabledColor : video ? videoColor : wallColor;
    if (engine::Button* b = button.Get()) b->Interactable(interactable_);
    if (engine::GameObject* icon = videoIconImage.Get()) icon->SetActive(video);
    if (engine::GameObject* logo = tapjoyIconImage.Get())
        logo->SetActive(usageType_ == UsageType::TapjoyOfferwall);
    if (engine::GameObject* logo = tapReseachIconImage.Get())
        logo->SetActive(usageType_ == UsageType::TapResearchSurveyWall);
}
