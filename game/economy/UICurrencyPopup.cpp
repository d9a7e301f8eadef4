/*
 * Offers the ways to earn the popup's currency and decides which buttons are shown, which can be
 * pressed and what they say. Start wires the clicks and reads the remote switches; after that
 * Refresh works out the whole state again from the currency type, the ad services and the network.
 * It is run again when a survey wall or placement reports itself available and when the app
 * regains focus, as long as the popup is active.
 */
#include "economy/UICurrencyPopup.h"

#include "ads/AdWrapper.h"
#include "ads/Ads.h"
#include "ads/TR.h"
#include "ads/TapjoyAssistant.h"
#include "ads/TapjoyController.h"
#include "ads/VideoAdsThrottle.h"
#include "economy/Economy.h"
#include "economy/UIEarnCurrencyButton.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/text/StringTable.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
// An id without a string gives an empty label.
std::string Text(std::string_view id) {
    return StringTable::Get(id).value_or(std::string());
}

bool Reachable() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(UIEarnCurrencyButton* button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}
} // namespace

// One token has a string of its own: a reward of 1 uses "watch_video_for_token", a reward of 3
// uses "watch_video_for_tokens" with 3 filled in. Coins use one string for every amount, and
// without an Economy the amount is 0.
std::string UICurrencyPopup::VideoLabel(CurrencyType currency) {
    Economy* economy = Economy::Find();
    if (currency == CurrencyType::Tokens) {
        int amount = economy ? economy->GetVideoTokenReward() : 0;
        if (amount == 1) return Text("watch_video_for_token");
        return StringTable::Get("watch_video_for_tokens", amount).value_or(std::string());
    }
    int amount = economy ? economy->GetVideoCoinReward() : 0;
    return StringTable::Get("watch_video_for_coins", amount).value_or(std::string());
}

void UICurrencyPopup::Start() {
    UIPopup::Start();
    // The position in this table is the index into clickTokens_, and OnDestroy lists the buttons
    // in the same order; change both together or a token is handed to the wrong button.
    std::pair<UIEarnCurrencyButton*, void (UICurrencyPopup::*)()> handlers[4] = {
        {moreButton.Get(), &UICurrencyPopup::OnMoreButtonClick},
        {videoButton.Get(), &UICurrencyPopup::OnVideoButtonClick},
        {smallTapjoyButton.Get(), &UICurrencyPopup::OnSmallTapjoyButtonClick},
        {smallTapResearchButton.Get(), &UICurrencyPopup::OnSmallTapResearchButtonClick}};
    for (int i = 0; i < 4; ++i)
        if (UIEarnCurrencyButton* b = handlers[i].first)
            clickTokens_[i] = b->onButtonClick.Subscribe([this, f = handlers[i].second] { (this->*f)(); });
    if (UIEarnCurrencyButton* b = smallTapjoyButton.Get())
        b->SetUsageType(UIEarnCurrencyButton::UsageType::TapjoyOfferwall);
    if (UIEarnCurrencyButton* b = smallTapResearchButton.Get())
        b->SetUsageType(UIEarnCurrencyButton::UsageType::TapResearchSurveyWall);
    if (UIEarnCurrencyButton* b = videoButton.Get()) b->SetUsageType(UIEarnCurrencyButton::UsageType::Video);
    // These events can arrive while the popup is hidden, so they go through the check for being
    // active.
    TR::OnSurveyWallAvailableEvent.Subscribe(this, [this] { RefreshWhileActive(); });
    TapjoyAssistant::onPlacementAvailable.Subscribe(this, [this](std::string) { RefreshWhileActive(); });
    bool off = false;
    // Remote config can switch a wall off but not on: a missing or false value leaves the flag as
    // it was. The values are read here once, not at each refresh.
    if (RemoteConfig::TryGetValue("disable_tapjoy_offerwall", off) && off) disableTapjoyOfferwall = true;
    // Reset so that the first switch can't carry over into the second.
    off = false;
    if (RemoteConfig::TryGetValue("disable_tapresearch_surveywall", off) && off)
        disableTapResearchSurveyWall = true;
}

void UICurrencyPopup::OnDestroy() {
    UIEarnCurrencyButton* buttons[4] = {moreButton.Get(), videoButton.Get(), smallTapjoyButton.Get(),
                                        smallTapResearchButton.Get()};
    for (int i = 0; i < 4; ++i)
        if (buttons[i] && clickTokens_[i]) buttons[i]->onButtonClick.Unsubscribe(clickTokens_[i]);
    UIPopup::OnDestroy();
}

// Network and ad availability may have changed while the app was in the background.
void UICurrencyPopup::OnApplicationFocus(bool focus) {
    if (focus) RefreshWhileActive();
}

void UICurrencyPopup::RefreshWhileActive() {
    if (isActive()) Refresh();
}

void UICurrencyPopup::OnMoreButtonClick() {
    // Must match the usage type that Refresh gives this button: the survey wall for tokens, the
    // Tapjoy offerwall for coins.
    OnButtonClick(currencyType == CurrencyType::Tokens ? MORE_FREE_TOKENS_TR : MORE_FREE_COINS_TJ);
}

void UICurrencyPopup::Refresh() {
    bool tokens = currencyType == CurrencyType::Tokens;
    if (engine::Text* title = titleText.Get()) title->text = Text(tokens ? "tokens" : "coins");

    UIEarnCurrencyButton* more = moreButton.Get();
    UIEarnCurrencyButton* video = videoButton.Get();
    UIEarnCurrencyButton* tj = smallTapjoyButton.Get();
    UIEarnCurrencyButton* tr = smallTapResearchButton.Get();
    if (more)
        more->SetUsageType(tokens ? UIEarnCurrencyButton::UsageType::TapResearchSurveyWall
                                  : UIEarnCurrencyButton::UsageType::TapjoyOfferwall);
    for (UIEarnCurrencyButton* b : {more, video, tj, tr})
        if (b) b->SetCurrencyType(currencyType);

    if (video) video->label(VideoLabel(currencyType));
    if (more) more->label(Text(tokens ? "more_free_tokens" : "more_free_coins"));

    AdWrapper* ads = AdWrapper::Find();
    VideoAdsThrottle* throttle = VideoAdsThrottle::Find();
    // The video button stays visible and is merely disabled when no video is ready, the throttle
    // refuses or either service is missing.
    if (video)
        video->Interactable(ads && ads->CanShowRewardedVideo() && throttle && throttle->CanOfferVideo());

    bool reachable = Reachable();
    // The survey wall is offered only where it can ever open: switched on, with settings for this
    // platform and the player's consent to partners.
    const bool surveys = !disableTapResearchSurveyWall && TR::WallOffered();
    // Tokens use the one large button and coins the group of small ones. Whether a wall is offered
    // at all decides if its button is shown; whether it has something right now, and the network
    // is reachable, decides if it can be pressed.
    if (tokens) {
        // Hides the group without touching the buttons tj and tr, which get their state in the
        // coins branch.
        SetActive(smallButtons.Get(), false);
        SetActive(more, surveys);
        if (more) more->Interactable(surveys && TR::WallAvailable("tokens") && reachable);
    } else {
        SetActive(more, false);
        SetActive(smallButtons.Get(), true);
        SetActive(tj, !disableTapjoyOfferwall);
        if (tj)
            tj->Interactable(!disableTapjoyOfferwall &&
                             TapjoyController::IsPlacementAvailable("offerwall_unit") && reachable);
        SetActive(tr, surveys);
        if (tr) tr->Interactable(surveys && TR::WallAvailable("coins") && reachable);
    }
    SetActive(adsBanner.Get(), Ads::canShow());
    UIPopup::Refresh();
}
