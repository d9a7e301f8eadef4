/*
 * Turns the callback of PrivacyFlow::OnView into something a routine can await, by polling a flag
 * once a frame.
 */
#include "ads/PartnerPrivacyStep.h"

#include "telemetry/PrivacyFlow.h"
#include "ui/UIMain.h"

#include <memory>

engine::Routine PartnerPrivacyStep::Run() {
    const bool inputWasOn = UIMain::IsEventSystemEnabled();
    if (!inputWasOn) UIMain::EventSystemEnabled(true);
    // Shared with the callback, so the flag stays valid even if the routine is gone when the
    // callback runs.
    auto viewed = std::make_shared<bool>(false);
    PrivacyFlow::OnView([viewed] { *viewed = true; });
    while (!*viewed)
        co_await engine::NextFrame();
    UIMain::EventSystemEnabled(inputWasOn);
}
