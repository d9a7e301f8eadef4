/*
 * Connects one rewarded ad unit to the shared placement logic. Create registers a listener with
 * the client and takes the placement; the client's callbacks then reach the listener, which locks
 * its weak pointer and passes loads, failed shows, dismissals and impressions to the base wrapper.
 * Load results and rewards also go out as static events, so subscribers need no wrapper instance.
 */
#include "ads/QAdsRewarded.h"

#include "ads/DevLog.h"

#include "adclient/QAdsPlacement.h"
#include "adclient/RewardedVideos.h"

namespace Common::QADS {

std::shared_ptr<QAdsRewarded> QAdsRewarded::Create(const std::string& adUnitId) {
    // The constructor is private, so std::make_shared cannot reach it. The shared pointer must own
    // the object before Made builds the listener, which takes a weak pointer from it.
    std::shared_ptr<QAdsRewarded> made(new QAdsRewarded());
    return Made(
        made, adUnitId, made->listener_, [](auto l) { RewardedVideos::AddListener(l); },
        [](const std::string& id) { return RewardedVideos::GetOrCreateQAdsAdUnit(id); });
}

QAdsRewarded::~QAdsRewarded() {
    // A blank ad unit id leaves listener_ null, because nothing was registered for it.
    if (listener_) RewardedVideos::RemoveListener(listener_);
}

void QAdsRewarded::RewardedListener::OnRewardedVideoLoaded(const PlacementPtr&, const std::string& network,
                                                           bool success) {
    auto service = _service.lock();
    if (!service) return;
    // The wrapper takes in the result before the static events go out, so subscribers run after
    // its own load handling.
    service->HandleLoaded(success);
    if (success) {
        QAdsHelper::DevLog::D(std::string(LogPrefix) + "Loaded (Network: " + network + ").");
        OnRewardedAdLoadedEvent.Raise(network);
    } else {
        OnRewardedAdLoadFailedEvent.Raise(network);
    }
}

void QAdsRewarded::RewardedListener::OnRewardedVideoShown(const PlacementPtr&, const std::string& network,
                                                          bool success, const std::string& entryPoint) {
    auto service = _service.lock();
    if (!service) return;
    if (!success) {
        service->HandleShowFailed(entryPoint);
        return;
    }
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Shown (Network: " + network + ").");
}

void QAdsRewarded::RewardedListener::OnRewardedVideoDismissed(const PlacementPtr&, const std::string& network,
                                                              const std::string& entryPoint) {
    auto service = _service.lock();
    if (!service) return;
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Dismissed (Network: " + network + ").");
    service->HandleDismissed(entryPoint);
}

void QAdsRewarded::RewardedListener::OnRewardedVideoClicked(const PlacementPtr&, const std::string& network,
                                                            const std::string&) {
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Clicked (Network: " + network + ").");
}

void QAdsRewarded::RewardedListener::OnRewardedVideoRewarded(const PlacementPtr&, const std::string& network,
                                                             const std::string& currency, int amount,
                                                             const std::string& entryPoint) {
    // No lock here: the log and the static event use nothing of the wrapper, so a reward is
    // reported even after the wrapper has gone.
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Rewarded " + std::to_string(amount) + " " + currency +
                          " (Network: " + network + ")");
    OnRewardedAdReceivedRewardEvent.Raise(network, entryPoint);
}

void QAdsRewarded::RewardedListener::OnRewardedVideoImpressionRegistered(const PlacementPtr&,
                                                                         const std::string& network,
                                                                         const ImpressionData& data,
                                                                         const std::string&) {
    auto service = _service.lock();
    if (!service) return;
    // A missing revenue is logged as 0.000000; the data handed on below is unchanged, so its
    // receiver can still tell missing from zero.
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Impression (Network: " + network +
                          ", Revenue: " + std::to_string(data.RevenueAmount().value_or(0.0)) + ").");
    service->HandleImpressionDataAvailable("Rewarded", network, data);
}

} // namespace Common::QADS
