/*
 * Supplies the builder's fallback policy and copies its values into the constant parameters.
 */
#include "adclient/InitParameters.h"

#include "adclient/NoDataProtection.h"

InitParameters::Builder::Builder(QAdsMediation mediation, std::shared_ptr<const IDataProtection> policy)
    : _mediation(mediation), _policy(policy ? std::move(policy) : std::make_shared<NoDataProtection>()) {}

// The policy is copied as a pointer, so all sets built from one builder share the same object.
InitParameters InitParameters::Builder::Build() const {
    return InitParameters(_mediation, _policy, _appKey, _isChildrenPrivacyProtectionEnabled, _contentRating,
                          _interstitialPreloadAdUnitIds, _rewardedVideoPreloadAdUnitIds, _segmentName,
                          _segments, _testModeDeviceIds);
}
