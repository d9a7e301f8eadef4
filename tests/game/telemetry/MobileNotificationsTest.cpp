// The notification module: what a request becomes, failures, the opening notification, the permission.
#include "game/telemetry/NotificationsFixture.h"

namespace {

using Common::MobileNotifications;
using engine::DateTime;
using engine::TimeSpan;

// The current time is passed in, so fire times can be checked exactly without touching the clock.
TEST(MobileNotificationsRequest, FireTimeRepeatAndIntentData) {
    const DateTime now(2026, 5, 4, 12, 0, 0);
    const DateTime at(2026, 5, 6, 9, 0, 0);
    struct Case {
        const char* what;
        DateTime time;
        bool repeating;
        std::string customData;
        DateTime fire;
        std::optional<double> repeatSeconds;
        std::optional<std::string> intentData;
    };
    // MinValue stands for no time given, so the first row fires at now plus the delay of 90
    // seconds. A given time wins over the delay, yet the repeat interval still comes from the
    // delay: the last row fires at the given time and then repeats every 90 seconds. Empty custom
    // data becomes no intent data.
    const Case cases[] = {
        {"delay", DateTime::MinValue(), false, "DailyReward", now.AddSeconds(90), {}, "DailyReward"},
        {"time over delay", at, false, "", at, {}, std::nullopt},
        {"delay still repeats", at, true, "x", at, 90, "x"},
    };
    for (const Case& c : cases) {
        MobileNotifications::NotificationConfig request;
        request.title = "Pictogrid";
        request.body = "body";
        request.delay = TimeSpan::FromSeconds(90);
        request.time = c.time;
        request.repeating = c.repeating;
        request.customData = c.customData;
        auto n = MobileNotifications::BuildNotification(request, now);
        ASSERT_TRUE(n) << c.what;
        EXPECT_EQ(n->fireTime, c.fire) << c.what;
        EXPECT_EQ(n->repeatInterval.has_value(), c.repeatSeconds.has_value()) << c.what;
        // Presence was compared just above, but a failed EXPECT does not stop the test, so the
        // interval is read only if there is one.
        if (n->repeatInterval) {
            EXPECT_EQ(n->repeatInterval->TotalSeconds(), *c.repeatSeconds) << c.what;
        }
        EXPECT_EQ(n->intentData, c.intentData) << c.what;
    }
    // Neither time nor delay is set here, so there is no length to repeat by and no notification
    // is built.
    MobileNotifications::NotificationConfig endless;
    endless.repeating = true;
    EXPECT_FALSE(MobileNotifications::BuildNotification(endless, now)) << "a repeat of no length";
}

class MobileNotificationsTest : public NotificationsFixture {};

TEST_F(MobileNotificationsTest, SchedulesAnswersIdsAndReportsFailures) {
    MobileNotifications::NotificationConfig request;
    request.body = "come back";
    request.delay = TimeSpan::FromSeconds(60);
    request.android.channelId = "default";
    EXPECT_EQ(module->ScheduleNotification(request), "1");
    // The same request sent twice is scheduled twice under its own id each time; nothing is merged
    // or replaced.
    EXPECT_EQ(module->ScheduleNotification(request), "2");
    ASSERT_EQ(service->scheduled.size(), 2u);
    EXPECT_EQ(service->scheduled[0].channelId, "default");

    // A repeat with zero delay is turned down before it reaches the service: no id comes back, the
    // log gets a line, and the service still holds the two from before.
    request.repeating = true;
    request.delay = TimeSpan::Zero();
    EXPECT_FALSE(module->ScheduleNotification(request));
    EXPECT_TRUE(log.Contains("[MobileNotifications]"));
    EXPECT_EQ(service->scheduled.size(), 2u);

    // The listed service calls now throw, while the request itself is valid again. What follows
    // therefore checks the handling of service failures and not the refusal of a bad request.
    service->throwing = {"SendNotification", "RegisterChannel", "Cancel", "Intent"};
    request.repeating = false;
    request.delay = TimeSpan::FromSeconds(60);
    EXPECT_FALSE(module->ScheduleNotification(request));
    module->RegisterChannel("default", "Default Channel", "");
    EXPECT_TRUE(Reported("runtime_error")) << "to the crash reporter";
    module->ClearAllScheduledNotifications(); // swallowed
    std::optional<std::string> data;
    // When the launch intent can't be read, the answer is the same as for an app that was opened
    // without a notification.
    EXPECT_FALSE(module->WasNotificationClicked(data));
}

TEST_F(MobileNotificationsTest, WasNotificationClicked) {
    // The out parameter starts with a leftover value to show that the call clears it even when it
    // returns false.
    std::optional<std::string> data = "stale";
    EXPECT_FALSE(module->WasNotificationClicked(data));
    EXPECT_FALSE(data);
    // An empty string in the intent is handed on as no data. The return value alone tells whether
    // a notification was opened, so callers can't infer that from the data.
    service->launchIntent = platform::NotificationIntent{4, std::string()};
    int id = 0;
    EXPECT_TRUE(module->WasNotificationClicked(data, &id)) << "opened, without custom data";
    EXPECT_FALSE(data);
    EXPECT_EQ(id, 4);
    service->launchIntent = platform::NotificationIntent{5, std::string("DailyReward")};
    EXPECT_TRUE(module->WasNotificationClicked(data));
    EXPECT_EQ(data, "DailyReward");
}

TEST_F(MobileNotificationsTest, AuthorisationByPlatformLevel) {
    os->sdkLevel = 32;
    EXPECT_EQ(module->IsAuthorized(), true) << "no runtime permission below 33";
    os->sdkLevel = 33;
    EXPECT_EQ(module->IsAuthorized(), false);
    // This is what the system will reply when asked; the current state is held separately in
    // permissions, which is why the later grant is written there.
    os->answers[MobileNotifications::Permission] = platform::PermissionStatus::Denied;
    std::optional<bool> answer;
    // The callback writes to a local of this test, so the frames that finish the coroutine have to
    // run before the test ends.
    module->StartCoroutine(
        module->Authorize(true, true, true, false, [&](bool granted) { answer = granted; }));
    EXPECT_FALSE(answer) << "calls back a frame later";
    world->Frames(2);
    EXPECT_EQ(answer, false);
    EXPECT_EQ(os->requests.size(), 1u);
    os->permissions[MobileNotifications::Permission] = platform::PermissionStatus::Granted;
    EXPECT_EQ(module->IsAuthorized(), true);
    // With the permission held, the coroutine must not reach the system: the number of requests
    // stays at the 1 from the first call.
    module->StartCoroutine(module->Authorize(true, true, true, false));
    EXPECT_EQ(os->requests.size(), 1u) << "granted: not asked again";
}

TEST_F(MobileNotificationsTest, TheDebugPagesTestNotificationsAndClickCheck) {
    // What is left empty is filled in by the debug page: the title is built from the 60 seconds,
    // the channel is "default" and the data is "CUSTOM DATA". The 60 also becomes the repeat
    // interval.
    module->Debug_TriggerNotification(60, std::nullopt, {}, {}, {}, false, {}, true);
    ASSERT_EQ(service->scheduled.size(), 1u);
    const auto& sent = service->scheduled[0];
    EXPECT_EQ(sent.channelId, "default");
    EXPECT_EQ(sent.notification.title, "Scheduled to repeat every 60 seconds.");
    EXPECT_EQ(sent.notification.intentData, "CUSTOM DATA");
    ASSERT_TRUE(sent.notification.repeatInterval);
    EXPECT_EQ(sent.notification.repeatInterval->TotalSeconds(), 60);
    // A search that may match only at position 0 is a test for the beginning of the text, so the
    // rest of the description can change freely.
    EXPECT_EQ(module->info().rfind("[NotificationConfig title=\"Scheduled to repeat", 0), 0u)
        << module->info();

    module->Debug_CheckIfNotificationWasClicked();
    EXPECT_EQ(module->info(), "Notification was not clicked");
    // An intent without data still counts as a click, and the page prints the absent data as null.
    service->launchIntent = platform::NotificationIntent{1, std::nullopt};
    module->Debug_CheckIfNotificationWasClicked();
    EXPECT_EQ(module->info(), "Notification was clicked and data=null");

    // The permission state is refreshed on a return only while the page shows.
    module->Debug_CheckIsAuthorized();
    EXPECT_FALSE(module->isAuthorized());
    module->Debug_Authorize(false);
    // The flag is raised as soon as the request starts and drops once the answer has come in, two
    // frames later at most.
    EXPECT_TRUE(module->isAuthorizing());
    world->Frames(2);
    EXPECT_FALSE(module->isAuthorizing());
    EXPECT_EQ(module->isAuthorized(), true) << "the scripted system grants";
}

} // namespace
