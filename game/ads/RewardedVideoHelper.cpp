#include "ads/RewardedVideoHelper.h"

#include "ads/AdWrapper.h"

#include "engine/core/Debug.h"

bool RewardedVideoHelper::CanShow(const std::string& /*placement*/) {
    return AdWrapper::InstanceExists() && AdWrapper::Instance()->CanShowRewardedVideo(0);
}

void RewardedVideoHelper::Show(const std::string& placement, std::function<void(bool)> started,
                               std::function<void(bool)> completed) {
    bool didStart = false;
    if (AdWrapper::InstanceExists())
        didStart = AdWrapper::Instance()->ShowRewardedVideo(0, [completed](bool ok) {
            if (completed) completed(ok);
        });
    if (!didStart) engine::Debug::Log("[RewardedVideoHelper] No video available for " + placement);
    if (started) started(didStart);
}
