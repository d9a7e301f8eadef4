#pragma once
// The currency shop: the offer wall, a video and the survey wall for coins or tokens.
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "economy/CurrencyType.h"
#include "ui/UIPopup.h"

class UICurrencyPopup : public UIPopup {
public:
    static constexpr int OFFERWALL = 1;
    static constexpr int VIDEO = 2;
    static constexpr int SURVEY_TOKENS = 3;
    static constexpr int SURVEY_COINS = 4;
    CurrencyType currencyType = CurrencyType::Coins;
};
