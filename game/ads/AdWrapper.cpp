#include "ads/AdWrapper.h"

bool AdWrapper::CanShowRewardedVideo(int /*videoId*/) const {
    // no ad controller yet: nothing is ever ready
    return false;
}

bool AdWrapper::ShowRewardedVideo(int videoId, std::function<void(bool)> /*onDismissed*/) {
    if (!CanShowRewardedVideo(videoId)) return false;
    return false;
}
