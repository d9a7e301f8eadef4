/*
 * Feeds the facade's banner loop with a yes or no: Start hands SupressFunc to AdWrapper, whose
 * loop then asks it frame by frame. The manual flag set by Supress is separate, and either one is
 * enough to hide the banner.
 */
#include "ads/Banners.h"

#include "online/MoreGames.h"

#include "ads/AdWrapper.h"
#include "ads/Ads.h"
#include "ads/TJ.h"
#include "ads/TR.h"
#include "foundation/Boot.h"
#include "foundation/config/RemoteConfig.h"
#include "online/HSX.h"
#include "telemetry/PrivacyFlow.h"

#include "engine/core/Debug.h"

void Banners::Start() {
    Singleton::Start();
    if (RemoteConfig::FirebaseContainsKey(RemoteKey))
        config = RemoteConfig::FirebaseGetObject<Config>(RemoteKey, config);
    if (!AdWrapper::InstanceExists()) {
        engine::Debug::LogWarning("[Banners] No ad facade; banners are not suppressed here");
        return;
    }
    // The function stays in the facade and may outlast this object, so it holds a Ref and looks
    // the object up on each call instead of capturing this.
    engine::Ref<Banners> self(this);
    AdWrapper::Instance()->SetBannerSupressFunction([self] {
        // Without this manager nothing vouches for the banner: keep it hidden.
        Banners* b = self.Get();
        return !b || b->SupressFunc();
    });
}

void Banners::Supress(bool value) {
    if (AdWrapper::InstanceExists()) AdWrapper::Instance()->SupressBanners = value;
}

// Any single reason answers true, and a missing Ads or AdWrapper counts as a reason. The existence
// tests come before the calls through Instance that rely on them.
bool Banners::SupressFunc() const {
    if (config.doNotShow) return true;
    // While the Boot object exists, banners stay hidden.
    if (Boot::InstanceExists()) return true;
    if (!Ads::InstanceExists() || !Ads::Instance()->canShow()) return true;
    if (!AdWrapper::InstanceExists()) return true;
    const AdWrapper* facade = AdWrapper::Instance();
    if (facade->IsShowingRewardedVideo() || facade->IsShowingInterstitial()) return true;
    if (HSX* desk = HSX::Instance(); desk && desk->IsSessionActive()) return true;
    if (TJ::IsShowing() || TR::IsShowing()) return true;
    if (MoreGames::IsVisible()) return true;
    return PrivacyFlow::IsDoingOnStart();
}
