// The game's reminders: which are scheduled when, the permission steps and how an opening is reported.
#include "telemetry/LocalNotifications.h"

#include "game/telemetry/NotificationsFixture.h"

#include "scenes/Popups.h"
#include "scenes/SceneBuilding.h"

#include "economy/Sale.h"
#include "foundation/device/App.h"
#include "foundation/text/StringTable.h"
#include "telemetry/Analytics.h"
#include "telemetry/AnalyticsEventLogger.h"
#include "telemetry/InternalAnalytics.h"
#include "ui/PopupAssistant.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIPopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

using engine::DateTime;
using Reminder = LocalNotifications::Reminder;
using State = LocalNotifications::State;

// Baseline for the cases below. With these values the list comes down to a single reminder, so
// whatever a test finds beyond it comes from the fields that test changed.
State Quiet() {
    State s;
    // Equal to the threshold, which is already enough to leave out the token reminder; a case has
    // to lower it to get one.
    s.tokens = 10;
    s.freeTokenThreshold = 10;
    s.freeTokenWait = 180;
    s.splitWordChapter = 74; // no come-back rows unless a case asks for them
    // Must stay within chapterCount, because a current chapter past the last one empties the list
    // altogether.
    s.currentChapter = 2;
    s.chapterCount = 50;
    return s;
}

// Returns the first reminder with this customData, or null when there is none. The pointer leads
// into the caller's vector, so the list has to be kept in a variable and left unchanged while the
// result is in use.
const Reminder* Find(const std::vector<Reminder>& list, const std::string& data) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Reminder& r) { return r.customData == data; });
    return it == list.end() ? nullptr : &*it;
}

// The token reminder is due when the count reaches the threshold, not when the next token arrives.
// With 7 of 10 tokens three are missing: the first comes after 100 s and the other two take 180 s
// each, which makes 460 s. The support text depends on whether one or several messages are unread.
TEST(LocalNotificationsReminders, TokensAndSupport) {
    const DateTime now(2026, 5, 4, 12, 0, 0);
    struct Case {
        int tokens, secondsToNext, unread;
        // No value means that the reminder must be absent, which differs from one that is due at
        // once.
        std::optional<double> tokenSeconds;
        std::string supportText; // empty: none
    };
    const Case cases[] = {
        {7, 100, 0, 460, ""},                                      // 100 + 2 x 180
        {9, 2, 1, 3, "local_notification_support_1"},              // at least 3 s
        {10, 50, 5, std::nullopt, "local_notification_support_2"}, // at the threshold: none
        {12, 50, 0, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        State s = Quiet();
        s.tokens = c.tokens;
        s.secondsToNextToken = c.secondsToNext;
        s.unreadSupportMessages = c.unread;
        auto list = LocalNotifications::BuildReminders({}, s, now);
        const Reminder* tokens = Find(list, "TokensReplenished");
        // Compares presence with expectation first, so inside the branch below tokenSeconds is
        // known to hold a value.
        ASSERT_EQ(tokens != nullptr, c.tokenSeconds.has_value()) << c.tokens;
        if (tokens) {
            EXPECT_EQ(tokens->textId, "local_notification_tokens");
            EXPECT_EQ(tokens->when, now.AddSeconds(*c.tokenSeconds)) << c.tokens;
        }
        const Reminder* support = Find(list, "SupportMessage");
        ASSERT_EQ(support != nullptr, !c.supportText.empty()) << c.unread;
        if (support) {
            EXPECT_EQ(support->textId, c.supportText);
            // The delay is a fixed 30 s, however many messages are unread.
            EXPECT_EQ(support->when, now.AddSeconds(30));
        }
    }
}

// Pins the order of the list as well as its contents, since the index checks further down rely on
// it: entry 2 is the 7-day reward and entry 11 the 140-day one.
TEST(LocalNotificationsReminders, AFreshPlayersSetInOrder) {
    const DateTime now(2026, 5, 4, 12, 0, 0);
    State s = Quiet();
    s.splitWordChapter = 1;
    s.comeBackCoinReward = 25;
    auto list = LocalNotifications::BuildReminders({}, s, now);
    std::vector<std::string> data;
    for (const auto& r : list)
        data.push_back(r.customData);
    EXPECT_EQ(data,
              (std::vector<std::string>{"ComeBack2d", "ComeBack3d", "ComeBackReward7d", "ComeBackReward14d",
                                        "ComeBackReward21d", "ComeBackReward28d", "ComeBackReward42d",
                                        "ComeBackReward56d", "ComeBackReward70d", "ComeBackReward84d",
                                        "ComeBackReward112d", "ComeBackReward140d", "DailyReward"}));
    EXPECT_EQ(list[0].when, now.AddDays(2));
    EXPECT_EQ(list[2].textId, "local_notification_2");
    // The coin reward travels as the argument to the text, so the 25 set above must come through
    // unchanged.
    EXPECT_EQ(list[2].argument, 25);
    EXPECT_EQ(list[11].when, now.AddDays(140));
    // The list is not sorted by time: the daily reward is due first, after one day, yet stands
    // last, behind the row for day 140.
    EXPECT_EQ(list.back().when, now.AddDays(1));

    s.splitWordChapter = 74;
    list = LocalNotifications::BuildReminders({}, s, now);
    ASSERT_EQ(list.size(), 1u) << "the split-word mode finished: no come-back rows";
    // One more than chapterCount, which removes even the daily reward that was left a moment ago.
    s.currentChapter = 51;
    EXPECT_TRUE(LocalNotifications::BuildReminders({}, s, now).empty()) << "past the last chapter";
}

// Waiting stickers add seven rows of their own. After them comes at most one of four reminders,
// UnlockedPuzzle, WOTD1, WOTD2 or DailyReward, and the cases below show which of them wins.
TEST(LocalNotificationsReminders, StickersAndTheOneOfTheLastFour) {
    const DateTime evening(2026, 5, 4, 21, 30, 0);
    State s = Quiet();
    s.stickerGroupsWaiting = 1;
    auto list = LocalNotifications::BuildReminders({}, s, evening);
    // Seven sticker rows and the one reminder that Quiet gives by itself.
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0].customData, "Stickers1h");
    EXPECT_EQ(list[6].customData, "Stickers24w");
    // 24 weeks of 604,800 s each.
    EXPECT_EQ(list[6].when, evening.AddSeconds(14'515'200));

    struct Case {
        DateTime now;
        bool opened;
        int day;
        bool complete;
        std::string data; // empty: none of them
        DateTime when;
    };
    // An opened puzzle wins over day 4, which would otherwise give WOTD1. At 21:30 the next
    // evening slot is 22:00 the same day, but at 22:10 no slot is left and the list stays empty.
    // Day 2 gives WOTD2 only when complete, and day 1 falls back to the daily reward even then.
    // The 20:30 times lie 23 hours after 21:30, while the daily reward keeps the full 24.
    const Case cases[] = {
        {evening, true, 4, false, "UnlockedPuzzle", DateTime(2026, 5, 5, 20, 30, 0)},
        {evening, false, 4, false, "WOTD1", DateTime(2026, 5, 4, 22, 0, 0)},
        {DateTime(2026, 5, 4, 22, 10, 0), false, 4, false, "", {}},
        {evening, false, 2, false, "DailyReward", evening.AddDays(1)},
        {evening, false, 2, true, "WOTD2", DateTime(2026, 5, 5, 20, 30, 0)},
        {evening, false, 1, true, "DailyReward", evening.AddDays(1)},
    };
    for (const Case& c : cases) {
        // A new baseline for each case, without the waiting stickers of the state above, so that
        // exactly one reminder can be expected.
        State t = Quiet();
        t.puzzleOpenedReminder = c.opened;
        t.wotdDay = c.day;
        t.wotdComplete = c.complete;
        // Today's and tomorrow's rewards differ so that a mix-up would show: WOTD1 has to carry 3
        // and WOTD2 has to carry 4.
        t.wotdRewardToday = 3;
        t.wotdRewardTomorrow = 4;
        auto one = LocalNotifications::BuildReminders({}, t, c.now);
        if (c.data.empty()) {
            EXPECT_TRUE(one.empty()) << "the daily reward is not offered instead";
            continue;
        }
        ASSERT_EQ(one.size(), 1u) << c.data;
        EXPECT_EQ(one[0].customData, c.data);
        EXPECT_EQ(one[0].when, c.when) << c.data;
        if (c.data == "WOTD1") {
            EXPECT_EQ(one[0].argument, 3);
        }
        if (c.data == "WOTD2") {
            EXPECT_EQ(one[0].argument, 4);
        }
    }
}

// The next-day time is normally an hour earlier on the clock, so 14:00 gives 13:00 and 02:00 gives
// 01:00, but 01:30 keeps its time. The evening time is the next full hour from 20:00 to 22:00 that
// lies strictly after now: one second past 20:00 already moves on to 21:00, and 22:00 sharp has no
// slot left.
TEST(LocalNotificationsReminders, NextDayAndEveningTimes) {
    EXPECT_EQ(LocalNotifications::NextDayTime(DateTime(2026, 5, 4, 1, 30, 0)),
              DateTime(2026, 5, 5, 1, 30, 0));
    EXPECT_EQ(LocalNotifications::NextDayTime(DateTime(2026, 5, 4, 14, 0, 0)),
              DateTime(2026, 5, 5, 13, 0, 0));
    EXPECT_EQ(LocalNotifications::NextDayTime(DateTime(2026, 5, 4, 2, 0, 0)), DateTime(2026, 5, 5, 1, 0, 0));
    EXPECT_EQ(LocalNotifications::EveningTime(DateTime(2026, 5, 4, 9, 0, 0)), DateTime(2026, 5, 4, 20, 0, 0));
    EXPECT_EQ(LocalNotifications::EveningTime(DateTime(2026, 5, 4, 20, 0, 1)),
              DateTime(2026, 5, 4, 21, 0, 0));
    EXPECT_FALSE(LocalNotifications::EveningTime(DateTime(2026, 5, 4, 22, 0, 0))) << "not after now";
}

// Three things decide the step: the version the player first installed, how often the explainer
// was shown and whether the system was already asked. A fourth showing still leaves room for one
// more, a fifth does not, and an earlier request skips the explainer whatever the count.
TEST(LocalNotificationsPermission, Steps) {
    using Step = LocalNotifications::PermissionStep;
    struct Case {
        std::string firstVersion;
        int popupCount;
        bool called;
        Step step;
    };
    const Case cases[] = {
        {"1.2", 0, false, Step::Register}, // players from before the explainer never see it
        {"1.3", 0, false, Step::Popup},    {"1.10", 4, false, Step::Popup},
        {"1.3", 5, false, Step::Register}, // shown five times: asked directly
        {"2.0", 1, true, Step::Register},  // asked once: asked again each launch
    };
    for (const Case& c : cases) {
        LocalNotifications::GameSaveData save;
        save.popupCount = c.popupCount;
        save.hasCalledRegister = c.called;
        EXPECT_EQ(LocalNotifications::DecidePermissionStep(c.firstVersion, save), c.step)
            << c.firstVersion << " " << c.popupCount;
    }
    // Parts are compared as numbers; compared as text, 1.10 would sort before 1.9 and such players
    // would count as older than they are.
    EXPECT_TRUE(LocalNotifications::VersionLess("1.9", "1.10"));
    // A missing last part does not make a version lower, so a first version of 1.3.0 and one of
    // 1.3 are treated alike.
    EXPECT_FALSE(LocalNotifications::VersionLess("1.3", "1.3.0"));
}

// Surrounding white space is dropped before the data is judged, and blank data counts as none.
// Text in braces is reported as JSON without passing its content on, while an opening brace alone
// leaves it plain text that is passed on trimmed.
TEST(LocalNotificationsClicks, Classification) {
    struct Case {
        std::optional<std::string> data;
        std::string name;
        std::optional<std::string> parameter;
    };
    const Case cases[] = {
        {std::nullopt, "NotificationNoData", std::nullopt}, {"  ", "NotificationNoData", std::nullopt},
        {" {\"a\":1} ", "NotificationJSON", std::nullopt},  {"{half", "Notification", "{half"},
        {" DailyReward\n", "Notification", "DailyReward"},
    };
    for (const Case& c : cases) {
        auto event = LocalNotifications::ClassifyClick(c.data);
        EXPECT_EQ(event.name, c.name) << c.data.value_or("(none)");
        EXPECT_EQ(event.data, c.parameter) << c.data.value_or("(none)");
    }
}

} // namespace

// ---- In a scene: the opening reported once, also when the platform starts late ----

namespace {

// Runs the manager in a world and reads its reports from two sides: the game's own event log and
// the calls that reached the analytics platform. An opening has to show up in both.
class LocalNotificationsScene : public NotificationsFixture {
protected:
    // Run this after the launch intent and any stored save are in place, because the manager acts
    // on them in its first frames. The event log is static and outlives a world, so it is cleared
    // first to keep earlier events out of the counts.
    void AddManagers() {
        Analytics::ClearLoggedEvents();
        auto* analytics = engine::GameObject::Create("Analytics");
        analytics->AddComponent<AnalyticsEventLogger>();
        analytics->AddComponent<Analytics>();
        manager = world->Add<LocalNotifications>("LocalNotifications");
    }
    // Matches any part of the name, so ".Notification" also finds names that go on, such as those
    // with ".Notifications". The copies returned stay valid when the log is cleared.
    std::vector<Analytics::LoggedEvent> GameEvents(const std::string& name) const {
        std::vector<Analytics::LoggedEvent> found;
        for (const auto& e : Analytics::LoggedEvents())
            if (e.name.find(name) != std::string::npos) found.push_back(e);
        return found;
    }
    // Only names that begin with the word count here, unlike the search in GameEvents.
    std::vector<std::string> PlatformEvents() const {
        std::vector<std::string> names;
        for (const auto& n : telemetry.events->EventNames())
            if (n.rfind("Notification", 0) == 0) names.push_back(n);
        return names;
    }
    // Belongs to the current world; after the world is replaced it must be set again through
    // AddManagers before use.
    LocalNotifications* manager = nullptr;
};

TEST_F(LocalNotificationsScene, AnOpeningIsReportedOncePerNotification) {
    service->launchIntent = platform::NotificationIntent{3, std::string("DailyReward")};
    AddManagers();
    world->Frames(3);
    ASSERT_EQ(GameEvents(".Notification").size(), 1u);
    EXPECT_EQ(GameEvents(".Notification")[0].parameters,
              (std::map<std::string, std::string>{{"Data", "DailyReward"}, {"Startup", "True"}}));
    const auto& calls = telemetry.events->Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().name, "Notification");
    // Coming back to the game makes the manager look at the intent again, and it is still the same
    // one. Two rounds show that the repeat is recognised each time and adds no event to either
    // log.
    for (int i = 0; i < 2; ++i) {
        world->player.ApplicationFocus(false);
        world->player.ApplicationFocus(true);
        world->Frames(2);
    }
    EXPECT_EQ(GameEvents(".Notification").size(), 1u) << "the launch intent keeps answering";
    EXPECT_EQ(PlatformEvents(), std::vector<std::string>{"Notification"});
    // The focus changes must not register a second channel either.
    EXPECT_EQ(service->channels.size(), 1u);
    EXPECT_EQ(service->channels[0].id, "default");
    EXPECT_TRUE(manager->gameSaveData()->hasCalledRegister) << "a first version below 1.3 asks at once";
}

TEST_F(LocalNotificationsScene, ALateAnalyticsPlatformStillGetsTheColdStart) {
    // The fixture's world is taken down before the platform app is reset, then rebuilt by hand so
    // that the manager starts while the platform is not yet initialised.
    world.reset();
    Common::Frbs::App::Reset();
    world = std::make_unique<World>();
    AddPlatform();
    save = world->Add<GameSave>("GameSave");
    module = world->Add<Common::MobileNotifications>("MobileNotifications");
    service->launchIntent = platform::NotificationIntent{9, std::nullopt};
    AddManagers();
    world->Frames(5);
    // The game's own log stays empty too, so the opening is held back as a whole and not just its
    // platform half.
    EXPECT_TRUE(GameEvents("Notification").empty()) << "waits for the platform";
    Common::Frbs::App::Initialise();
    // Lets the initialisation finish before the next frames, in which the manager can send what it
    // held back.
    telemetry.Settle();
    world->Frames(3);
    EXPECT_EQ(PlatformEvents(), std::vector<std::string>{"NotificationNoData"});
    EXPECT_EQ(GameEvents("NotificationNoData").size(), 1u);
}

// The sale's reminder is an hour before its end, and only while that hour is still ahead.
TEST_F(LocalNotificationsScene, TheSaleRemindsAnHourBeforeItsEnd) {
    // The reminder's message is looked up in the table, so it has to be loaded before the schedule
    // is collected.
    world->Add<StringTable>("StringTable")->Init("english");
    auto* sale = world->Add<Sale>("Sale");
    world->Frames(1);
    const DateTime now = DateTime::Now();
    struct Case {
        std::optional<double> endsInMinutes; // none: no sale
        bool reminded;
    };
    // With 120 minutes left the reminder falls 60 minutes from now, with 61 just one minute from
    // now, and with 59 it would lie a minute in the past, so none is given.
    for (Case c : {Case{std::nullopt, false}, Case{120, true}, Case{61, true}, Case{59, false}}) {
        if (c.endsInMinutes)
            sale->gameSaveData->endTime = now.AddMinutes(*c.endsInMinutes);
        else
            sale->End();
        std::vector<std::tuple<DateTime, std::string, std::string>> asked;
        NotificationAssistant::ForEachScheduleInfo(
            [&](const DateTime& when, const std::string& message, const std::string& data) {
                asked.emplace_back(when, message, data);
            });
        SCOPED_TRACE(c.endsInMinutes.value_or(-1));
        ASSERT_EQ(asked.size(), c.reminded ? 1u : 0u);
        if (c.reminded) {
            // The expected time can be compared exactly although the clock has moved on since now
            // was read, because the reminder is counted back from the stored end time.
            EXPECT_EQ(asked[0],
                      std::make_tuple(now.AddMinutes(*c.endsInMinutes - 60),
                                      *StringTable::Get("sale_ending_soon"), std::string("SaleEnding")));
        }
    }
}

} // namespace

// ---- In a scene: the explainer, until accepted and at most five times ----

namespace {

// Plays several launches in one test. The world is replaced between them, but the save and the
// fake system's list of requests carry over, so later launches see what earlier ones did.
class LocalNotificationsExplainer : public LocalNotificationsScene {
protected:
    void SetUp() override {
        LocalNotificationsScene::SetUp();
        App::Load({"1.3.0", false}); // a player the explainer is for
    }
    // A launch with the message popup in the scene; the world is fresh but for the first.
    void Launch(bool fresh) {
        if (fresh) {
            // The mobile notifications module goes with the old world and has to be added again.
            Relaunch();
            module = world->Add<Common::MobileNotifications>("MobileNotifications");
        }
        world->Add<StringTable>("StringTable")->Init("english");
        world->Add<InternalAnalytics>("InternalAnalytics");
        engine::GameObject* canvas = scenes::MakeCanvas("Canvas", 0);
        popup = BuildPopups(canvas)->basicPopup.Get();
        ASSERT_NE(popup, nullptr);
        // The record of the last popup is static; without clearing it, a popup from an earlier
        // launch would pass for one shown in this launch.
        PopupAssistant::ClearLastBasicPopup();
        // Comes last, since the manager needs the text table and the popup to be in the scene when
        // it shows the explainer.
        AddManagers();
        world->Frames(30);
    }
    // Has an effect only before Launch, where the manager reads its save.
    void Stored(const std::string& json) { store->SetString("GameSave.LocalNotifications", json); }
    // Presses a button of the explainer, which must be the active popup. A failed ASSERT leaves
    // only this helper and the test itself goes on.
    void Answer(int button) {
        ASSERT_EQ(UIPopup::activePopup.Get(), popup);
        popup->OnButtonClick(button);
    }
    // The plural with its leading dot picks out the explainer's answers and leaves out the events
    // for opened notifications.
    std::vector<std::map<std::string, std::string>> Answers() const {
        std::vector<std::map<std::string, std::string>> found;
        for (const auto& e : GameEvents(".Notifications"))
            found.push_back(e.parameters);
        return found;
    }
    UIBasicPopup* popup = nullptr;
};

// Starts from four stored showings, so the popup seen here is the fifth. Declining it raises the
// count to 5, the limit, and the next launch goes straight to the system's request.
TEST_F(LocalNotificationsExplainer, DeclinedTheFifthTimeThenTheSystemIsAskedDirectly) {
    Stored(R"({"notifications":[],"chapter":2,"popupCount":4,"hasCalledRegister":false})");
    Launch(false);
    ASSERT_TRUE(PopupAssistant::LastBasicPopup());
    const auto& shown = *PopupAssistant::LastBasicPopup();
    EXPECT_EQ(shown.message, "<size=60>" + *StringTable::Get("notification_popup_title") + "</size>\n\n" +
                                 *StringTable::Get("notification_popup_msg1"));
    EXPECT_EQ((std::tuple{shown.xButton, shown.buttonCount, shown.heightFactor, shown.fontSize}),
              (std::tuple{false, 2, std::optional<float>(1.6f), std::optional<int>(40)}));
    Answer(UIBasicPopup::CANCEL);
    // Longer than an accepted popup needs to reach the request, so the empty list below means that
    // declining asks for nothing, not that the request is still to come.
    world->Frames(60);
    EXPECT_EQ(manager->gameSaveData()->popupCount, 5);
    EXPECT_FALSE(manager->gameSaveData()->hasCalledRegister);
    EXPECT_TRUE(os->requests.empty());
    // The parameter name carries the number of the showing, here the fifth.
    EXPECT_EQ(Answers(), (std::vector<std::map<std::string, std::string>>{{{"popup5.accept", "False"}}}));

    Launch(true);
    EXPECT_FALSE(PopupAssistant::LastBasicPopup()) << "five showings are enough";
    EXPECT_EQ(os->requests, std::vector<std::string>{Common::MobileNotifications::Permission});
    EXPECT_TRUE(manager->gameSaveData()->hasCalledRegister);
}

// Without a stored save this is the first showing, hence popup1 in the report.
TEST_F(LocalNotificationsExplainer, AcceptedTheSystemIsAskedHalfASecondLater) {
    os->answers[Common::MobileNotifications::Permission] = platform::PermissionStatus::Denied;
    Launch(false);
    Answer(UIBasicPopup::OK);
    // The answer comes once the popup has faded out (0.2 s); the request half a second after that.
    world->Frames(36);
    // At sixty frames a second the fade and the wait, 0.7 s together, end at frame 42. Frame 36 is
    // after the answer but before the request, and twelve frames more are past both.
    EXPECT_TRUE(os->requests.empty());
    EXPECT_EQ(Answers(), (std::vector<std::map<std::string, std::string>>{{{"popup1.accept", "True"}}}));
    world->Frames(12);
    EXPECT_EQ(os->requests, std::vector<std::string>{Common::MobileNotifications::Permission});
    EXPECT_EQ(manager->gameSaveData()->popupCount, 1);
    EXPECT_TRUE(manager->gameSaveData()->hasCalledRegister);

    Launch(true);
    EXPECT_FALSE(PopupAssistant::LastBasicPopup()) << "accepted: not shown again";
    // The list still holds the first launch's request, so two entries mean one request per launch.
    EXPECT_EQ(os->requests.size(), 2u) << "denied: asked again at each launch";
}

} // namespace
