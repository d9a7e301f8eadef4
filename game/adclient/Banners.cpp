/*
 * Passes the banner placement request straight on to QAdsBannerPlacement, which Banners.h only
 * forward-declares.
 */
#include "adclient/Banners.h"

#include "adclient/QAdsBannerPlacement.h"

std::shared_ptr<QAdsBannerPlacement> Ql::Ads::Banners::GetOrCreateQAdsAdUnit(const std::string& adUnitId) {
    return QAdsBannerPlacement::GetOrCreateAdUnit(adUnitId);
}
