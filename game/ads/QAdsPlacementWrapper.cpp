/*
 * Holds the placement logic shared by the ad formats: preload on adoption, retry failed loads with
 * a growing delay, and preload again after each show ends. Load results only set flags; Update,
 * called with the current time, does the timing.
 */
#include "ads/QAdsPlacementWrapper.h"

#include "ads/DevLog.h"

#include "adclient/ShowParams.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cctype>

namespace Common::QADS {

bool QAdsPlacementWrapper::IsBlankAdUnit(const std::string& adUnitId) {
    // True for an empty string as well. The unsigned char parameter matters, since isspace is
    // undefined for negative values.
    const bool allSpace =
        std::all_of(adUnitId.begin(), adUnitId.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return allSpace || adUnitId == "empty";
}

void QAdsPlacementWrapper::Adopt(const std::string& adUnitId, std::shared_ptr<Placement> placement) {
    placement_ = std::move(placement);
    if (!placement_) {
        // The id itself is a setting and stays out of the log.
        engine::Debug::LogWarning("[QAdsController] No ad unit is set for the " + formatName_ +
                                  ": none will show");
        return;
    }
    QAdsHelper::DevLog::D(logPrefix_ + "Preload requested (AdUnit: " + adUnitId + ")");
    Preload();
}

void QAdsPlacementWrapper::Preload() {
    // Clearing both retry fields keeps Update from requesting again on the next frame while this
    // load is running.
    retryAt_.reset();
    retryPending_ = false;
    if (placement_) placement_->Preload();
}

void QAdsPlacementWrapper::Update(double now) {
    if (!placement_) return;
    // The first Update after a failure fixes the retry time, and later frames compare against it.
    if (retryPending_ && !retryAt_) retryAt_ = now + retryDelay_;
    if (retryAt_ && now >= *retryAt_) {
        // Doubled before the load, so if this one fails too the next wait is twice as long, up to
        // LongestRetrySeconds. A successful load sets it back to FirstRetrySeconds.
        retryDelay_ = std::min(retryDelay_ * 2, LongestRetrySeconds);
        Preload();
    }
}

void QAdsPlacementWrapper::HandleLoaded(bool success) {
    if (success) {
        retryDelay_ = FirstRetrySeconds;
        retryPending_ = false;
        retryAt_.reset();
        return;
    }
    // The retry is timed from the next frame's clock.
    retryPending_ = true;
    retryAt_.reset();
}

void QAdsPlacementWrapper::Show(const std::string& entryPoint) {
    if (!IsReady()) return;
    QAdsHelper::DevLog::D(logPrefix_ + "Showing (entryPointId: " + entryPoint + ").");
    placement_->Show(ShowParams::Builder().SetEntryPoint(entryPoint).Build());
}

void QAdsPlacementWrapper::HandleDismissed(const std::string& entryPoint) {
    // The preload comes first, so a dismissal handler already sees the next advert loading.
    if (placement_) Preload();
    Dismissed.Raise(entryPoint);
}

void QAdsPlacementWrapper::HandleShowFailed(const std::string& entryPoint) {
    if (placement_) Preload();
    ShowFailed.Raise(entryPoint);
}

void QAdsPlacementWrapper::HandleImpressionDataAvailable(const std::string& adType,
                                                         const std::string& network,
                                                         const ImpressionData& data) {
    ImpressionDataAvailable.Raise(adType, network, data);
}

} // namespace Common::QADS
