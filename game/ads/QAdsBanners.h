#pragma once
// The banner wrapper: one banner placement, preloaded at once, shown with a layout and hidden. A hide
// asked for while the show is requested but not yet reported waits for the report, so a late banner
// never stays up over a video.
#include "ads/QAdsPlacementWrapper.h"

#include "adclient/BannerLayout.h"
#include "adclient/IBannersListener.h"

#include <memory>
#include <string>

class QAdsBannerPlacement;

namespace Common::QADS {

class QAdsBanners : public QAdsPlacementWrapper, public std::enable_shared_from_this<QAdsBanners> {
public:
    static constexpr const char* LogPrefix = "[Q-Ads][Banner] ";

    // Network + " - " + revenue, for each banner impression (the support desk's event log).
    static inline engine::Event<const std::string&> OnBannerAdRevenuePaidEvent;

    class BannersListener : public IBannersListener {
    public:
        explicit BannersListener(std::weak_ptr<QAdsBanners> service) : _service(std::move(service)) {}
        void OnBannerLoaded(const PlacementPtr&, const std::string& network, bool success) override;
        void OnBannerShown(const PlacementPtr&, const std::string& network, bool success,
                           const std::string& entryPoint) override;
        void OnBannerDismissed(const PlacementPtr&, const std::string& network, const std::string&) override;
        void OnBannerClicked(const PlacementPtr&, const std::string& network, const std::string&) override;
        void OnBannerImpressionRegistered(const PlacementPtr&, const std::string& network,
                                          const ImpressionData& data, const std::string&) override;
        void OnBannerExpanded(const PlacementPtr&, const std::string& network, const std::string&) override;
        void OnBannerCollapsed(const PlacementPtr&, const std::string& network, const std::string&) override;

    private:
        std::weak_ptr<QAdsBanners> _service;
    };

    static std::shared_ptr<QAdsBanners> Create(const std::string& adUnitId);
    ~QAdsBanners() override;

    // Ready, or hidden after a show: a hidden banner comes back without a new load.
    bool CanShow() const;
    void Show(BannerPosition position, int maxWidth, int maxHeight);
    void Hide();
    // A hide waits for the show's report.
    bool HidePending() const { return hidePending_; }

private:
    QAdsBanners() : QAdsPlacementWrapper(LogPrefix, "banner") {}
    QAdsBannerPlacement* banner() const;
    void HandleBannerImpression(const std::string& network, const ImpressionData& data);

    std::shared_ptr<BannersListener> listener_;
    bool hidePending_ = false;
};

} // namespace Common::QADS
