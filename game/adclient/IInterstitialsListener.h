/*
 * Placement calls these for interstitial placements, one action per listener, using the listener
 * list as it stood when the event arrived. A listener removed in between can therefore still get
 * that call.
 */
#pragma once
// The game's listener of interstitial events; called on the main thread.
#include "adclient/ImpressionData.h"

#include <memory>
#include <string>

class Placement;

class IInterstitialsListener {
public:
    using PlacementPtr = std::shared_ptr<Placement>;
    virtual ~IInterstitialsListener() = default;
    virtual void OnInterstitialLoaded(const PlacementPtr& placement, const std::string& providerName,
                                      bool success) = 0;
    // With success false, entryPointId is empty if Show was given no parameters and the native
    // call was refused.
    virtual void OnInterstitialShown(const PlacementPtr& placement, const std::string& providerName,
                                     bool success, const std::string& entryPointId) = 0;
    virtual void OnInterstitialDismissed(const PlacementPtr& placement, const std::string& providerName,
                                         const std::string& entryPointId) = 0;
    virtual void OnInterstitialClicked(const PlacementPtr& placement, const std::string& providerName,
                                       const std::string& entryPointId) = 0;
    // Earnings come with this event, not with the shown one, so revenue has to be counted here.
    virtual void OnInterstitialImpressionRegistered(const PlacementPtr& placement,
                                                    const std::string& providerName,
                                                    const ImpressionData& data,
                                                    const std::string& entryPointId) = 0;
};
