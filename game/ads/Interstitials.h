#pragma once
// When an interstitial goes up by itself: the home screen asks for one after its progress animation,
// and after the delay it shows only when adverts may show, nothing else is on screen and the gap since
// the last one's start has passed.
#include "foundation/Singleton.h"
#include "foundation/save/GameConfigObject.h"

#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"

class Interstitials : public Singleton<Interstitials> {
public:
    static constexpr const char* RemoteKey = "interstitials";

    class Config : public GameConfigObject {
    public:
        int minSecondsBetweenAds = 1;
        bool doNotShow = false;
        template <class V> void Fields(V& v) {
            v("minSecondsBetweenAds", minSecondsBetweenAds);
            v("doNotShow", doNotShow);
        }
    };

    Config config;
    // Local time of the last interstitial's start; in memory only.
    engine::DateTime whenLastShown = engine::DateTime::MinValue();
    // Requests of this run and the last one's delay, for the debug page.
    int requests = 0;
    float lastDelay = 0.0f;

    // Waits `delay` seconds (game time), then shows one interstitial when everything allows it.
    void ShowInterstitialAd(float delay);
    // The tutorial's call; nothing to do.
    void awSpoofAnAd() {}
    // The tests after the delay, in order.
    bool CanShowNow() const;

    void Start() override;

private:
    engine::Routine ShowInterstitialCR(float delay);
};
