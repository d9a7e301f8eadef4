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
    // Only consent given, or a place where none is needed, counts as consent. The opt-in location is not
    // known yet: no answer counts as outside one.
    af->SetupConsentData(false, TrackingConsent(PrivacyFlow::ConsentState()));
    af->Init(false, false, true);
    startedAttribution = true;
}
