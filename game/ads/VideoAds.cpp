/*
 * Wraps a rewarded video in input, privacy, music and payout handling. Input is opened for the
 * privacy step and put back before the video starts. The end handler then pays through Pay, tells
 * the callback and brings the music back, in that order. A video that does not start goes straight
 * to the callback with false.
 */
#include "ads/VideoAds.h"

#include "ads/AdWrapper.h"
#include "economy/Economy.h"
#include "foundation/audio/Music.h"
#include "telemetry/PrivacyFlow.h"
#include "ui/UIMain.h"

namespace {

void Pay(CurrencyType type, bool extra) {
    if (!Economy::InstanceExists()) return;
    Economy* economy = Economy::Instance();
    // Whatever is not Coins is paid as tokens.
    if (type == CurrencyType::Coins)
        extra ? economy->GiveVideoExtraCoinReward() : economy->GiveVideoCoinReward();
    else
        extra ? economy->GiveVideoExtraTokenReward() : economy->GiveVideoTokenReward();
}

} // namespace

bool VideoAds::CanShowVideo(int videoId) {
    return AdWrapper::InstanceExists() && AdWrapper::Instance()->CanShowRewardedVideo(videoId);
}

void VideoAds::ShowVideoForCurrencyReward(int videoId, CurrencyType type, bool extra,
                                          std::function<void(bool)> callback) {
    const bool inputWasOn = UIMain::IsEventSystemEnabled();
    // The privacy popup must be tappable.
    if (!inputWasOn) UIMain::EventSystemEnabled(true);
    PrivacyFlow::OnView([videoId, type, extra, callback, inputWasOn] {
        // Uses the state remembered on entry, so a caller that had switched input off finds it off
        // again.
        UIMain::EventSystemEnabled(inputWasOn);
        auto onEnd = [type, extra, callback](bool watched) {
            // Only a watched video pays; the music comes back on every end.
            if (watched) Pay(type, extra);
            if (callback) callback(watched);
            if (Music::InstanceExists()) Music::Instance()->Unmute();
        };
        // Without an AdWrapper this is false and the handler is never handed over, which leaves
        // the answer to the last line.
        const bool started =
            AdWrapper::InstanceExists() && AdWrapper::Instance()->ShowRewardedVideo(videoId, onEnd);
        if (started) {
            // Still showing: a video that ended at once has unmuted already.
            if (Music::InstanceExists() && AdWrapper::Instance()->IsShowingRewardedVideo())
                Music::Instance()->Mute();
            return;
        }
        if (callback) callback(false);
    });
}
