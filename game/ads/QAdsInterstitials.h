#pragma once
// The interstitial wrapper: one placement, preloaded at once and again after each end of a show, and
// the client's callbacks turned into its events.
#include "ads/QAdsPlacementWrapper.h"

#include "adclient/IInterstitialsListener.h"

#include <memory>
#include <string>

namespace Common::QADS {

class QAdsInterstitials : public QAdsPlacementWrapper,
                          public std::enable_shared_from_this<QAdsInterstitials> {
public:
    static constexpr const char* LogPrefix = "[Q-Ads][Interstitial] ";

    // For the support desk's event log.
    static inline engine::Event<> OnShowInterstitialEvent;
    static inline engine::Event<const std::string&> OnInterstitialAdLoadedEvent;
    static inline engine::Event<const std::string&> OnInterstitialAdLoadFailedEvent;

    class InterstitialsListener : public IInterstitialsListener {
    public:
        explicit InterstitialsListener(std::weak_ptr<QAdsInterstitials> service)
            : _service(std::move(service)) {}
        void OnInterstitialLoaded(const PlacementPtr&, const std::string& network, bool success) override;
        void OnInterstitialShown(const PlacementPtr&, const std::string& network, bool success,
                                 const std::string& entryPoint) override;
        void OnInterstitialDismissed(const PlacementPtr&, const std::string& network,
                                     const std::string& entryPoint) override;
        void OnInterstitialClicked(const PlacementPtr&, const std::string& network,
                                   const std::string& entryPoint) override;
        void OnInterstitialImpressionRegistered(const PlacementPtr&, const std::string& network,
                                                const ImpressionData& data,
                                                const std::string& entryPoint) override;

    private:
        std::weak_ptr<QAdsInterstitials> _service;
    };

    // Creates, preloads and listens to the placement of the ad unit.
    static std::shared_ptr<QAdsInterstitials> Create(const std::string& adUnitId);
    ~QAdsInterstitials() override;

private:
    QAdsInterstitials() : QAdsPlacementWrapper(LogPrefix, "interstitial") {}
    std::shared_ptr<InterstitialsListener> listener_;
};

} // namespace Common::QADS
