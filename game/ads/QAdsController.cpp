#include "ads/QAdsController.h"

#include "telemetry/AF.h"

void QAdsController::Start() {
    BaseSceneComponent::Start();
    StartCoroutine(StartCR());
}

engine::Routine QAdsController::StartCR() {
    while (!PrivacyFlow::HasDoneOnStart())
        co_await engine::NextFrame();
    Common::AF* af = Common::AF::Instance();
    if (!af) co_return;
    // Only consent given, or a place where none is needed, counts as consent. A location not known yet
    // counts as outside the opt-in countries.
    af->SetupConsentData(PrivacyFlow::IsOptInLocation().value_or(false),
                         TrackingConsent(PrivacyFlow::ConsentState()));
    af->Init(false, false, true);
    startedAttribution = true;
}
