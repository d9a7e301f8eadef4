#pragma once
// The native ads SDK's ad events, one shared receiver for every ad; each names the unique ad id first.
// Called on one of the SDK's own threads.
#include <optional>
#include <string>

namespace platform {

class NativeAdsAdEventCallback {
public:
    virtual ~NativeAdsAdEventCallback() = default;
    virtual void onAdLoaded(const std::string& id, const std::string& network) = 0;
    virtual void onAdFailedToLoad(const std::string& id, const std::string& error) = 0;
    virtual void onAdShown(const std::string& id, const std::string& entryPoint,
                           const std::string& network) = 0;
    virtual void onAdShowFailed(const std::string& id, const std::string& entryPoint,
                                const std::string& network, const std::string& error) = 0;
    virtual void onAdClicked(const std::string& id, const std::string& entryPoint,
                             const std::string& network) = 0;
    virtual void onAdDismissed(const std::string& id, const std::string& entryPoint,
                               const std::string& network) = 0;
    // Revenue is absent when the network reports none.
    virtual void onAdImpressionRegistered(const std::string& id, const std::string& entryPoint,
                                          const std::string& network, const std::string& currency,
                                          std::optional<double> revenue, const std::string& adUnitId) = 0;
    virtual void onAdRewarded(const std::string& id, const std::string& entryPoint,
                              const std::string& network, const std::string& product, double amount) = 0;
    virtual void onAdExpanded(const std::string& id, const std::string& entryPoint,
                              const std::string& network) = 0;
    virtual void onAdCollapsed(const std::string& id, const std::string& entryPoint,
                               const std::string& network) = 0;
};

} // namespace platform
