/*
 * Shows, hides and removes a banner through QAdsAdManagement under the placement's unique id,
 * while loading, readiness and disposal are inherited from QAdsPlacement.
 */
#include "adclient/QAdsBannerPlacement.h"

#include "adclient/QAdsAdManagement.h"
#include "adclient/QAdsAdManagementAux.h"

QAdsBannerPlacement::QAdsBannerPlacement(std::string adUnitId)
    : QAdsPlacement(::AdFormat::Banners, std::move(adUnitId)) {}

std::shared_ptr<QAdsBannerPlacement> QAdsBannerPlacement::GetOrCreateAdUnit(const std::string& adUnitId) {
    // The listener holds its placement by the base type, so the cast is needed to get the banner
    // back.
    if (auto listener = QAdsAdManagementAux::GetListener(GetUniqueId(::AdFormat::Banners, adUnitId)))
        if (auto banner = std::dynamic_pointer_cast<QAdsBannerPlacement>(listener->Placement)) return banner;
    auto placement = std::make_shared<QAdsBannerPlacement>(adUnitId);
    Register(placement);
    return placement;
}

bool QAdsBannerPlacement::HideBanner() {
    const bool hidden = QAdsAdManagement::HideBanner(UniqueId());
    // QAdsAdEventCallback has no event for a hide, so the state is set here from the answer; on
    // false it stays as it was.
    if (hidden) State(PlacementState::Hidden);
    return hidden;
}

bool QAdsBannerPlacement::RemoveBanner() {
    const bool removed = QAdsAdManagement::RemoveBanner(UniqueId());
    // The listener stays registered, so GetOrCreateAdUnit still returns this same banner
    // afterwards.
    if (removed) State(PlacementState::None);
    return removed;
}

bool QAdsBannerPlacement::ShowImpl(const ShowParams& parameters) {
    return QAdsAdManagement::ShowBanner(UniqueId(), parameters);
}
