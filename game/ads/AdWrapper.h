#pragma once
// The game's ad facade, in its least form until the ad layer lands: no video is ever available, so every
// question answers no and a show is refused at once (false, and its callback is never told).
#include "foundation/Singleton.h"

#include "engine/core/Event.h"

#include <functional>

class AdWrapper : public Singleton<AdWrapper> {
public:
    // Raised with true each time a rewarded video shown through the facade is dismissed.
    static inline engine::Event<bool> OnDidShowRewardedVideoEvent;
    static inline engine::Event<> OnRewardedVideoLoadedEvent;
    static inline engine::Event<> OnDidShowInterstitialEvent;

    bool isShowingRewardedVideo = false;

    bool CanShowRewardedVideo(int videoId = 0) const;
    // False when no video can be shown; the callback is then never called.
    bool ShowRewardedVideo(int videoId, std::function<void(bool)> onDismissed);
    bool CanShowInterstitial() const { return false; }
    bool ShowInterstitial() { return false; }
};
