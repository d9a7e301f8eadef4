#pragma once
// The daily limit of rewarded videos and the watch-a-video-to-play offer. With no video ever available
// no puzzle is offered for a video.
#include "foundation/Singleton.h"

class VideoAdsThrottle : public Singleton<VideoAdsThrottle> {
public:
    int noLimitDays = 5;
    int dailyLimit = 20;
    int watchedToday = 0;
    int dayCount = 1;
    // The puzzle offered for a video instead of tokens, 0 for none.
    int watchVideoToPlayPuzzle = 0;

    bool CanOfferVideo() const { return dayCount <= noLimitDays || watchedToday < dailyLimit; }
    void RefreshWatchVideoToPlay() { watchVideoToPlayPuzzle = 0; }
    bool CanWatchVideoToPlayPuzzle(int puzzleNumber) const {
        return watchVideoToPlayPuzzle != 0 && watchVideoToPlayPuzzle == puzzleNumber;
    }
    void DidWatchVideoToPlayPuzzle() { watchVideoToPlayPuzzle = 0; }
    // Rewarded videos watched a day, on average; none are counted yet.
    double GetAverageVideosPerDay() const { return 0.0; }
};
