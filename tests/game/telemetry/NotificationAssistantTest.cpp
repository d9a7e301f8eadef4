// The notification assistant: providers asked in order, and single notifications scheduled through
// the module with the skip rule.
#include "game/telemetry/NotificationsFixture.h"

namespace {

using Info = NotificationAssistant::ScheduleInfo;
using engine::DateTime;

class NotificationAssistantTest : public NotificationsFixture {};

// The middle provider returns no list at all, which must neither end the round nor add an entry.
TEST_F(NotificationAssistantTest, AsksProvidersInOrder) {
    const DateTime now = DateTime::Now();
    NotificationAssistant::AddScheduleDelegate([now] {
        return std::optional<std::vector<Info>>{{{"a", now.AddHours(1), "A"}, {"b", now, "B"}}};
    });
    NotificationAssistant::AddScheduleDelegate([] { return std::optional<std::vector<Info>>{}; });
    NotificationAssistant::AddScheduleDelegate([now] {
        return std::optional<std::vector<Info>>{{{"c", now.AddDays(1), "C"}}};
    });
    std::vector<std::string> seen;
    NotificationAssistant::ForEachScheduleInfo(
        [&](const DateTime&, const std::string&, const std::string& data) { seen.push_back(data); });
    // "B" is due right now and would be skipped when scheduled, but it is listed all the same: the
    // listing keeps provider order and list order and does not filter.
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C"})) << "every entry: the scheduler skips";
}

TEST_F(NotificationAssistantTest, SchedulesOnlyWhatIsASecondAheadWithAMessage) {
    const DateTime now = DateTime::Now();
    struct Case {
        double ahead;
        std::string message;
        bool sent;
    };
    // The limit of one second is inclusive: 1.0 is sent and 0.5 is not. An empty message is
    // skipped even when the time is right. The exact limit can be tested only because the fixture
    // fixes the clock.
    const Case cases[] = {
        {0.5, "soon", false}, {1.0, "", false}, {1.0, "at one second", true}, {-5, "past", false}};
    for (const Case& c : cases) {
        service->scheduled.clear();
        // The result is empty for sent and skipped notifications alike, so the service's list,
        // emptied for each case, is what tells them apart.
        EXPECT_FALSE(NotificationAssistant::ScheduleNotification(now.AddSeconds(c.ahead), "Pictogrid",
                                                                 c.message, "default", "Data"))
            << "the id is not passed back";
        ASSERT_EQ(service->scheduled.size(), c.sent ? 1u : 0u) << c.ahead << " " << c.message;
    }
    // This overload takes seconds from now instead of a moment: 90.0 fires at now plus 90 seconds.
    NotificationAssistant::ScheduleNotification(90.0, "Pictogrid", "later", "default", "Later");
    const auto& sent = service->scheduled.back();
    EXPECT_EQ(sent.channelId, "default");
    EXPECT_EQ(sent.notification.title, "Pictogrid");
    EXPECT_EQ(sent.notification.fireTime, now.AddSeconds(90));
    EXPECT_EQ(sent.notification.intentData, "Later");

    // A copy goes to the displayed list, so that the cancel has something to remove from both.
    // sent refers into the scheduled list and must not be read after it is emptied.
    service->displayed.push_back(sent);
    NotificationAssistant::CancelAllScheduled();
    EXPECT_TRUE(service->scheduled.empty());
    EXPECT_TRUE(service->displayed.empty());
}

} // namespace
