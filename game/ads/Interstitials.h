#pragma once
// Interstitial adverts, in their least form until the ad layer lands: a request is counted and nothing
// is shown.
#include "foundation/Singleton.h"

class Interstitials : public Singleton<Interstitials> {
public:
    // Requests made so far (each would wait `delay` seconds and show one advert when allowed).
    int requests = 0;
    float lastDelay = 0.0f;

    void ShowInterstitialAd(float delay) {
        ++requests;
        lastDelay = delay;
    }
};
