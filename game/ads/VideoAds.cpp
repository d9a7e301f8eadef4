#include "ads/VideoAds.h"

#include "ads/AdWrapper.h"
#include "economy/Economy.h"
#include "foundation/Music.h"

void VideoAds::ShowVideoForCurrencyReward(int videoId, CurrencyType type, bool extra,
                                          std::function<void(bool)> callback) {
    bool started = AdWrapper::InstanceExists() &&
                   AdWrapper::Instance()->ShowRewardedVideo(videoId, [type, extra, callback](bool ok) {
                       if (ok && Economy::InstanceExists()) {
                           Economy* economy = Economy::Instance();
                           if (type == CurrencyType::Coins)
                               extra ? economy->GiveVideoExtraCoinReward() : economy->GiveVideoCoinReward();
                           else
                               extra ? economy->GiveVideoExtraTokenReward() : economy->GiveVideoTokenReward();
                       }
                       if (Music::InstanceExists()) Music::Instance()->Unmute();
                       if (callback) callback(ok);
                   });
    if (started) {
        if (Music::InstanceExists()) Music::Instance()->Mute();
        return;
    }
    if (callback) callback(false);
}
