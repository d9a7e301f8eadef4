#pragma once
// The game's ad facade: whether an interstitial or a rewarded video can be shown, the show with its
// callback, the events of a watched advert, and the banner loop, which shows the controller's banner
// whenever nothing suppresses it and hides it while something does.
//
// A show ends exactly once for its caller: true on its dismissal (every dismissal counts as watched),
// false when it failed after it started; a show that fails at once answers false and calls nothing.
#include "devtools/DevLogger.h"
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>

class AdWrapper : public Singleton<AdWrapper>, public IControlPanelDrawer {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"AdWrapper"};
    // Nothing raises it here; the home screen listens.
    static inline engine::Event<> OnRewardedVideoLoadedEvent;
    // Raised each time an interstitial shown through the facade is dismissed.
    static inline engine::Event<> OnDidShowInterstitialEvent;
    // Raised with true each time a rewarded video shown through the facade is dismissed, before the
    // caller hears it.
    static inline engine::Event<bool> OnDidShowRewardedVideoEvent;

    // A manual suppression of banners (the social sign-in sets it while it runs).
    bool SupressBanners = false;

    bool IsInitialised() const { return isInitialised; }
    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    bool IsShowingInterstitial() const { return isShowingInterstitial; }
    bool IsShowingRewardedVideo() const { return isShowingRewardedVideo; }
    bool IsShowingBanner() const { return isShowingBanner; }
    // True while banners must stay hidden.
    bool supressBanners() const { return SupressBanners || (supressFunc && supressFunc()); }
    void SetBannerSupressFunction(std::function<bool()> function) { supressFunc = std::move(function); }

    // The code is the caller's video or placement code; it changes nothing.
    bool CanShowInterstitial(int code = 0) const;
    bool ShowInterstitial(int code, std::function<void(bool)> callback);
    bool CanShowRewardedVideo(int code = 0) const;
    // False when no video can be shown; the callback is then never called.
    bool ShowRewardedVideo(int code, std::function<void(bool)> callback);

    void TryFireOnRewardedVideoLoadedEvent() { OnRewardedVideoLoadedEvent.Raise(); }
    void TryFireOnDidShowInterstitialEvent() { OnDidShowInterstitialEvent.Raise(); }
    void TryFireOnDidShowRewardedVideoEvent(bool completed) { OnDidShowRewardedVideoEvent.Raise(completed); }

    void Start() override;
    void OnDestroy() override;

private:
    // One show, from its request to its one end.
    struct Showing {
        std::function<void(bool)> callback;
        bool ended = false;
    };

    engine::Routine StartCR();
    engine::Routine BannerLoopCR();
    bool Show(bool rewardedVideo, std::function<void(bool)> callback);
    void End(bool rewardedVideo, std::shared_ptr<Showing> show, bool dismissed);
    static bool HasNetwork();

    bool isInitialised = false;
    bool isShowingInterstitial = false;
    bool isShowingRewardedVideo = false;
    bool isShowingBanner = false;
    std::function<bool()> supressFunc;
    std::shared_ptr<Showing> interstitialShow, rewardedShow;
};
