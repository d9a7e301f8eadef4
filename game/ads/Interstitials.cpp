/*
 * Each request starts its own delayed routine, and the decision is made only when the delay ends,
 * by CanShowNow on the state of that moment. A granted request stamps whenLastShown, which makes
 * later ones wait out the gap.
 */
#include "ads/Interstitials.h"

#include "ads/AdWrapper.h"
#include "ads/Ads.h"
#include "ads/TJ.h"
#include "ads/TR.h"
#include "foundation/config/RemoteConfig.h"
#include "puzzle/UIScreens.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopup.h"

void Interstitials::Start() {
    Singleton::Start();
    if (RemoteConfig::FirebaseContainsKey(RemoteKey))
        config = RemoteConfig::FirebaseGetObject<Config>(RemoteKey, config);
}

void Interstitials::ShowInterstitialAd(float delay) {
    // Counted before the doNotShow test, so the debug numbers include requests that config turns
    // down.
    ++requests;
    lastDelay = delay;
    if (config.doNotShow) return;
    StartCoroutine(ShowInterstitialCR(delay));
}

engine::Routine Interstitials::ShowInterstitialCR(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!CanShowNow()) co_return;
    // The gap runs from this start, set before the show.
    whenLastShown = engine::DateTime::Now();
    // The facade needs no test here: CanShowNow has just required it, with no wait since.
    AdWrapper::Instance()->ShowInterstitial(0, {});
}

bool Interstitials::CanShowNow() const {
    if (!Ads::InstanceExists() || !Ads::Instance()->canShow()) return false;
    if (!AdWrapper::InstanceExists()) return false;
    AdWrapper* facade = AdWrapper::Instance();
    if (facade->IsShowingRewardedVideo()) return false;
    if (UIPopup::activePopup) return false;
    UIHomeScreen* home = UIScreens::FindHomeScreen();
    if (!home || !home->visible()) return false;
    if (TJ::IsShowing() || TR::IsShowing()) return false;
    if (!facade->CanShowInterstitial(0)) return false;
    // The comparison is strict: with a gap of 1 second and a start at 12:00:00, exactly 12:00:01
    // is still refused. The initial MinValue lets the first request of a run through.
    return whenLastShown.AddSeconds(config.minSecondsBetweenAds) < engine::DateTime::Now();
}
