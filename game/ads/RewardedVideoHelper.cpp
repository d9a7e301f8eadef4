/*
 * Passes rewarded-video requests by placement name to the ad facade, the show only through the
 * privacy step, and reports back through two optional callbacks.
 */
#include "ads/RewardedVideoHelper.h"

#include "ads/AdWrapper.h"
#include "telemetry/PrivacyFlow.h"

#include "engine/core/Debug.h"

namespace {

// The placement's code for the facade, which ignores it.
int Code(const std::string& placement) {
    // The mask keeps the low 31 bits, so the int is never negative.
    return static_cast<int>(std::hash<std::string>{}(placement)&0x7fffffff);
}

} // namespace

bool RewardedVideoHelper::CanShow(const std::string& placement) {
    return AdWrapper::InstanceExists() && AdWrapper::Instance()->CanShowRewardedVideo(Code(placement));
}

void RewardedVideoHelper::Show(const std::string& placement, std::function<void(bool)> started,
                               std::function<void(bool)> completed) {
    PrivacyFlow::OnView([placement, started, completed] {
        bool didStart = false;
        if (AdWrapper::InstanceExists())
            didStart = AdWrapper::Instance()->ShowRewardedVideo(Code(placement), [completed](bool watched) {
                // The override is read when the video ends, so setting it during a video still
                // counts.
                if (completed) completed(alwaysReward || watched);
            });
        if (!didStart) engine::Debug::Log("[RewardedVideoHelper] No video available for " + placement);
        if (started) started(didStart);
    });
}
