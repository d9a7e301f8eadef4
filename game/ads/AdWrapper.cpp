#include "ads/AdWrapper.h"

#include <utility>

bool AdWrapper::CanShowRewardedVideo(int /*videoId*/) const {
    // no ad controller yet: only the stand-in video is ever ready
    return standInVideoReady && !isShowingRewardedVideo;
}

bool AdWrapper::ShowRewardedVideo(int videoId, std::function<void(bool)> onDismissed) {
    if (!CanShowRewardedVideo(videoId)) return false;
    isShowingRewardedVideo = true;
    onDismissed_ = std::move(onDismissed);
    StartCoroutine(StandInVideoCR(standInVideoSeconds));
    return true;
}

engine::Routine AdWrapper::StandInVideoCR(float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    Dismiss();
}

void AdWrapper::Dismiss() {
    if (!isShowingRewardedVideo) return;
    isShowingRewardedVideo = false;
    std::function<void(bool)> told = std::move(onDismissed_);
    onDismissed_ = {};
    OnDidShowRewardedVideoEvent.Raise(true);
    if (told) told(true);
}

// A video never outlives the facade without its end being told: the caller's input and music come back.
void AdWrapper::OnDisable() {
    Dismiss();
    Singleton::OnDisable();
}

void AdWrapper::OnDestroy() {
    Dismiss();
    Singleton::OnDestroy();
}
