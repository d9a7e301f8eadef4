#pragma once
// The extra-reward offer: watch a video for coins or for tokens.
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "ui/UIPopup.h"

class UIWatchVideoPopup : public UIPopup {
public:
    static constexpr int COINS = 1;
    static constexpr int TOKENS = 2;
};
