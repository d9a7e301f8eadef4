/*
 * Keeps a saved count of today's completed rewarded videos and answers whether another may be
 * offered once the player is past the free days. Start loads the record, lets RefreshDay close a
 * day that has ended, then subscribes to the event that raises the count. Start, regained focus,
 * the limit check and a completed video all go through RefreshDay, and closing a day feeds the
 * statistics and starts the report coroutine. Those statistics also gate the watch-to-play offer.
 * The record must be loaded before the first refresh, so focus changes and limit checks skip the
 * refresh until `started` is set.
 */
#include "ads/VideoAdsThrottle.h"

#include "ads/AdWrapper.h"
#include "ads/RewardedVideoHelper.h"
#include "economy/Currency.h"
#include "economy/DailyReward.h"
#include "economy/Economy.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "telemetry/Analytics.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/InternalAnalytics.h"

#include "engine/core/Debug.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace {

// A dotted version's numbers; parts that aren't numbers count as 0.
std::vector<int> VersionParts(const std::string& text) {
    std::vector<int> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, '.')) {
        try {
            // stoi reads leading digits and ignores the rest, so "7b" gives 7; text without
            // leading digits throws and lands in the handler.
            parts.push_back(std::stoi(part));
        } catch (const std::exception&) {
            parts.push_back(0);
        }
    }
    return parts;
}

// Compares number by number, not as text: "4.10" against "4.7.5" becomes {4,10,0} and {4,7,5}, and
// 10 beats 7. An empty version has no parts, is padded to zeros and so counts as older than any
// version with a positive number.
bool AtLeast(const std::string& version, const std::string& least) {
    std::vector<int> a = VersionParts(version), b = VersionParts(least);
    // Vector comparison treats a shorter vector as smaller when it is a prefix, so without the
    // padding "4.7" would rank below "4.7.0".
    a.resize(std::max(a.size(), b.size()));
    b.resize(a.size());
    return a >= b;
}

// The steps must run from the highest bound to the lowest, because the first one reached wins.
// With the coin steps 1500 fails 10000, meets 1000 and gives "1000-9999"; a value under the last
// bound, negative ones included, gets `below`.
std::string Bucket(int value, const std::vector<std::pair<int, const char*>>& steps, const char* below) {
    for (const auto& [least, name] : steps)
        if (value >= least) return name;
    return below;
}

} // namespace

// ---- Start ----

void VideoAdsThrottle::Start() {
    Singleton::Start();
    if (GameSave* store = GameSave::Find()) {
        // Loading comes before RefreshDay below; otherwise the refresh would see an empty record,
        // stamp today on it and never report the saved day.
        store->InitGameSaveObject(gameSaveData, GameSaveKey);
        GameSaveObjectExtensions::Load(gameSaveData);
    } else {
        engine::Debug::LogError(
            "[VideoAdsThrottle] No save store; today's videos are counted for this run only");
    }
    started = true;
    RefreshDay();
    AdWrapper::OnDidShowRewardedVideoEvent.Subscribe(this, [this](bool c) { OnDidShowRewardedVideo(c); });
    // Without the remote key the default from the header stays in force.
    if (RemoteConfig::FirebaseContainsKey("rv_no_limit_days"))
        noLimitDays = static_cast<int>(RemoteConfig::FirebaseGetLong("rv_no_limit_days", noLimitDays));
    if (RemoteConfig::FirebaseContainsKey("rv_daily_limit"))
        dailyLimit = static_cast<int>(RemoteConfig::FirebaseGetLong("rv_daily_limit", dailyLimit));
    StartCoroutine(LimitedVideosCR());
}

void VideoAdsThrottle::OnDestroy() {
    // From here on a focus change or CanOfferVideo no longer refreshes or saves the day.
    started = false;
    Singleton::OnDestroy();
}

void VideoAdsThrottle::OnApplicationFocus(bool focused) {
    if (focused && started) RefreshDay();
}

engine::Routine VideoAdsThrottle::LimitedVideosCR() {
    co_await engine::NextFrame();
    // The free days include the last one: with 5, the event is first logged on day 6, and at most
    // once per Start.
    if (noLimitDays < DayCount())
        if (Common::FrbsAnalytics* analytics = Common::FrbsAnalytics::Instance())
            analytics->LogEvent("VideosAreLimited");
}

void VideoAdsThrottle::Save(bool flush) const {
    GameSaveObjectExtensions::Save(gameSaveData.get(), flush);
}

int VideoAdsThrottle::DayCount() const {
    InternalAnalytics* stats = InternalAnalytics::Find();
    // Without statistics the day is 0, which falls within the default free days, so CanOfferVideo
    // then sets no limit.
    return stats ? stats->GetDayCount() : 0;
}

// ---- The day ----

void VideoAdsThrottle::RefreshDay() {
    const engine::DateTime now = engine::DateTime::Now();
    GameSaveData& d = *gameSaveData;
    // Any difference closes the day, even a clock set back. The year is compared too, so that the
    // same day a year later is not taken for today; a record whose year is 0 never matches and is
    // closed at the first refresh.
    if (d.dayOfYear == now.DayOfYear() && d.year == now.Year()) return;
    if (d.dayOfYear != 0) {
        // Only recorded days enter the statistics, and days without a run add nothing. With total
        // 12 over 3 days, closing a day of 8 videos gives 20 over 4, an average of 5. This must
        // happen before dailyCount is reset.
        d.stats.total += d.dailyCount;
        d.stats.count += 1;
        // The count goes in by value: the coroutine outlives this call, and dailyCount is zeroed
        // just below.
        StartCoroutine(DailyReportCR(d.dailyCount));
    }
    d.dayOfYear = now.DayOfYear();
    d.year = now.Year();
    d.dailyCount = 0;
    Save(false);
    if (GameSave* store = GameSave::Find()) store->SavePrefs();
}

bool VideoAdsThrottle::CanOfferVideo() {
    if (started) RefreshDay();
    // With the defaults, day 5 is unlimited; on day 6 the twentieth video may still be offered at
    // a count of 19, and at 20 the answer is no.
    return DayCount() <= noLimitDays || gameSaveData->dailyCount < dailyLimit;
}

void VideoAdsThrottle::OnDidShowRewardedVideo(bool completed) {
    if (!completed) return;
    // Refreshing first makes a video that ends after midnight count for the new day instead of the
    // old one.
    RefreshDay();
    GameSaveData& d = *gameSaveData;
    d.dailyCount += 1;
    if (d.maxDailyCount < d.dailyCount) d.maxDailyCount = d.dailyCount;
    Save(false);
}

double VideoAdsThrottle::GetAverageVideosPerDay() const {
    const GameSaveData& d = *gameSaveData;
    // Once a past day is recorded, today is left out, as it is still unfinished; until then
    // today's count stands in. The cast keeps the fraction: 7 videos over 2 days give 3.5, not 3.
    if (d.stats.count > 0) return static_cast<double>(d.stats.total) / d.stats.count;
    return d.dailyCount;
}

void VideoAdsThrottle::Clear() {
    const engine::DateTime now = engine::DateTime::Now();
    // Stamping today keeps the next RefreshDay from closing a day and reporting it. The past-day
    // statistics, the maximum and the time of the next offer stay as they are.
    gameSaveData->dayOfYear = now.DayOfYear();
    gameSaveData->year = now.Year();
    gameSaveData->dailyCount = 0;
    Save(false);
}

// ---- Watch a video to play ----

void VideoAdsThrottle::RefreshWatchVideoToPlay() {
    // The old offer is dropped first, so every early return below means that no puzzle is offered.
    watchVideoToPlay.reset();
    if (gameSaveData->stats.count < 5) return;
    if (engine::DateTime::UtcNow() <= gameSaveData->watchVideoToPlay.whenNext) return;
    DailyReward* daily = DailyReward::Find();
    if (daily && daily->IsActive()) return;
    Progress* progress = Progress::Find();
    Map* map = Map::Find();
    Economy* economy = Economy::Find();
    Currency* currency = Currency::Find();
    if (!progress || !map || !economy || !currency) return;
    // The offer is for a player who is stuck: at least in chapter 5, with no unlocked puzzle left
    // and, as checked further down, too few tokens for the cheapest locked one.
    if (progress->GetCurrentChapter() < 5 || progress->GetNumUnlockedPuzzles() > 0) return;
    const int puzzle = map->GetCheapestTokenLockedPuzzleInCurrentChapter();
    if (puzzle == 0) return;
    if (currency->tokens() < economy->GetPuzzleTokenCost(puzzle) &&
        RewardedVideoHelper::CanShow(WatchVideoToPlayPlacement))
        watchVideoToPlay = puzzle;
}

void VideoAdsThrottle::DidWatchVideoToPlayPuzzle() {
    Map* map = Map::Find();
    // The offered puzzle is read here for its chapter, so the reset has to stay after this block.
    if (watchVideoToPlay && map)
        if (const MapAsset::Chapter* chapter = map->GetChapterWithPuzzleNumber(*watchVideoToPlay)) {
            Analytics::ClearParams();
            Analytics::AddParam("chapter", chapter->number);
            Analytics::LogEvent("DidWatchVideoToPlayPuzzle");
        }
    watchVideoToPlay.reset();
    // The hour's pause starts even if no offer was set or no chapter was found. It is kept in UTC,
    // so a change of time zone does not shift it.
    gameSaveData->watchVideoToPlay.whenNext = engine::DateTime::UtcNow().AddSeconds(3600);
    Save(true);
}

// ---- The daily report ----

std::string VideoAdsThrottle::CoinsBucket(int coins) {
    return Bucket(coins, {{10000, "10000+"}, {1000, "1000-9999"}, {100, "100-999"}}, "0-99");
}

std::string VideoAdsThrottle::TokensBucket(int tokens) {
    return Bucket(tokens, {{500, "500+"}, {250, "250-499"}, {100, "100-249"}, {50, "50-99"}, {10, "10-49"}},
                  "0-9");
}

std::string VideoAdsThrottle::DayCountBucket(int days) {
    return Bucket(
        days, {{500, "500+"}, {250, "250-499"}, {100, "100-249"}, {50, "50-99"}, {10, "10-49"}, {5, "5-9"}},
        "1-4");
}

engine::Routine VideoAdsThrottle::DailyReportCR(int count) {
    // A day can be closed before the analytics objects exist, so the report polls once a frame for
    // each of them.
    while (!Analytics::InstanceExists())
        co_await engine::NextFrame();
    co_await engine::NextFrame();
    while (!InternalAnalytics::InstanceExists())
        co_await engine::NextFrame();

    // The parameters are shared by all events, so each event clears them first. There is no
    // co_await from here to the end, which keeps other code on this thread from mixing in its own
    // parameters halfway.
    Analytics::ClearParams();
    Analytics::AddParam("hasNotSpent.dailyCount", count);
    Analytics::AddParam("zeroDailyCount", count == 0);
    Analytics::LogEvent(Analytics::EVENT::VideoAds);

    const std::string firstVersion = InternalAnalytics::Instance()->GetFirstLaunchVersion();
    const bool recent = AtLeast(firstVersion, "4.7.5");
    const int days = DayCount();
    // Halves go to the even neighbour.
    const int average = static_cast<int>(std::nearbyint(GetAverageVideosPerDay()));
    Progress* progress = Progress::Find();
    Currency* currency = Currency::Find();

    // A day without videos gets this second event, describing the player's state; progress and
    // currency may be absent, and then their parameters are left out.
    if (count == 0) {
        Analytics::ClearParams();
        if (progress) {
            Analytics::AddParam("chapter", progress->GetCurrentChapter());
            if (progress->GetCurrentChapter() == 1)
                Analytics::AddParam("puzzlesCompleted", progress->GetNumCompletedPuzzles());
        }
        Analytics::AddParam("averageVideosPerDay", average);
        if (currency) {
            Analytics::AddParam("coins", CoinsBucket(currency->coins()));
            Analytics::AddParam("tokens", TokensBucket(currency->tokens()));
        }
        Analytics::AddParam("dayCount", DayCountBucket(days));
        if (recent) Analytics::AddParam("maxDailyVideos", gameSaveData->maxDailyCount);
        if (progress && progress->IsSHOpen())
            Analytics::AddParam("shChapter", progress->GetCurrentChapterSH());
        Analytics::LogEvent("ZeroDailyVideoViews");
    }
    // Only these milestone days are reported, each under its own event name: day 10 logs
    // "DailyVideosDay10". The count is that of the day just closed.
    if (recent && (days == 5 || days == 10 || days == 20 || days == 40 || days == 80)) {
        Analytics::ClearParams();
        Analytics::AddParam("videosOnPreviousDay", count);
        Analytics::AddParam("averageVideosPerDay", average);
        Analytics::AddParam("maxDailyVideos", gameSaveData->maxDailyCount);
        Analytics::LogEvent("DailyVideosDay" + std::to_string(days));
    }
}
