#pragma once
// The per-ad facade over the installed native ads service; every ad reports to the one shared event
// receiver.
#include "adclient/IQAdsAdFacade.h"

#include <memory>

class QAdsAdEventCallback;

class DesktopQAdsAdFacade : public IQAdsAdFacade {
public:
    bool IsReady(const std::string& id) override;
    void CreateAd(const std::string& id) override;
    bool LoadAd(const std::string& id) override;
    bool ShowAd(const std::string& id, const std::string& entryPointId,
                const std::optional<RewardToken>& rewardToken) override;
    bool ShowBanner(const std::string& id, const std::string& entryPointId,
                    const BannerLayout& layout) override;
    bool HideBanner(const std::string& id) override;
    bool RemoveBanner(const std::string& id) override;
    void DestroyAd(const std::string& id) override;

    static std::shared_ptr<QAdsAdEventCallback> QadsAdEventCallback();
};
