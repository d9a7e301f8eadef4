#pragma once
// The daily reward: what today brings (Info) or the reward being claimed (Reward).
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UIDailyRewardPopup : public UIPopup {
public:
    enum class Mode { Info = 0, Reward = 1 };
    static constexpr int CONTINUE = 1;
    Mode mode = Mode::Info;
    int coins = 0;
    int tokens = 0;
};
