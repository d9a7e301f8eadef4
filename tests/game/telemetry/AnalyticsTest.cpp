// The game's events: their prefix, the named events' fan-out to the analytics platform and the
// attribution service, and the user properties' buckets.
#include "telemetry/Analytics.h"
#include "online/FacebookConnect.h"
#include "telemetry/AF.h"
#include "telemetry/AnalyticsEventLogger.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"
#include "ui/UISettingsPopup.h"

#include "game/puzzle/ProgressWorld.h"
#include "game/support/TelemetryStandIns.h"

#include "foundation/device/App.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Params = std::map<std::string, std::string>;

class AnalyticsTest : public ::testing::Test {
protected:
    // The world is built first, then the components are added and started together. The
    // attribution wrapper drops events until its Init, so that call has to come before any test
    // logs something.
    void SetUp() override {
        Analytics::ClearLoggedEvents();
        w.Build();
        auto* object = engine::GameObject::Create("Analytics");
        object->AddComponent<AnalyticsEventLogger>();
        object->AddComponent<Analytics>();
        w.world->Add<Common::Frbs>("Frbs");
        w.world->Add<Common::FrbsAnalytics>("FrbsAnalytics");
        af = w.world->Add<Common::AF>("AF");
        w.Start();
        af->Init(false, false, true);
    }
    // The app facts are shared by the whole process; a test that posed as a store install would
    // otherwise change the prefix in later tests.
    void TearDown() override { App::Load(App::Facts{}); }

    std::vector<std::string> PlatformEvents() const { return telemetry.events->EventNames(); }
    // Keeps only sent events, so the calls made by Init are not mistaken for them.
    std::vector<std::string> Attributed() const {
        std::vector<std::string> names;
        for (const auto& call : telemetry.attribution->calls)
            if (call.call == "SendEvent") names.push_back(call.name);
        return names;
    }
    // Empties all three recorders. The set-up itself leaves entries in them, so tests that count
    // or index events call this first.
    void Clear() {
        telemetry.events->Clear();
        telemetry.attribution->calls.clear();
        telemetry.engineEvents->events.clear();
    }

    TelemetryStandIns telemetry;
    ProgressWorld w;
    Common::AF* af = nullptr;
};

} // namespace

TEST_F(AnalyticsTest, NamesArePrefixedByTheInstallAndReachTheEngineService) {
    for (bool store : {false, true}) {
        App::Load({"2.0.0", store});
        Clear();
        // Parameters are collected in static state until an event is logged, so leftovers would
        // show up in the exact comparison below.
        Analytics::ClearParams();
        Analytics::AddParam("completed", true);
        Analytics::LogEvent(Analytics::EVENT::VideoAds);
        ASSERT_EQ(telemetry.engineEvents->events.size(), 1u);
        EXPECT_EQ(telemetry.engineEvents->events[0].name, store ? "all.VideoAds" : "dev.VideoAds");
        EXPECT_EQ(telemetry.engineEvents->events[0].parameters, (Params{{"completed", "True"}}));
    }
}

TEST_F(AnalyticsTest, TheTutorialBeginsWithTwoPlayEvents) {
    Clear();
    Analytics::StartedTutorial();
    const auto& events = telemetry.engineEvents->events;
    ASSERT_EQ(events.size(), 2u);
    // The second play event repeats the chapter and adds the tutorial's step, so both begin
    // chapter 1. Neither goes to the analytics platform, which gets just its own tutorial event.
    EXPECT_EQ(events[0].parameters, (Params{{"chapter.begin", "1"}}));
    EXPECT_EQ(events[1].parameters, (Params{{"chapter.begin", "1"}, {"tutorial", "Begin"}}));
    EXPECT_EQ(PlatformEvents(), std::vector<std::string>{"tutorial_begin"});
}

TEST_F(AnalyticsTest, ChapterFanOut) {
    struct Case {
        int chapter;
        std::vector<std::string> attributed;
        bool beaten;
    };
    // Every chapter sends the general attribution event; of those tried here 1, 3 and 5 also send
    // a numbered one and 2 does not. The first chapter alone adds an event on the platform.
    const Case cases[] = {{1, {"FinishedChapter", "FinishedChapter1"}, true},
                          {2, {"FinishedChapter"}, false},
                          {3, {"FinishedChapter", "FinishedChapter3"}, false},
                          {5, {"FinishedChapter", "FinishedChapter5"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        Clear();
        Analytics::ChapterCompleted(c.chapter);
        EXPECT_EQ(Attributed(), c.attributed);
        auto platform = PlatformEvents();
        EXPECT_EQ(std::count(platform.begin(), platform.end(), "BeatenFirstChapter"), c.beaten ? 1 : 0);
        EXPECT_EQ(platform.back(), "level_up");
        // The level is the chapter that comes next: finishing 3 reports 4. The expected value is
        // built as a 64-bit integer because the parameter's type is compared along with its
        // number.
        EXPECT_EQ(telemetry.events->LastEvent("level_up")->parameters[0].value,
                  (platform::AnalyticsParameter{"level", std::int64_t{c.chapter + 1}}.value));
        const auto& engine = telemetry.engineEvents->events;
        // At least two, as only the first pair is fixed: the end of the finished chapter, then the
        // beginning of the next, such as 3 and 4.
        ASSERT_GE(engine.size(), 2u);
        EXPECT_EQ(engine[0].parameters, (Params{{"chapter.end", std::to_string(c.chapter)}}));
        EXPECT_EQ(engine[1].parameters, (Params{{"chapter.begin", std::to_string(c.chapter + 1)}}));
    }
}

TEST_F(AnalyticsTest, PuzzleCountEventsAtFiveAndTen) {
    // Each entry is the event's threshold times 100 plus the puzzle at which it fired. 505 is the
    // five-puzzle event at puzzle 5; firing again at 6 would add 506.
    std::vector<int> counted;
    for (int puzzle = 1; puzzle <= 10; ++puzzle) {
        // The progress is stored before the event is logged, because the count events depend on
        // it. The recorders are cleared in between, so only what PuzzleCompleted sends is looked
        // at.
        w.progress->SetCompletedPuzzle(puzzle);
        Clear();
        Analytics::PuzzleCompleted(1, puzzle);
        auto platform = PlatformEvents();
        if (std::count(platform.begin(), platform.end(), "Completed5Puzzles"))
            counted.push_back(5 * 100 + puzzle);
        if (std::count(platform.begin(), platform.end(), "Completed10Puzzles"))
            counted.push_back(10 * 100 + puzzle);
        EXPECT_EQ(platform.back(), "FinishedPuzzle");
        // Exactly one attribution call per puzzle: the count events at 5 and 10 stay on the
        // analytics platform.
        ASSERT_EQ(telemetry.attribution->calls.size(), 1u);
        EXPECT_EQ(telemetry.attribution->calls[0].values, (Params{{"puzzle", std::to_string(puzzle)}}));
    }
    EXPECT_EQ(counted, (std::vector<int>{505, 1010})) << "only at exactly 5 and 10 completed puzzles";
}

TEST(AnalyticsBuckets, DailyVideosAndChapters) {
    // The averages are rounded before the bucket is chosen, with halves going to the even number:
    // 4.5 becomes 4 and stays in "1-4", 5.5 becomes 6, and 19.5 becomes 20 and reaches "20+".
    // Cutting off the fraction or rounding halves up would fail one of these rows.
    const std::pair<double, const char*> videos[] = {{0, "0"},     {2.5, "1-4"},  {4.5, "1-4"}, {5.5, "5-9"},
                                                     {9.4, "5-9"}, {19, "10-19"}, {19.5, "20+"}};
    for (auto [average, bucket] : videos)
        EXPECT_EQ(Analytics::DailyVideosBucket(average), bucket) << average;
    // From 10 on the buckets are ten chapters wide, up to 49; 50 and above share the last one.
    const std::pair<int, const char*> chapters[] = {{1, "1"},      {2, "2-4"},    {5, "5-9"}, {19, "10-19"},
                                                    {20, "20-29"}, {49, "40-49"}, {50, "50+"}};
    for (auto [chapter, bucket] : chapters)
        EXPECT_EQ(Analytics::ChapterBucket(chapter), bucket) << chapter;
}

TEST_F(AnalyticsTest, UserPropertiesOnceThePlatformIsUp) {
    // Nothing is cleared or logged here: the properties were set while the fixture started the
    // world. Only the first one's place is fixed, the others may come in any order.
    std::vector<std::string> names;
    for (const auto& call : telemetry.events->Calls())
        if (call.call == "SetUserProperty") names.push_back(call.name);
    EXPECT_EQ(names.front(), "OpenedShardplay");
    for (const char* name : {"ClassicProgress", "MixUpProgress", "AverageDailyVideos", "GameLanguage",
                             "FinishedClassic", "FinishedMixUp"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// A sign-in attempt logs where it came from, then its outcome, each as its own "Facebook" event; a
// sign-out logs its action.
TEST_F(AnalyticsTest, SignInAttemptsAndSignOutLogTheirFacebookEvents) {
    struct Case {
        bool fromSettingsPopup;
        bool success;
        std::string origin, action;
    };
    // The origin follows from the active popup: with none it is "settings", with the settings
    // popup active it is "popup".
    const Case cases[] = {{false, true, "settings", "connect.success"},
                          {true, false, "popup", "connect.fail"}};
    auto* settings = w.world->Add<UISettingsPopup>("SettingsPopup");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        Clear();
        UIPopup::activePopup = c.fromSettingsPopup ? settings : nullptr;
        // Raising the event stands for a finished sign-in, so no real connection is needed.
        FacebookConnect::onConnectAttemptDone.Raise(c.success);
        const auto& events = telemetry.engineEvents->events;
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].name, "dev.Facebook");
        EXPECT_EQ(events[0].parameters, (Params{{"origin", c.origin}}));
        EXPECT_EQ(events[1].name, "dev.Facebook");
        EXPECT_EQ(events[1].parameters, (Params{{"action", c.action}}));
    }
    // The pointer is static and the popup belongs to this test's world, so it must not be left
    // pointing there.
    UIPopup::activePopup = nullptr;
    Clear();
    FacebookConnect::onDisconnectDone.Raise();
    const auto& events = telemetry.engineEvents->events;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "dev.Facebook");
    EXPECT_EQ(events[0].parameters, (Params{{"action", "disconnect"}}));
}
