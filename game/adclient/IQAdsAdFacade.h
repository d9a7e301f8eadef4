/*
 * Addresses an ad by its string id alone, with no handle or callback in these signatures. The bool
 * results answer the call itself, so later events have to arrive by another route.
 */
#pragma once
// The per-ad calls of the native ads bridge, each for one unique ad id.
#include "adclient/BannerLayout.h"

#include <map>
#include <optional>
#include <string>

class IQAdsAdFacade {
public:
    using RewardToken = std::map<std::string, std::string>;

    virtual ~IQAdsAdFacade() = default;
    virtual bool IsReady(const std::string& id) = 0;
    virtual void CreateAd(const std::string& id) = 0;
    virtual bool LoadAd(const std::string& id) = 0;
    // An absent token is distinct from an empty map, so an implementation must handle both.
    virtual bool ShowAd(const std::string& id, const std::string& entryPointId,
                        const std::optional<RewardToken>& rewardToken) = 0;
    virtual bool ShowBanner(const std::string& id, const std::string& entryPointId,
                            const BannerLayout& layout) = 0;
    virtual bool HideBanner(const std::string& id) = 0;
    virtual bool RemoveBanner(const std::string& id) = 0;
    virtual void DestroyAd(const std::string& id) = 0;
};
