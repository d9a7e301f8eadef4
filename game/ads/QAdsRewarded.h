#pragma once
// The rewarded-video wrapper: one placement, preloaded at once and again after each end of a show, and
// the client's callbacks turned into its events. The reward notice only feeds the support log: the
// game pays on dismissal.
#include "ads/QAdsPlacementWrapper.h"

#include "adclient/IRewardedVideosListener.h"

#include <memory>
#include <string>

namespace Common::QADS {

class QAdsRewarded : public QAdsPlacementWrapper, public std::enable_shared_from_this<QAdsRewarded> {
public:
    static constexpr const char* LogPrefix = "[Q-Ads][Rewarded] ";

    // Declared for the support desk's log; a shown video is only logged.
    static inline engine::Event<> OnShowRewardedEvent;
    static inline engine::Event<const std::string&> OnRewardedAdLoadedEvent;
    static inline engine::Event<const std::string&> OnRewardedAdLoadFailedEvent;
    // Network, entry point.
    static inline engine::Event<const std::string&, const std::string&> OnRewardedAdReceivedRewardEvent;

    // Declared; nothing raises it.
    engine::Event<int, const std::string&, const std::string&> Rewarded;

    class RewardedListener : public IRewardedVideosListener {
    public:
        explicit RewardedListener(std::weak_ptr<QAdsRewarded> service) : _service(std::move(service)) {}
        void OnRewardedVideoLoaded(const PlacementPtr&, const std::string& network, bool success) override;
        void OnRewardedVideoShown(const PlacementPtr&, const std::string& network, bool success,
                                  const std::string& entryPoint) override;
        void OnRewardedVideoDismissed(const PlacementPtr&, const std::string& network,
                                      const std::string& entryPoint) override;
        void OnRewardedVideoClicked(const PlacementPtr&, const std::string& network,
                                    const std::string& entryPoint) override;
        void OnRewardedVideoRewarded(const PlacementPtr&, const std::string& network,
                                     const std::string& currency, int amount,
                                     const std::string& entryPoint) override;
        void OnRewardedVideoImpressionRegistered(const PlacementPtr&, const std::string& network,
                                                 const ImpressionData& data,
                                                 const std::string& entryPoint) override;

    private:
        std::weak_ptr<QAdsRewarded> _service;
    };

    // Creates, preloads and listens to the placement of the ad unit.
    static std::shared_ptr<QAdsRewarded> Create(const std::string& adUnitId);
    ~QAdsRewarded() override;

private:
    QAdsRewarded() : QAdsPlacementWrapper(LogPrefix, "rewarded video") {}
    std::shared_ptr<RewardedListener> listener_;
};

} // namespace Common::QADS
