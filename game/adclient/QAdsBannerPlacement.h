#pragma once
// A native-backed banner: shows with its layout, and hides or goes away on the SDK's answer.
#include "adclient/QAdsPlacement.h"

class QAdsBannerPlacement : public QAdsPlacement {
public:
    explicit QAdsBannerPlacement(std::string adUnitId);

    // The registered banner of the unit, else a new one.
    static std::shared_ptr<QAdsBannerPlacement> GetOrCreateAdUnit(const std::string& adUnitId);

    // Hidden only when the SDK answers true.
    bool HideBanner();
    // None only when the SDK answers true.
    bool RemoveBanner();
    bool IsHidden() const { return State() == PlacementState::Hidden; }

protected:
    bool ShowImpl(const ShowParams& parameters) override;
};
