/*
 * Receives Placement's events for rewarded-video placements, with the reward as a callback of its
 * own. Shown, rewarded and dismissed are forwarded as they arrive, and Placement enforces no order
 * among them.
 */
#pragma once
// The game's listener of rewarded-video events; called on the main thread.
#include "adclient/ImpressionData.h"

#include <memory>
#include <string>

class Placement;

class IRewardedVideosListener {
public:
    using PlacementPtr = std::shared_ptr<Placement>;
    virtual ~IRewardedVideosListener() = default;
    virtual void OnRewardedVideoLoaded(const PlacementPtr& placement, const std::string& providerName,
                                       bool success) = 0;
    // A false success covers both a failure reported by the SDK and a native show call that was
    // refused at once.
    virtual void OnRewardedVideoShown(const PlacementPtr& placement, const std::string& providerName,
                                      bool success, const std::string& entryPointId) = 0;
    virtual void OnRewardedVideoDismissed(const PlacementPtr& placement, const std::string& providerName,
                                          const std::string& entryPointId) = 0;
    virtual void OnRewardedVideoClicked(const PlacementPtr& placement, const std::string& providerName,
                                        const std::string& entryPointId) = 0;
    // Grant the reward from this call, not from the dismissal, which carries no currency or
    // amount. Placement passes both values through unchanged and does not filter repeated events.
    virtual void OnRewardedVideoRewarded(const PlacementPtr& placement, const std::string& providerName,
                                         const std::string& currency, int amount,
                                         const std::string& entryPointId) = 0;
    virtual void OnRewardedVideoImpressionRegistered(const PlacementPtr& placement,
                                                     const std::string& providerName,
                                                     const ImpressionData& data,
                                                     const std::string& entryPointId) = 0;
};
