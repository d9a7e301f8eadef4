#pragma once
// Too few coins or tokens: a video or the shop.
// In its least form until that feature lands: it shows, its close button and the background report
// CLOSE, and the facade calls back as for a close.
#include "economy/CurrencyType.h"
#include "ui/UIPopup.h"

class UINotEnoughCurrencyPopup : public UIPopup {
public:
    static constexpr int VIDEO = 1;
    static constexpr int SHOP = 2;
    CurrencyType currencyType = CurrencyType::Coins;
};
