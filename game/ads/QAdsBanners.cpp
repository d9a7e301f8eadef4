/*
 * Connects one banner ad unit to the ad client: Show and Hide act on the placement, and the
 * client's answers come back through BannersListener. The listener holds the service weakly and
 * does nothing to it once it is gone. A hide asked for while a show is still being requested is
 * remembered in hidePending_ and carried out when the shown event arrives.
 */
#include "ads/QAdsBanners.h"

#include "ads/DevLog.h"

#include "adclient/Banners.h"
#include "adclient/QAdsBannerPlacement.h"
#include "adclient/ShowParams.h"

namespace Common::QADS {

std::shared_ptr<QAdsBanners> QAdsBanners::Create(const std::string& adUnitId) {
    std::shared_ptr<QAdsBanners> made(new QAdsBanners());
    // The two functions give the shared Made step what is particular to banners: how to register
    // the listener and how to get the ad unit for an id.
    return Made(
        made, adUnitId, made->listener_, [](auto l) { Ql::Ads::Banners::AddListener(l); },
        [](const std::string& id) { return Ql::Ads::Banners::GetOrCreateQAdsAdUnit(id); });
}

QAdsBanners::~QAdsBanners() {
    // The listener is null if creation never got as far as making one.
    if (listener_) Ql::Ads::Banners::RemoveListener(listener_);
}

QAdsBannerPlacement* QAdsBanners::banner() const {
    // Gives null both for no placement and for one of another type, so callers must test it.
    return dynamic_cast<QAdsBannerPlacement*>(placement_.get());
}

bool QAdsBanners::CanShow() const {
    // A hidden banner counts as showable, so it can be brought back without being ready as a fresh
    // load.
    return IsReady() || (placement_ && placement_->State() == PlacementState::Hidden);
}

void QAdsBanners::Show(BannerPosition position, int maxWidth, int maxHeight) {
    if (!CanShow()) return;
    // A new show cancels a hide still waiting from before; otherwise the banner would be taken
    // down as soon as it appeared.
    hidePending_ = false;
    const BannerLayout layout(static_cast<float>(maxWidth), static_cast<float>(maxHeight), position);
    placement_->Show(ShowParams::Builder().SetBannerLayout(layout).Build());
}

void QAdsBanners::Hide() {
    if (!placement_) return;
    // A show under way cannot be hidden yet, so the wish is kept. For example, Show then Hide
    // before the answer sets hidePending_, and a successful OnBannerShown then calls Hide again.
    if (placement_->IsRequestingShow()) {
        hidePending_ = true;
        return;
    }
    if (placement_->IsShowing())
        if (QAdsBannerPlacement* b = banner()) b->HideBanner();
}

void QAdsBanners::BannersListener::OnBannerLoaded(const PlacementPtr&, const std::string& network,
                                                  bool success) {
    // Locking also keeps the service alive until this handler returns.
    auto service = _service.lock();
    if (!service) return;
    // Failures are passed on too; only the log line is limited to success.
    service->HandleLoaded(success);
    if (success) QAdsHelper::DevLog::D(std::string(LogPrefix) + "Loaded (Network: " + network + ").");
}

void QAdsBanners::BannersListener::OnBannerShown(const PlacementPtr&, const std::string& network,
                                                 bool success, const std::string&) {
    auto service = _service.lock();
    if (!service) return;
    if (success) QAdsHelper::DevLog::D(std::string(LogPrefix) + "Shown (Network: " + network + ").");
    if (!service->hidePending_) return;
    // Cleared before Hide, because Hide may set it again. After a failed show there is nothing to
    // hide and the wish is simply dropped.
    service->hidePending_ = false;
    if (success) service->Hide();
}

void QAdsBanners::BannersListener::OnBannerDismissed(const PlacementPtr&, const std::string& network,
                                                     const std::string&) {
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Dismissed (Network: " + network + ").");
}

void QAdsBanners::BannersListener::OnBannerClicked(const PlacementPtr&, const std::string& network,
                                                   const std::string&) {
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Clicked (Network: " + network + ").");
}

void QAdsBanners::BannersListener::OnBannerImpressionRegistered(const PlacementPtr&,
                                                                const std::string& network,
                                                                const ImpressionData& data,
                                                                const std::string&) {
    auto service = _service.lock();
    if (!service) return;
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Impression (Network: " + network + ").");
    service->HandleBannerImpression(network, data);
}

void QAdsBanners::BannersListener::OnBannerExpanded(const PlacementPtr&, const std::string& network,
                                                    const std::string&) {
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Expanded (Network: " + network + ").");
}

void QAdsBanners::BannersListener::OnBannerCollapsed(const PlacementPtr&, const std::string& network,
                                                     const std::string&) {
    QAdsHelper::DevLog::D(std::string(LogPrefix) + "Collapsed (Network: " + network + ").");
}

void QAdsBanners::HandleBannerImpression(const std::string& network, const ImpressionData& data) {
    // The impression data is handed on first, then the revenue is raised as text for listeners of
    // the event.
    HandleImpressionDataAvailable("Banner", network, data);
    std::string revenue;
    if (data.RevenueAmount()) {
        // The conversion writes six decimals: 0.0125 becomes 0.012500 and is cut to 0.0125, while
        // 2 becomes 2.000000, then 2. with its point, which the next step removes. Zero ends as 0,
        // since the cut stops at the point. Amounts that round to zero at six decimals also read
        // 0.
        revenue = std::to_string(*data.RevenueAmount());
        // The shortest form: no trailing zeros.
        revenue.erase(revenue.find_last_not_of('0') + 1);
        if (!revenue.empty() && revenue.back() == '.') revenue.pop_back();
    }
    // Without an amount the text ends after the dash, so listeners must accept an empty revenue
    // part.
    OnBannerAdRevenuePaidEvent.Raise(network + " - " + revenue);
}

} // namespace Common::QADS
