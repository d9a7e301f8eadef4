#pragma once
// An ad display component kept for its shape only: its start and frame steps do nothing.
#include "foundation/BaseSceneComponent.h"

class QAdsDisplay : public BaseSceneComponent {
public:
    float _interstitialAttemptTime = 0;
    bool showInterstitials = false;
    float _rewardedAttemptTime = 0;
    bool showRewarded = true;
    bool banneron = false;
};
