#pragma once
// Advert revenue statistics of one mediation network (Self), kept in shape but never filled: nothing
// counts, stores or loads them, so every value stays zero.
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace Common::Modules {

template <class Self> class RevenueStats : public engine::Component {
public:
    struct SaveData {
        engine::DateTime startDate;
        double rewardedRevenue = 0;
        double interstitialRevenue = 0;
        double bannerRevenue = 0;
        int rewardedCount = 0;
        int interstitialCount = 0;
        int bannerCount = 0;
    };

    // The last one to wake (a later one replaces an earlier one without a word).
    static Self* Instance() { return instance_; }

    void Awake() override {
        instance_ = static_cast<Self*>(this);
        data_ = SaveData{};
    }
    void OnDestroy() override {
        if (instance_ == static_cast<Self*>(this)) instance_ = nullptr;
    }

    bool HasStartDate() const { return data_.startDate.Ticks() > 0; }
    engine::DateTime GetStartDate() const { return data_.startDate; }
    double GetBannerRevenue() const { return data_.bannerRevenue; }
    double GetInterstitialRevenue() const { return data_.interstitialRevenue; }
    double GetRewardedRevenue() const { return data_.rewardedRevenue; }
    double GetTotalRevenue() const {
        return data_.bannerRevenue + data_.interstitialRevenue + data_.rewardedRevenue;
    }
    int GetBannerCount() const { return data_.bannerCount; }
    int GetInterstitialCount() const { return data_.interstitialCount; }
    int GetRewardedCount() const { return data_.rewardedCount; }

private:
    static inline Self* instance_ = nullptr;
    SaveData data_;
};

} // namespace Common::Modules
