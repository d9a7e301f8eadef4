#pragma once
// The studio's ad controller, in the least form the attribution service needs until the ad client is
// built: once the privacy flow's start flow has ended it hands the consent record to the attribution
// wrapper and starts it. Nothing else of the ad controller happens yet.
#include "foundation/BaseSceneComponent.h"
#include "telemetry/PrivacyFlow.h"

#include "engine/core/Routine.h"

class QAdsController : public BaseSceneComponent {
public:
    void Start() override;

    // What the attribution service is told of tracking: consent only when given, or where none is needed.
    static bool TrackingConsent(PrivacyFlow::TargetedAdsConsentState state) {
        return state == PrivacyFlow::TargetedAdsConsentState::ConsentGiven ||
               state == PrivacyFlow::TargetedAdsConsentState::NotApplicable;
    }

    // The attribution service has been started by this controller.
    bool StartedAttribution() const { return startedAttribution; }

private:
    engine::Routine StartCR();
    bool startedAttribution = false;
};
