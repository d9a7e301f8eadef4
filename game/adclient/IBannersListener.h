/*
 * Receives what Placement reports for banner placements, each callback getting a shared pointer to
 * the placement concerned. Expanding and collapsing are reported for this format alone.
 */
#pragma once
// The game's listener of banner events; called on the main thread.
#include "adclient/ImpressionData.h"

#include <memory>
#include <string>

class Placement;

class IBannersListener {
public:
    using PlacementPtr = std::shared_ptr<Placement>;
    virtual ~IBannersListener() = default;
    // Can come again while the banner is up, since banners reload. A refused native load call also
    // arrives here, with success false and UnknownNetwork as the provider.
    virtual void OnBannerLoaded(const PlacementPtr& placement, const std::string& providerName,
                                bool success) = 0;
    virtual void OnBannerShown(const PlacementPtr& placement, const std::string& providerName, bool success,
                               const std::string& entryPointId) = 0;
    virtual void OnBannerDismissed(const PlacementPtr& placement, const std::string& providerName,
                                   const std::string& entryPointId) = 0;
    virtual void OnBannerClicked(const PlacementPtr& placement, const std::string& providerName,
                                 const std::string& entryPointId) = 0;
    // The data's revenue can be absent, which is not the same as a reported zero.
    virtual void OnBannerImpressionRegistered(const PlacementPtr& placement, const std::string& providerName,
                                              const ImpressionData& data,
                                              const std::string& entryPointId) = 0;
    // Placement changes no state and publishes no funnel step for expanding or collapsing.
    virtual void OnBannerExpanded(const PlacementPtr& placement, const std::string& providerName,
                                  const std::string& entryPointId) = 0;
    virtual void OnBannerCollapsed(const PlacementPtr& placement, const std::string& providerName,
                                   const std::string& entryPointId) = 0;
};
