#pragma once
// The one receiver of every ad's native events: finds the placement's listener by the unique id and
// calls it on the same thread; an event for an id with no listener is logged and dropped. Nothing
// thrown inside goes back into the SDK.
#include "platform/nativeads/NativeAdsAdEventCallback.h"

#include <functional>
#include <memory>
#include <string>

class QAdsAdEventCallback : public platform::NativeAdsAdEventCallback {
public:
    void onAdLoaded(const std::string& id, const std::string& network) override;
    void onAdFailedToLoad(const std::string& id, const std::string& error) override;
    void onAdShown(const std::string& id, const std::string& entryPoint, const std::string& network) override;
    void onAdShowFailed(const std::string& id, const std::string& entryPoint, const std::string& network,
                        const std::string& error) override;
    void onAdClicked(const std::string& id, const std::string& entryPoint,
                     const std::string& network) override;
    void onAdDismissed(const std::string& id, const std::string& entryPoint,
                       const std::string& network) override;
    void onAdImpressionRegistered(const std::string& id, const std::string& entryPoint,
                                  const std::string& network, const std::string& currency,
                                  std::optional<double> revenue, const std::string& adUnitId) override;
    void onAdRewarded(const std::string& id, const std::string& entryPoint, const std::string& network,
                      const std::string& product, double amount) override;
    void onAdExpanded(const std::string& id, const std::string& entryPoint,
                      const std::string& network) override;
    void onAdCollapsed(const std::string& id, const std::string& entryPoint,
                       const std::string& network) override;
};
