#pragma once
// The daily limit of rewarded videos and the watch-a-video-to-play offer. Counts the videos watched per
// local day (the whole date, year included) with statistics over past days, reports each finished day
// to analytics, and offers at most once an hour a locked puzzle of the current chapter for a video.
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>

class VideoAdsThrottle : public Singleton<VideoAdsThrottle> {
public:
    static constexpr const char* GameSaveKey = "VideoAdsThrottle.1";
    static constexpr const char* WatchVideoToPlayPlacement = "watchvideotoplay";

    class GameSaveData : public GameSaveObject {
    public:
        struct Stats {
            int total = 0; // videos on all recorded past days
            int count = 0; // recorded past days
            template <class V> void Fields(V& v) {
                v("total", total);
                v("count", count);
            }
        };
        struct WatchVideoToPlay {
            engine::DateTime whenNext = engine::DateTime::MinValue(); // UTC
            template <class V> void Fields(V& v) { v("whenNext", whenNext); }
        };
        int dayOfYear = 0; // 0 before the first day was recorded
        int dailyCount = 0;
        int maxDailyCount = 0;
        Stats stats;
        WatchVideoToPlay watchVideoToPlay;
        int year = 0; // the year of dayOfYear; 0 in records of older versions
        template <class V> void Fields(V& v) {
            v("dayOfYear", dayOfYear);
            v("dailyCount", dailyCount);
            v("maxDailyCount", maxDailyCount);
            v("stats", stats);
            v("watchVideoToPlay", watchVideoToPlay);
            v("year", year);
        }
    };

    int noLimitDays = 5; // remote "rv_no_limit_days"
    int dailyLimit = 20; // remote "rv_daily_limit"
    // The puzzle offered for a video instead of tokens; in memory only.
    std::optional<int> watchVideoToPlay;
    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();

    // Runs the day refresh first, so yesterday's count never holds back today's videos.
    bool CanOfferVideo();
    void RefreshWatchVideoToPlay();
    bool CanWatchVideoToPlayPuzzle(int puzzleNumber) const {
        return watchVideoToPlay && *watchVideoToPlay == puzzleNumber;
    }
    void DidWatchVideoToPlayPuzzle();
    double GetAverageVideosPerDay() const;
    int GetMaxDailyVideos() const { return gameSaveData->maxDailyCount; }
    void Clear();
    // A new local date closes the recorded day.
    void RefreshDay();

    // The report's buckets (tests).
    static std::string CoinsBucket(int coins);
    static std::string TokensBucket(int tokens);
    static std::string DayCountBucket(int days);

    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine LimitedVideosCR();
    engine::Routine DailyReportCR(int count);
    void OnDidShowRewardedVideo(bool completed);
    void Save(bool flush) const;
    int DayCount() const;

    bool started = false;
};
