#pragma once
// The game's advert switch, in its least form until the ad layer lands: the switch that turns adverts
// off for good, which a support grant can set, and the start of the privacy flow: its language, then
// its start flow one frame after this record starts.
#include "foundation/Singleton.h"

#include "engine/core/Routine.h"

class Ads : public Singleton<Ads> {
public:
    bool disableAds = false;

    void DisableAdsPermanently() { disableAds = true; }
    // Whether adverts may show (the shop's advert area shows only then).
    static bool canShow() { return InstanceExists() && !Instance()->disableAds; }

    void Start() override;

private:
    engine::Routine StartPrivacyFlowCR();
};
