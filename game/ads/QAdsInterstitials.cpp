/*
 * Connects one interstitial placement to the shared wrapper logic. The ad client calls the
 * listener, which locks its weak pointer to the wrapper and forwards loads, failed shows,
 * dismissals and impressions to the base class handlers, where preloading, retries and events are
 * dealt with. The static events are raised alongside for logging.
 */
#include "ads/QAdsInterstitials.h"

#include "ads/DevLog.h"

#include "adclient/Interstitials.h"
#include "adclient/QAdsPlacement.h"

namespace Common::QADS {

std::shared_ptr<QAdsInterstitials> QAdsInterstitials::Create(const std::string& adUnitId) {
    // The constructor is private, so make_shared cannot reach it and the object is made with new.
    std::shared_ptr<QAdsInterstitials> made(new QAdsInterstitials());
    return Made(
        made, adUnitId, made->listener_, [](auto l) { Ql::Ads::Interstitials::AddListener(l); },
        [](const std::string& id) { return Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit(id); });
}

QAdsInterstitials::~QAdsInterstitials() {
    // The listener is null when none was registered, and then there is nothing to remove.
    if (listener_) Ql::Ads::Interstitials::RemoveListener(listener_);
}

void QAdsInterstitials::InterstitialsListener::OnInterstitialLoaded(const PlacementPtr&,
                                                                    const std::string& network,
                                                                    bool success) {
    // A callback that comes after the wrapper is destroyed finds the pointer expired and is
    // ignored. While it runs, the locked pointer keeps the wrapper alive.
    auto service = _service.lock();
    if (!service) return;
    // The retry state is updated before the events are raised, so their handlers see it current.
    service->HandleLoaded(success);
    if (success) {
        QAdsHelper::DevLog::D(std::string(LogPrefix) + "Loaded (Network: " + network + ").");
        OnInterstitialAdLoadedEvent.Raise(network);
    } else {
        OnInterstitialAdLoadFailedEvent.Raise(network);
    }
}

void QAdsInterstitials::InterstitialsListener::OnInterstitialShown(const PlacementPtr&,
                                                                   const std::string& network, bool success,
                                                                   const std::string& entryPoint) {
    auto service = _service.lock();
    if (!service) return;
    if (!success) {
        // A failed show raises ShowFailed through the wrapper and preloads again;
        // OnShowInterstitialEvent is kept for shows that succeeded.
        service->HandleShowFailed(entryPoint);
        return;
    }
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Shown (Network: " + network + ").");
    OnShowInterstitialEvent.Raise();
}

void QAdsInterstitials::InterstitialsListener::OnInterstitialDismissed(const PlacementPtr&,
                                                                       const std::string& network,
                                                                       const std::string& entryPoint) {
    auto service = _service.lock();
    if (!service) return;
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Dismissed (Network: " + network + ").");
    // Ends the show: the wrapper preloads the next advert and then raises Dismissed with the entry
    // point.
    service->HandleDismissed(entryPoint);
}

void QAdsInterstitials::InterstitialsListener::OnInterstitialClicked(const PlacementPtr&,
                                                                     const std::string& network,
                                                                     const std::string&) {
    // Clicks are only logged, so the wrapper is not needed here.
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Clicked (Network: " + network + ").");
}

void QAdsInterstitials::InterstitialsListener::OnInterstitialImpressionRegistered(const PlacementPtr&,
                                                                                  const std::string& network,
                                                                                  const ImpressionData& data,
                                                                                  const std::string&) {
    auto service = _service.lock();
    if (!service) return;
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Impression (Network: " + network + ").");
    // The type name given here travels unchanged through the wrapper's event to the revenue
    // reports.
    service->HandleImpressionDataAvailable("Interstitial", network, data);
}

} // namespace Common::QADS
