#pragma once
// A single-network ad manager kept for its shape only.
#include "foundation/Singleton.h"

#include "engine/core/Event.h"

#include <string>
#include <vector>

class ChartboostAssistant : public Singleton<ChartboostAssistant> {
public:
    bool iOS = true, amazon = true, google = true;
    std::vector<std::string> interstitialLocations, videoLocations;
    static inline engine::Event<const std::string&> onInterstitialCached, onVideoCached;
};
