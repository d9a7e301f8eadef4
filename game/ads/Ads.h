#pragma once
// The game's advert switch, in its least form until the ad layer lands: only the switch that turns
// adverts off for good, which a support grant can set.
#include "foundation/Singleton.h"

class Ads : public Singleton<Ads> {
public:
    bool disableAds = false;

    void DisableAdsPermanently() { disableAds = true; }
    // Whether adverts may show (the shop's advert area shows only then).
    static bool canShow() { return InstanceExists() && !Instance()->disableAds; }
};
