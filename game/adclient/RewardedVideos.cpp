/*
 * Ties the shared placement lookup to the rewarded-video format, leaving callers to give the id.
 */
#include "adclient/RewardedVideos.h"

#include "adclient/QAdsPlacement.h"

std::shared_ptr<QAdsPlacement> RewardedVideos::GetOrCreateQAdsAdUnit(const std::string& adUnitId) {
    return QAdsPlacement::GetOrCreateAdUnit(AdFormat::RewardedVideos, adUnitId);
}
