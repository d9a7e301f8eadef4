#pragma once
// The earn button of the shop and of the not-enough popup: a video, the offer wall or the survey wall,
// for coins or tokens. Its look (icon, colours, which logo shows, whether the label shows) follows its
// usage, currency and whether it can be used; it is redrawn in the next frame after one of them changed.
#include "economy/CurrencyType.h"
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class UIEarnCurrencyButton : public BaseSceneComponent {
public:
    enum class UsageType { Video = 0, TapjoyOfferwall = 1, TapResearchSurveyWall = 2 };

    engine::Event<> onButtonClick;

    // ---- Set in the scene ----
    bool small = false;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::GameObject> videoIconImage; // shown for a video only
    engine::Ref<engine::GameObject> tapjoyIconImage;
    engine::Ref<engine::GameObject> tapReseachIconImage;
    engine::Sprite coinSprite;
    engine::Sprite tokenSprite;
    // The button's colour for a video, for a wall, and when it can't be used; the label's when it can and
    // when it can't.
    engine::Color videoColor{1, 1, 1, 1};
    engine::Color wallColor{1, 1, 1, 1};
    engine::Color disabledColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color textColor{1, 1, 1, 1};
    engine::Color disabledTextColor{0.85f, 0.85f, 0.85f, 1};

    UIEarnCurrencyButton() = default;
    // A clone has no listeners.
    UIEarnCurrencyButton(const UIEarnCurrencyButton& o);

    UsageType usageType() const { return usageType_; }
    void SetUsageType(UsageType usage);
    CurrencyType currencyType() const { return currencyType_; }
    void SetCurrencyType(CurrencyType currency);
    bool Interactable() const { return interactable_; }
    void Interactable(bool value);
    bool refreshRequired() const { return refreshRequired_; }
    void label(const std::string& value);

    void OnButtonClick();
    // Redraws the look now when something changed.
    void RefreshLook();

    void Start() override;
    void Update() override;

    template <class V> void Fields(V& v) {
        v("small", small);
        v("button", button);
        v("buttonImage", buttonImage);
        v("text", text);
        v("iconImage", iconImage);
        v("videoIconImage", videoIconImage);
        v("tapjoyIconImage", tapjoyIconImage);
        v("tapReseachIconImage", tapReseachIconImage);
        v("coinSprite", coinSprite);
        v("tokenSprite", tokenSprite);
        v("videoColor", videoColor);
        v("wallColor", wallColor);
        v("disabledColor", disabledColor);
        v("textColor", textColor);
        v("disabledTextColor", disabledTextColor);
    }

private:
    UsageType usageType_ = UsageType::Video;
    CurrencyType currencyType_ = CurrencyType::Coins;
    bool interactable_ = true;
    bool refreshRequired_ = true;
};
