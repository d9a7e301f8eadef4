/*
 * Asks QAdsPlacement for the id's placement, with the format fixed to interstitials.
 */
#include "adclient/Interstitials.h"

#include "adclient/QAdsPlacement.h"

std::shared_ptr<QAdsPlacement> Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit(const std::string& adUnitId) {
    return QAdsPlacement::GetOrCreateAdUnit(AdFormat::Interstitials, adUnitId);
}
