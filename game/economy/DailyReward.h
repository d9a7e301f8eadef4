#pragma once
// The daily reward, in its least form until the feature lands: no reward is ever waiting, so a finished
// puzzle never claims one.
#include "foundation/Singleton.h"

class DailyReward : public Singleton<DailyReward> {
public:
    int coinReward = 0;
    int tokenReward = 0;

    // Claims the waiting reward (true) after a finished puzzle's completed popup.
    bool PuzzleCompletedCheck() { return false; }
    void CalculateRewards() {}
};
