#pragma once
// The game's ad facade, in its least form until the ad layer lands: no video is available unless the
// stand-in video is switched on, so by default every question answers no and a show is refused at once
// (false, and its callback is never told). A video that starts always ends: its dismissal is told exactly
// once, also when the facade goes away while it plays.
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>

class AdWrapper : public Singleton<AdWrapper> {
public:
    // Raised with true each time a rewarded video shown through the facade is dismissed.
    static inline engine::Event<bool> OnDidShowRewardedVideoEvent;
    static inline engine::Event<> OnRewardedVideoLoadedEvent;
    static inline engine::Event<> OnDidShowInterstitialEvent;

    bool isShowingRewardedVideo = false;
    // The stand-in video: when on, a show plays for `standInVideoSeconds` (unscaled) and is dismissed.
    bool standInVideoReady = false;
    float standInVideoSeconds = 3.0f;

    bool CanShowRewardedVideo(int videoId = 0) const;
    // False when no video can be shown; the callback is then never called.
    bool ShowRewardedVideo(int videoId, std::function<void(bool)> onDismissed);
    bool CanShowInterstitial() const { return false; }
    bool ShowInterstitial() { return false; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StandInVideoCR(float seconds);
    // Tells the waiting caller that the video was dismissed, once.
    void Dismiss();

    std::function<void(bool)> onDismissed_;
};
