#include "ads/Ads.h"

#include "foundation/Localisation.h"
#include "telemetry/PrivacyFlow.h"

void Ads::Start() {
    Singleton<Ads>::Start();
    if (PrivacyFlow* flow = PrivacyFlow::Instance()) flow->SetLanguage(Localisation::Language());
    StartCoroutine(StartPrivacyFlowCR());
}

engine::Routine Ads::StartPrivacyFlowCR() {
    co_await engine::NextFrame();
    // Not waited for: the flow runs on its own and the ad controller waits for HasDoneOnStart.
    PrivacyFlow::OnStart();
}
