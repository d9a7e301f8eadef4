#pragma once
// The placements' only door to the per-ad facade, which it picks on first use; every call takes the
// unique ad id first. Without a facade each call logs its error and answers false.
#include "adclient/IQAdsAdFacade.h"
#include "adclient/ShowParams.h"

#include <memory>
#include <string>

class QAdsAdManagement {
public:
    static void CreateAd(const std::string& id);
    static bool LoadAd(const std::string& id);
    // Passes the entry point and the reward token with empty values dropped.
    static bool ShowAd(const std::string& id, const ShowParams& parameters);
    static bool ShowBanner(const std::string& id, const ShowParams& parameters);
    static bool HideBanner(const std::string& id);
    static bool RemoveBanner(const std::string& id);
    static void DestroyAd(const std::string& id);
    static bool IsReady(const std::string& id);

    static std::shared_ptr<IQAdsAdFacade> qadsAdFacade();
    // Forgets the built facade (a platform switch in tests).
    static void Reset();
};
