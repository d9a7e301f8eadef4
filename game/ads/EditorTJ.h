#pragma once
// The editor's fakes of the older offer-wall wrapper. A player's build keeps only the base behaviour and
// TJManager removes it at start.
#include "ads/TJSystem.h"

class EditorTJ : public TJSystem {
public:
    bool requestPlacementCanBegin = true;
    int requestPlacementFramesDelay = 60;
    bool requestPlacementSuccess = true;
    bool showPlacementCanBegin = true;
    bool requestCurrencyCanBegin = true;
    int requestCurrencyFramesDelay = 60;
    bool requestCurrencySuccess = true;
    bool spendCurrencyCanBegin = true;
    int spendCurrencyFramesDelay = 60;
    bool spendCurrencySuccess = true;
    int currencyBalance = 0;
    int currencyToEarn = 0;
};
