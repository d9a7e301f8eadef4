/*
 * Prepares the popup for the current currency each time it is shown, and turns clicks on its two
 * buttons into result codes. Start subscribes to the buttons once; Show then picks the message,
 * decides on the video and labels the buttons before the base class shows the popup.
 */
#include "economy/UINotEnoughCurrencyPopup.h"

#include "ads/AdWrapper.h"
#include "ads/VideoAds.h"
#include "ads/VideoAdsThrottle.h"
#include "economy/Economy.h"
#include "economy/UICurrencyPopup.h"
#include "economy/UIEarnCurrencyButton.h"
#include "economy/UIGetCurrencyButton.h"
#include "foundation/text/StringTable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void UINotEnoughCurrencyPopup::Start() {
    UIPopup::Start();
    if (UIEarnCurrencyButton* b = earnCurrencyButton.Get())
        b->onButtonClick.Subscribe(this, [this] { OnEarnCurrencyButtonClick(); });
    if (UIGetCurrencyButton* b = getCurrencyButton.Get())
        b->onButtonClick.Subscribe(this, [this] { OnGetCurrencyButtonClick(); });
}

void UINotEnoughCurrencyPopup::Show() {
    bool tokens = currencyType == CurrencyType::Tokens;
    if (engine::Text* text = messageText.Get())
        text->text =
            StringTable::Get(tokens ? "not_enough_tokens" : "not_enough_coins").value_or(std::string());
    Economy* economy = Economy::Find();
    int n = economy ? economy->GetNotEnoughVideoFrequency() : 0;
    VideoAdsThrottle* throttle = VideoAdsThrottle::Find();
    AdWrapper* ads = AdWrapper::Find();
    // With n = 3 the video is offered at showCount 0, 3 and 6. Without an economy n is 0 and it is
    // not offered. The throttle and the ads are asked only on a showing that is due.
    bool video = VideoShowing(showCount, n) && throttle && throttle->CanOfferVideo() && ads &&
                 ads->CanShowRewardedVideo(VideoAds::NotEnoughCurrencyPopup);
    if (UIEarnCurrencyButton* earn = earnCurrencyButton.Get()) {
        // Set both ways, because the button keeps its state from the previous showing.
        earn->gameObject()->SetActive(video);
        if (video) {
            earn->SetCurrencyType(currencyType);
            earn->SetUsageType(UIEarnCurrencyButton::UsageType::Video);
            earn->label(UICurrencyPopup::VideoLabel(currencyType));
        }
    }
    if (UIGetCurrencyButton* get = getCurrencyButton.Get()) get->currencyType(currencyType);
    UIPopup::Show();
}
