/*
 * Runs the ad facade, its daily count and the banner rules inside a small game world, over a
 * scripted ad SDK. A test builds the progress managers, adds the adverts, starts the world and
 * advances frames; the SDK answers as scripted, and its record of calls shows what the client
 * asked for. The clock, the tutorial flag and the privacy state are static, so a test that changes
 * them puts them back. Stored records are written before the world is built, so that the managers
 * find them when they start.
 */
#include "game/puzzle/ProgressWorld.h"
#include "game/support/MapOfChapters.h"
#include "game/support/TelemetryStandIns.h"
#include "game/support/TestAdverts.h"

#include "game/LogCapture.h"

#include "ads/AdWrapper.h"
#include "ads/Ads.h"
#include "ads/Banners.h"
#include "ads/RewardedVideoHelper.h"
#include "ads/VideoAds.h"
#include "ads/VideoAdsThrottle.h"
#include "puzzle/Tutorial.h"
#include "telemetry/Analytics.h"
#include "telemetry/FenSave.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/InternalAnalytics.h"
#include "telemetry/PrivacyFlow.h"

#include "engine/io/Folders.h"

#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

using platform::ScriptedNativeAds;

// The progress managers, the ad client over the scriptable SDK, the facade and the daily count.
struct AdvertsWorld {
    // First member, so logging is captured before the world is built and until it is gone.
    LogCapture quiet;
    ProgressWorld w;
    // Built in the constructor's body, as it needs the player of a world already built.
    std::unique_ptr<TestAdverts> adverts;
    VideoAdsThrottle* throttle = nullptr;

    // Passing false leaves the wait for the client to the test, which can then add its own
    // components first.
    explicit AdvertsWorld(bool ready = true) {
        // A fixed noon keeps the day from turning during a test, and gives hour steps a known
        // result.
        engine::WallClock::SetLocalNow(engine::DateTime(2026, 3, 10, 12, 0, 0), engine::TimeSpan());
        w.Build();
        adverts = std::make_unique<TestAdverts>(w.world->player);
        throttle = w.world->Add<VideoAdsThrottle>("VideoAdsThrottle");
        w.Start();
        if (ready) {
            // An EXPECT, since a fatal assertion cannot be used in a constructor.
            EXPECT_TRUE(adverts->RunUntilReady([this] { w.world->Frames(1); }));
        }
    }
    ~AdvertsWorld() {
        adverts.reset();
        engine::WallClock::UseSystemClock();
    }
    AdWrapper* facade() { return adverts->facade; }
    // The first argument of the recorded calls, one entry per call; a call without arguments gives
    // an empty string, so the count still holds.
    std::vector<std::string> Ids(const char* call) {
        std::vector<std::string> ids;
        for (const auto& c : adverts->sdk->CallsNamed(call))
            ids.push_back(c.args.empty() ? "" : c.args[0]);
        return ids;
    }
};

TEST(AdvertsTest, TheClientStartsOnceWithTheSettingsKeyAndPreloadsBannerInterstitialVideoInOrder) {
    AdvertsWorld a;
    auto starts = a.adverts->sdk->CallsNamed("startMediation");
    ASSERT_EQ(starts.size(), 1u);
    bool keyPassed = false;
    for (const auto& arg : starts[0].args)
        keyPassed = keyPassed || arg == "test-key";
    EXPECT_TRUE(keyPassed) << "the SDK key comes from the settings";
    // Equality of the whole list checks the order and also that nothing is created or loaded
    // twice.
    EXPECT_EQ(a.Ids("createAd"), (std::vector<std::string>{"1B", "2I", "4R"}));
    EXPECT_EQ(a.Ids("loadAd"), (std::vector<std::string>{"1B", "2I", "4R"}));
    EXPECT_FALSE(a.quiet.Contains("test-key")) << "the key is never logged";
}

TEST(AdvertsTest, TheClientWaitsForThePrivacyStartFlowAndPersonalisesOnlyWithConsent) {
    using State = PrivacyFlow::TargetedAdsConsentState;
    const auto folder = std::filesystem::temp_directory_path() / "pictogrid-adverts-consent";
    const auto previous = engine::Folders::PersistentDataPath();
    struct Row {
        State state;
        bool consent;
    };
    // Consent counts as given in two of the five states: the player agreed, or the rules do not
    // apply.
    for (Row r : {Row{State::Unknown, false}, Row{State::NotApplicable, true},
                  Row{State::ApplicableButNotDetermined, false}, Row{State::ConsentGiven, true},
                  Row{State::ConsentDenied, false}}) {
        SCOPED_TRACE(PrivacyFlow::ToString(r.state));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Folders::SetPersistentDataPath(folder);
        // The statics may still hold the last row's answer; the config is loaded only after the
        // reset and with the empty folder in place.
        PrivacyFlow::ResetStatics();
        PrivacyFlow::LoadLocalConfig();
        {
            // This block ends the world before the statics are reset and the folder is emptied
            // under it.
            LogCapture quiet;
            ProgressWorld w;
            w.Build();
            w.world->Add<FenSave>("FenSave");
            PrivacyFlow* flow = w.world->Add<PrivacyFlow>("PrivacyFlow");
            TestAdverts adverts(w.world->player, false);
            w.Start(5);
            EXPECT_TRUE(adverts.sdk->CallsNamed("startMediation").empty())
                << "nothing before the start flow ends";

            // Written straight into the record, before the start flow runs, so the client starts
            // with this row's state.
            flow->Record()->consentState = r.state;
            PrivacyFlow::OnStart(); // the location is unknown: it ends at once
            w.world->Frames(3);
            ASSERT_EQ(adverts.sdk->CallsNamed("startMediation").size(), 1u);
            auto policies = adverts.sdk->CallsNamed("setGDPRDataProtection");
            ASSERT_FALSE(policies.empty());
            EXPECT_EQ(policies.back().args, std::vector<std::string>{r.consent ? "true" : "false"});

            // A later answer of the player reaches the client too.
            flow->SetConsentState(r.consent ? State::ConsentDenied : State::ConsentGiven);
            // Fetched again, as the earlier list is a copy; the answer was the opposite of the
            // row's, so the flag must have flipped.
            policies = adverts.sdk->CallsNamed("setGDPRDataProtection");
            EXPECT_EQ(policies.back().args, std::vector<std::string>{r.consent ? "false" : "true"});
        }
        PrivacyFlow::ResetStatics();
    }
    engine::Folders::SetPersistentDataPath(previous);
    std::filesystem::remove_all(folder);
}

TEST(AdvertsTest, AWatchedVideoPaysOnceAndCountsTheDayFirst) {
    struct Case {
        CurrencyType type;
        bool extra;
    };
    for (Case c : {Case{CurrencyType::Coins, false}, Case{CurrencyType::Coins, true},
                   Case{CurrencyType::Tokens, false}, Case{CurrencyType::Tokens, true}}) {
        SCOPED_TRACE(std::string(c.type == CurrencyType::Coins ? "coins" : "tokens") +
                     (c.extra ? " extra" : ""));
        AdvertsWorld a;
        Economy* e = a.w.economy;
        // Taken from the economy before the show, so the test holds whatever the configured
        // rewards are.
        const int amount = c.type == CurrencyType::Coins
                               ? (c.extra ? e->GetVideoExtraCoinReward() : e->GetVideoCoinReward())
                               : (c.extra ? e->GetVideoExtraTokenReward() : e->GetVideoTokenReward());
        auto balance = [&] {
            return c.type == CurrencyType::Coins ? a.w.currency->coins() : a.w.currency->tokens();
        };
        const int before = balance();
        std::vector<bool> told;
        int countedFirst = -1;
        VideoAds::ShowVideoForCurrencyReward(VideoAds::CurrencyPopup, c.type, c.extra, [&](bool ok) {
            // Read inside the callback, since a look after the frames could not tell which came
            // first.
            countedFirst = a.throttle->gameSaveData->dailyCount;
            told.push_back(ok);
        });
        EXPECT_TRUE(a.facade()->IsShowingRewardedVideo());
        a.w.world->Frames(3);
        EXPECT_EQ(told, std::vector<bool>{true});
        EXPECT_EQ(countedFirst, 1) << "the day's count is up before the caller hears the end";
        EXPECT_EQ(balance(), before + amount);
        EXPECT_FALSE(a.facade()->IsShowingRewardedVideo());
    }
}

// A refusal by the native call makes the show return false and leaves its callback uncalled; a
// failure reported later lets the show return true and then calls back once with false.
TEST(AdvertsTest, AFailedShowEndsOnceForItsCallerOnlyAndPaysNothing) {
    for (bool rewarded : {true, false})
        for (bool atOnce : {true, false}) {
            SCOPED_TRACE(std::string(rewarded ? "rewarded" : "interstitial") +
                         (atOnce ? ", native false" : ", show failed"));
            AdvertsWorld a;
            const char* id = rewarded ? TestAdverts::RewardedId : TestAdverts::InterstitialId;
            a.adverts->FailShows(id, atOnce);
            int didShow = 0;
            // Both events are static and the handlers refer to locals, so they are unsubscribed
            // before the locals go.
            auto t1 = AdWrapper::OnDidShowRewardedVideoEvent.Subscribe([&](bool) { ++didShow; });
            auto t2 = AdWrapper::OnDidShowInterstitialEvent.Subscribe([&] { ++didShow; });
            std::vector<bool> first;
            auto show = [&](std::function<void(bool)> cb) {
                return rewarded ? a.facade()->ShowRewardedVideo(0, std::move(cb))
                                : a.facade()->ShowInterstitial(0, std::move(cb));
            };
            const int coins = a.w.currency->coins();
            const bool started = show([&](bool ok) { first.push_back(ok); });
            EXPECT_EQ(started, !atOnce);
            a.w.world->Frames(3);
            EXPECT_EQ(first, atOnce ? std::vector<bool>{} : std::vector<bool>{false});
            EXPECT_FALSE(rewarded ? a.facade()->IsShowingRewardedVideo()
                                  : a.facade()->IsShowingInterstitial());
            EXPECT_EQ(didShow, 0);
            EXPECT_EQ(a.w.currency->coins(), coins);

            // The next show works, and its dismissal reaches only its own caller.
            a.adverts->sdk->SetShow(id, ScriptedNativeAds::Show{});
            // Waits for an advert to be ready again after the failure.
            ASSERT_TRUE(a.adverts->RunUntilReady([&] { a.w.world->Frames(1); }));
            std::vector<bool> second;
            EXPECT_TRUE(show([&](bool ok) { second.push_back(ok); }));
            a.w.world->Frames(3);
            EXPECT_EQ(second, std::vector<bool>{true});
            // The first caller's list has not grown, so its callback was not kept for the second
            // show.
            EXPECT_EQ(first, atOnce ? std::vector<bool>{} : std::vector<bool>{false});
            // Counts the second show alone: a failed one raises no event.
            EXPECT_EQ(didShow, 1);
            AdWrapper::OnDidShowRewardedVideoEvent.Unsubscribe(t1);
            AdWrapper::OnDidShowInterstitialEvent.Unsubscribe(t2);
        }
}

TEST(AdvertsTest, APlacementVideoReportsItsStartAndItsEnd) {
    AdvertsWorld a;
    // Without it the video would close by itself, and there would be no time in which to look at
    // it playing.
    a.adverts->CloseOnCommand();
    EXPECT_EQ(RewardedVideoHelper::CanShow("quickstart"), RewardedVideoHelper::CanShow("wotd"));
    std::vector<bool> started, completed;
    RewardedVideoHelper::Show(
        "quickstart", [&](bool s) { started.push_back(s); }, [&](bool c) { completed.push_back(c); });
    a.w.world->Frames(2);
    EXPECT_EQ(started, std::vector<bool>{true});
    EXPECT_TRUE(completed.empty()) << "still playing";
    EXPECT_FALSE(RewardedVideoHelper::CanShow("wotd")) << "one video at a time";
    a.adverts->Close();
    a.w.world->Frames(3);
    EXPECT_EQ(completed, std::vector<bool>{true});
}

TEST(AdvertsTest, TheBannerLoopHidesWithinAFrameAndKeepsAHideAskedDuringTheShowRequest) {
    AdvertsWorld a;
    auto count = [&](const char* call) { return a.adverts->sdk->CallsNamed(call).size(); };
    AdWrapper* facade = a.facade();
    a.w.world->Frames(3);
    ASSERT_TRUE(facade->IsShowingBanner());
    auto shows = a.adverts->sdk->CallsNamed("showBanner");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].args[0], TestAdverts::BannerId);
    EXPECT_EQ(shows[0].args[2], "1") << "top centre";

    facade->SupressBanners = true;
    a.w.world->Frames(1);
    EXPECT_FALSE(facade->IsShowingBanner());
    EXPECT_EQ(count("hideBanner"), 1u);
    facade->SetBannerSupressFunction([] { return false; });
    a.w.world->Frames(5);
    EXPECT_EQ(count("showBanner"), 1u) << "the manual flag holds whatever the function answers";

    // Shown again without a new load; this time the show is requested but not yet reported.
    ScriptedNativeAds::Show quiet;
    // The SDK takes the request but reports nothing, which keeps the banner between asked for and
    // shown.
    quiet.outcome = ScriptedNativeAds::ShowOutcome::Never;
    a.adverts->sdk->SetShow(TestAdverts::BannerId, quiet);
    facade->SupressBanners = false;
    a.w.world->Frames(2);
    EXPECT_EQ(count("showBanner"), 2u);
    // The hide is asked for while the show is still open; it has to be remembered, as there is no
    // banner yet to hide.
    facade->SupressBanners = true;
    a.w.world->Frames(1);
    EXPECT_EQ(count("hideBanner"), 1u) << "nothing to hide yet";
    platform::NativeAdsAdEvent shown;
    shown.kind = platform::NativeAdsAdEvent::Kind::Shown;
    shown.id = TestAdverts::BannerId;
    shown.network = "TestNetwork";
    a.adverts->sdk->Send(shown);
    a.w.world->Frames(2);
    EXPECT_EQ(count("hideBanner"), 2u) << "the late banner is hidden as it arrives";
}

TEST(AdvertsTest, BannersHoldBackWhileAdvertsMayNotShowOrAnotherAdvertIsUp) {
    // Not waiting yet, because Ads and Banners are to join the world before the client is ready.
    AdvertsWorld a(false);
    Ads* ads = a.w.world->Add<Ads>("Ads");
    Banners* banners = a.w.world->Add<Banners>("Banners");
    a.w.world->Frames(2);
    ASSERT_TRUE(a.adverts->RunUntilReady([&] { a.w.world->Frames(1); }));
    EXPECT_TRUE(banners->SupressFunc()) << "no puzzle done yet";
    a.w.progress->SetCompletedPuzzle(1);
    a.w.progress->SetCompletedPuzzle(2);
    EXPECT_FALSE(banners->SupressFunc());
    a.w.world->Frames(3);
    EXPECT_TRUE(a.facade()->IsShowingBanner());

    // on brings about one reason to hold back and off takes it away, so that the next row starts
    // with banners free again.
    struct Row {
        const char* name;
        std::function<void()> on, off;
    };
    // Keeps the video and the interstitial of their rows on screen until off closes them.
    a.adverts->CloseOnCommand();
    const Row rows[] = {
        {"switched off remotely", [&] { banners->config.doNotShow = true; },
         [&] { banners->config.doNotShow = false; }},
        {"tutorial", [] { Tutorial::isOn = true; }, [] { Tutorial::isOn = false; }},
        {"rewarded video", [&] { a.facade()->ShowRewardedVideo(0, {}); }, [&] { a.adverts->Close(); }},
        {"interstitial", [&] { a.facade()->ShowInterstitial(0, {}); },
         [&] { a.adverts->Close(TestAdverts::InterstitialId); }},
        {"adverts off for good", [&] { ads->DisableAdsPermanently(); }, [] {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.on();
        a.w.world->Frames(2);
        EXPECT_TRUE(banners->SupressFunc());
        EXPECT_FALSE(a.facade()->IsShowingBanner());
        r.off();
        // Waits until adverts can be shown again before the next row; after the permanent switch
        // there is nothing to wait for, so that row is excused and has to come last.
        ASSERT_TRUE(a.adverts->RunUntilReady([&] { a.w.world->Frames(1); }, 60) ||
                    std::string(r.name) == "adverts off for good");
    }
    EXPECT_TRUE(banners->SupressFunc()) << "adverts stay off";
}

TEST(AdvertsTest, TheDailyLimitFollowsTheWholeLocalDate) {
    AdvertsWorld a(false);
    VideoAdsThrottle* t = a.throttle;
    t->noLimitDays = -1; // the limit applies
    t->dailyLimit = 20;
    // 19 is below the limit of 20, so one more is allowed; at 20 the limit is reached.
    t->gameSaveData->dailyCount = 19;
    EXPECT_TRUE(t->CanOfferVideo());
    t->gameSaveData->dailyCount = 20;
    EXPECT_FALSE(t->CanOfferVideo());

    // After midnight yesterday's count no longer holds videos back, and becomes a past day.
    engine::WallClock::Advance(engine::TimeSpan::FromHours(13));
    // Noon plus 13 hours is 1 o'clock on 11 March; the question itself turns the day, moving the
    // 20 into the past days and starting again at 0.
    EXPECT_TRUE(t->CanOfferVideo());
    EXPECT_EQ(t->gameSaveData->dailyCount, 0);
    EXPECT_EQ(t->gameSaveData->stats.count, 1);
    EXPECT_EQ(t->gameSaveData->stats.total, 20);

    // The same day of the year, a year later, is another day.
    t->gameSaveData->dailyCount = 5;
    // From 11 March 2026 to 11 March 2027 the day of the year is the same, so the year has to be
    // compared as well.
    engine::WallClock::Advance(engine::TimeSpan::FromDays(365));
    t->RefreshDay();
    EXPECT_EQ(t->gameSaveData->stats.count, 2);
    // 20 and 5 videos over two past days; a whole-number division would give 12.
    EXPECT_DOUBLE_EQ(t->GetAverageVideosPerDay(), 12.5) << "a real division";
}

TEST(AdvertsTest, APuzzleIsOfferedForAVideoOnlyToAStuckRegularPlayerAtMostHourly) {
    LogCapture quiet;
    engine::WallClock::SetLocalNow(engine::DateTime(2026, 3, 10, 12, 0, 0), engine::TimeSpan());
    ProgressWorld w;
    // Stored before Build: chapter 5, one puzzle done and none open to play, which is a player who
    // is stuck.
    w.Stored("Progress.8", R"({"currentChapter":5,"completedPuzzles":[65],"unlockedPuzzles":[]})");
    w.Build(MapOfChapters(6));
    TestAdverts adverts(w.world->player);
    VideoAdsThrottle* t = w.world->Add<VideoAdsThrottle>("VideoAdsThrottle");
    w.Start();
    ASSERT_TRUE(adverts.RunUntilReady([&] { w.world->Frames(1); }));
    // Five past days are the fewest that make a regular player, as the first row shows with four.
    t->gameSaveData->stats.count = 5;
    const int cheapest = w.map->GetCheapestTokenLockedPuzzleInCurrentChapter();
    ASSERT_GT(cheapest, 0);
    const int cost = w.economy->GetPuzzleTokenCost(cheapest);
    ASSERT_GT(cost, 0);
    // A reference to the live data, so the rows can change the progress in place.
    auto& progress = *w.progress->gameSaveData;
    // The offer is worked out by the refresh and read by the question, so a change made by a row
    // shows after a refresh.
    auto offered = [&] {
        t->RefreshWatchVideoToPlay();
        return t->CanWatchVideoToPlayPuzzle(cheapest);
    };
    // One token short of the cheapest puzzle; having the full cost ends the offer.
    w.currency->tokens(cost - 1);
    EXPECT_TRUE(offered());

    struct Row {
        const char* name;
        std::function<void()> on, off;
    };
    // A row breaks one condition while the others hold, and then restores it, so a failure points
    // at that condition.
    const Row rows[] = {
        {"fewer than five past days", [&] { t->gameSaveData->stats.count = 4; },
         [&] { t->gameSaveData->stats.count = 5; }},
        {"chapter 4", [&] { progress.currentChapter = 4; }, [&] { progress.currentChapter = 5; }},
        {"an open puzzle to play", [&] { progress.unlockedPuzzles = {cheapest + 1}; },
         [&] { progress.unlockedPuzzles = {}; }},
        {"tokens enough", [&] { w.currency->tokens(cost); }, [&] { w.currency->tokens(cost - 1); }},
        {"no video", [&] { adverts.sdk->SetAnswer("isReady", TestAdverts::RewardedId, false); },
         [&] { adverts.sdk->SetAnswer("isReady", TestAdverts::RewardedId, true); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        r.on();
        EXPECT_FALSE(offered());
        r.off();
        EXPECT_TRUE(offered());
    }

    t->DidWatchVideoToPlayPuzzle();
    EXPECT_FALSE(t->CanWatchVideoToPlayPuzzle(cheapest)) << "used up at once";
    engine::WallClock::Advance(engine::TimeSpan::FromMinutes(59));
    EXPECT_FALSE(offered()) << "not again within the hour";
    // 61 minutes since the video in all, just over the hour.
    engine::WallClock::Advance(engine::TimeSpan::FromMinutes(2));
    EXPECT_TRUE(offered());
    engine::WallClock::UseSystemClock();
}

TEST(AdvertsTest, TheDailyReportBuckets) {
    struct Row {
        int value;
        const char *coins, *tokens, *days;
    };
    // Most values sit on or next to a lower bound, which belongs to its bucket: 99 coins are still
    // "0-99" and 100 are "100-999". The same value can fall differently by kind, as 10 is "0-99"
    // in coins but "10-49" in tokens. The day count has no bucket for zero, so 0 reads "1-4".
    for (Row r : {Row{0, "0-99", "0-9", "1-4"}, Row{5, "0-99", "0-9", "5-9"},
                  Row{10, "0-99", "10-49", "10-49"}, Row{99, "0-99", "50-99", "50-99"},
                  Row{100, "100-999", "100-249", "100-249"}, Row{250, "100-999", "250-499", "250-499"},
                  Row{1000, "1000-9999", "500+", "500+"}, Row{10000, "10000+", "500+", "500+"}}) {
        SCOPED_TRACE(r.value);
        EXPECT_EQ(VideoAdsThrottle::CoinsBucket(r.value), r.coins);
        EXPECT_EQ(VideoAdsThrottle::TokensBucket(r.value), r.tokens);
        EXPECT_EQ(VideoAdsThrottle::DayCountBucket(r.value), r.days);
    }
}

TEST(AdvertsTest, AdvertsWaitForTwoPuzzlesAndStayOffForGoodOnceSwitchedOff) {
    LogCapture quiet;
    // Outlives the first world, to carry its two records into the next one.
    std::string progress, record;
    {
        ProgressWorld w;
        w.Build();
        Ads* ads = w.world->Add<Ads>("Ads");
        w.Start();
        EXPECT_FALSE(ads->canShow());
        w.progress->SetCompletedPuzzle(1);
        EXPECT_FALSE(ads->canShow());
        w.progress->SetCompletedPuzzle(2);
        EXPECT_TRUE(ads->canShow());
        Tutorial::isOn = true;
        EXPECT_FALSE(ads->canShow()) << "never during the tutorial";
        Tutorial::isOn = false;
        ads->DisableAdsPermanently();
        w.world->Frames(1);
        EXPECT_FALSE(ads->canShow());
        progress = w.Stored("Progress.8");
        record = w.Stored("Ads");
    }
    ProgressWorld next;
    next.Stored("Progress.8", progress);
    next.Stored("Ads", record);
    next.Build();
    Ads* again = next.world->Add<Ads>("Ads");
    next.Start();
    // The two completed puzzles came along with the progress, so the stored switch-off is what
    // holds adverts back here.
    EXPECT_FALSE(again->canShow()) << "still off after a restart";
}

// A network that never fills: the video is asked for at once, again 10 s after the failure, then 20 s
// after the next one.
TEST(AdvertsTest, AFailedLoadIsRetriedAfterTenThenTwentySeconds) {
    LogCapture quiet;
    ProgressWorld w;
    w.Build();
    TestAdverts adverts(w.world->player);
    ScriptedNativeAds::Load never;
    never.outcome = ScriptedNativeAds::LoadOutcome::Failed;
    // Set before Start, so that the first load already fails.
    adverts.sdk->SetLoad(TestAdverts::RewardedId, never);
    w.Start();
    // The frames in which the rewarded video was asked for; the banner and the interstitial load
    // through the same call and are left out.
    const auto loads = [&] {
        std::vector<std::int64_t> frames;
        for (const auto& c : adverts.sdk->CallsNamed("loadAd"))
            if (!c.args.empty() && c.args[0] == TestAdverts::RewardedId) frames.push_back(c.frame);
        return frames;
    };
    for (int i = 0; i < 600 && loads().empty(); ++i)
        w.world->Frames(1);
    ASSERT_EQ(loads().size(), 1u) << "the first load";
    // 2400 frames, 40 s at 60 a second: tries at 0, 10 and 30 s fall inside, and the next at 70 s
    // does not.
    w.world->Frames(static_cast<int>(40 * 60));
    const std::vector<std::int64_t> frames = loads();
    ASSERT_EQ(frames.size(), 3u) << "the next try would be 40 s after the third";
    const double step = w.world->step;
    // The tolerance leaves room for the few frames between a failure and the next try.
    EXPECT_NEAR((frames[1] - frames[0]) * step, 10.0, 0.1);
    EXPECT_NEAR((frames[2] - frames[0]) * step, 30.0, 0.1);
    EXPECT_FALSE(adverts.facade->CanShowRewardedVideo());
}

// The day after: the previous day's count reported once the analytics managers are up, with the
// zero-view details and the milestone days as the first-launch version allows.
TEST(AdvertsTest, TheDailyReportOfThePreviousDay) {
    LogCapture quiet;
    TelemetryStandIns telemetry;
    // 10 March is day 69 of 2026, so the stored day 68 below is yesterday.
    engine::WallClock::SetLocalNow(engine::DateTime(2026, 3, 10, 12, 0, 0), engine::TimeSpan());
    // videos is yesterday's count and days the player's day number; limited says whether
    // "VideosAreLimited" is expected.
    struct Row {
        const char* name;
        int videos, days;
        const char* firstVersion;
        bool shOpen;
        std::vector<std::string> events;
        std::map<std::string, std::string> zeroViews; // of "ZeroDailyVideoViews", when sent
        bool limited;
    };
    const Row rows[] = {
        {"no videos, day 5, recent player",
         0,
         5,
         "4.8.0",
         false,
         {"dev.VideoAds", "dev.ZeroDailyVideoViews", "dev.DailyVideosDay5"},
         {{"chapter", "1"},
          {"puzzlesCompleted", "2"},
          {"averageVideosPerDay", "2"},
          {"coins", "100-999"},
          {"tokens", "10-49"},
          {"dayCount", "5-9"},
          {"maxDailyVideos", "7"}},
         false},
        {"three videos, day 6", 3, 6, "4.8.0", false, {"dev.VideoAds"}, {}, true},
        {"no videos, day 10, early player with split-word puzzles",
         0,
         10,
         "4.7.0",
         true,
         {"dev.VideoAds", "dev.ZeroDailyVideoViews"},
         {{"chapter", "1"},
          {"puzzlesCompleted", "2"},
          {"averageVideosPerDay", "2"},
          {"coins", "100-999"},
          {"tokens", "10-49"},
          {"dayCount", "10-49"},
          {"shChapter", "1"}},
         true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        telemetry.events->Clear();
        ProgressWorld w;
        w.Stored("Progress.8",
                 std::string(R"({"currentChapter":1,"completedPuzzles":[1,2],"shardplay":{"open":)") +
                     (r.shOpen ? "true" : "false") + "}}");
        w.Stored("Currency.5", R"({"coins":500,"tokens":20})");
        // Yesterday, after 2 past days of 6 videos in all.
        w.Stored("VideoAdsThrottle.1", R"({"dayOfYear":68,"year":2026,"dailyCount":)" +
                                           std::to_string(r.videos) +
                                           R"(,"maxDailyCount":7,"stats":{"total":6,"count":2}})");
        // The day turns before the average is taken: 6 videos over 2 days plus yesterday's 0 make
        // 6 over 3, the "2" in the rows.
        w.Build();
        w.world->Add<Common::Frbs>("Frbs");
        w.world->Add<Common::FrbsAnalytics>("FrbsAnalytics");
        auto* stats = w.world->Add<InternalAnalytics>("InternalAnalytics");
        w.world->Add<Analytics>("Analytics");
        Analytics::ClearLoggedEvents();
        auto* throttle = w.world->Add<VideoAdsThrottle>("VideoAdsThrottle");
        // Day 5 is still without a limit; days 6 and 10 are past it, hence the limited column.
        throttle->noLimitDays = 5;
        w.world->Frames(1);
        // The first frame gives the manager its data; both values have to be in place before the
        // report goes out in the next frames.
        stats->gameSaveData()->dayCount = r.days;
        stats->gameSaveData()->firstLaunchVersion = r.firstVersion;
        w.world->Frames(4);
        std::vector<std::string> names;
        const Analytics::LoggedEvent* zero = nullptr;
        for (const auto& e : Analytics::LoggedEvents()) {
            if (e.name == "dev.VideoAds") {
                EXPECT_EQ(e.parameters, (std::map<std::string, std::string>{
                                            {"hasNotSpent.dailyCount", std::to_string(r.videos)},
                                            {"zeroDailyCount", r.videos == 0 ? "True" : "False"}}));
            }
            if (e.name == "dev.ZeroDailyVideoViews") zero = &e;
            // Other events may be logged as well; only names with "Video" in them are compared.
            if (e.name.find("Video") != std::string::npos) names.push_back(e.name);
        }
        EXPECT_EQ(names, r.events);
        // Null for the row with three videos, which sends no zero-view event.
        if (zero) {
            EXPECT_EQ(zero->parameters, r.zeroViews);
        }
        const auto platform = telemetry.events->EventNames();
        EXPECT_EQ(std::count(platform.begin(), platform.end(), "VideosAreLimited"), r.limited ? 1 : 0);
        EXPECT_EQ(throttle->gameSaveData->stats.count, 3);
        EXPECT_EQ(throttle->gameSaveData->stats.total, 6 + r.videos);
    }
    engine::WallClock::UseSystemClock();
}

} // namespace
