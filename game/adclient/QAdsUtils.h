#pragma once
// Small conversions of the ad client.
#include "adclient/QAdsMediation.h"

#include <string>

class QAdsUtils {
public:
    // "admob", "applovin", "ironSource"; any other value the empty text.
    static std::string getMediationName(QAdsMediation mediation);
    // To the nearest whole number, halves to the even neighbour; NaN gives 0, the rest is clamped to
    // the int range.
    static int RoundToInt(double value);
};
