#pragma once
// A single-network ad manager kept for its shape only: it only lists the placements it is given.
#include "foundation/Singleton.h"

#include "engine/core/Event.h"

#include <string>
#include <vector>

class InMobiAssistant : public Singleton<InMobiAssistant> {
public:
    std::vector<std::string> interstitialPlacements, rewardedVideoPlacements;
    static inline engine::Event<const std::string&> OnInterstitialLoadedEvent, OnRewardedVideoLoadedEvent;

    void AddInterstitialPlacement(const std::string& placement) {
        interstitialPlacements.push_back(placement);
    }
    void AddRewardedVideoPlacement(const std::string& placement) {
        rewardedVideoPlacements.push_back(placement);
    }
};
