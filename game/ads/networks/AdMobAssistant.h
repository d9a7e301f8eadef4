#pragma once
// A single-network ad manager kept for its shape only.
#include "foundation/Singleton.h"

#include "engine/core/Event.h"

class AdMobAssistant : public Singleton<AdMobAssistant> {
public:
    bool interstitials = false;
    bool rewardBasedAds = false;
    static inline engine::Event<> OnInterstitialLoadedEvent, OnRewardBasedAdLoadedEvent;
};
