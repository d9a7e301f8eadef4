#pragma once
// A placement backed by the native SDK through the bridge, addressed by its unique ad id (the format's
// number followed by the ad unit id). Made through GetOrCreateAdUnit, which registers its event listener
// in the bridge's map and creates the native ad.
#include "adclient/Placement.h"
#include "adclient/RewardInfo.h"

#include <memory>
#include <optional>
#include <string>

class QAdsPlacement : public Placement {
public:
    // The bridge's target for one ad's events; it keeps its placement alive while it is being called.
    class QAdsEventListener {
    public:
        explicit QAdsEventListener(std::shared_ptr<QAdsPlacement> placement)
            : Placement(std::move(placement)) {}

        void OnAdLoaded(const std::string& network);
        void OnAdLoadFailed(const std::string& error);
        void OnAdShown(const std::string& entryPoint, const std::string& network);
        void OnAdShowFailed(const std::string& entryPoint, const std::string& network,
                            const std::string& error);
        void OnAdClicked(const std::string& entryPoint, const std::string& network);
        void OnAdDismissed(const std::string& entryPoint, const std::string& network);
        void OnAdImpressionRegistered(const std::string& entryPoint, const std::string& network,
                                      const ImpressionData& data);
        void OnAdRewarded(const std::string& entryPoint, const std::string& network,
                          const RewardInfo& reward);
        void OnAdExpanded(const std::string& entryPoint, const std::string& network);
        void OnAdCollapsed(const std::string& entryPoint, const std::string& network);

        const std::shared_ptr<QAdsPlacement> Placement;
    };

    // Use GetOrCreateAdUnit: a placement is usable once registered.
    QAdsPlacement(::AdFormat format, std::string adUnitId);

    // The registered placement of the unit, else a new one (banners: QAdsBannerPlacement).
    static std::shared_ptr<QAdsPlacement> GetOrCreateAdUnit(::AdFormat format, const std::string& adUnitId);
    static std::string GetUniqueId(::AdFormat format, const std::optional<std::string>& adUnitId);

    // "" once disposed.
    std::string UniqueId() const;
    bool IsReady() override;

protected:
    // Makes the listener, registers it under the unique id and creates the native ad.
    static void Register(const std::shared_ptr<QAdsPlacement>& placement);
    bool PreloadImpl() override;
    bool ShowImpl(const ShowParams& parameters) override;
    void DisposeImpl() override;

private:
    std::string uniqueId_;
    // Weak: the bridge's map owns the listener, and the listener owns this placement.
    std::weak_ptr<QAdsEventListener> _eventListener;
};
