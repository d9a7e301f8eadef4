/*
 * Turns a mediation value into its text name and a double into an int without leaving the int
 * range.
 */
#include "adclient/QAdsUtils.h"

#include <cmath>
#include <limits>

std::string QAdsUtils::getMediationName(QAdsMediation mediation) {
    switch (mediation) {
    case QAdsMediation::AdMob:
        return "admob";
    case QAdsMediation::AppLovin:
        return "applovin";
    case QAdsMediation::IronSource:
        return "ironSource";
    }
    return "";
}

int QAdsUtils::RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    // Halves to even whatever the current rounding mode.
    double whole = std::round(value);
    // std::round takes halves away from zero, so an exact half is redone through its half: 2.5
    // gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) whole = 2.0 * std::round(value / 2.0);
    // Clamped before the cast, which is undefined for a double outside int; infinities end here
    // too.
    if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}
