/*
 * Fills in for the real facade with fixed answers, so callers need no special case for a missing
 * SDK.
 */
#pragma once
// The per-ad facade where no SDK runs: does nothing, answers false, sends no event.
#include "adclient/IQAdsAdFacade.h"

class EditorQAdsAdFacade : public IQAdsAdFacade {
public:
    bool IsReady(const std::string&) override { return false; }
    void CreateAd(const std::string&) override {}
    bool LoadAd(const std::string&) override { return false; }
    // A false answer is all the caller gets: no event follows it, so nothing may wait for a close
    // or a reward.
    bool ShowAd(const std::string&, const std::string&, const std::optional<RewardToken>&) override {
        return false;
    }
    bool ShowBanner(const std::string&, const std::string&, const BannerLayout&) override { return false; }
    bool HideBanner(const std::string&) override { return false; }
    bool RemoveBanner(const std::string&) override { return false; }
    void DestroyAd(const std::string&) override {}
};
