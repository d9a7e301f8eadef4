#include "telemetry/NotificationAssistant.h"

#include <gtest/gtest.h>

namespace {

using Info = NotificationAssistant::ScheduleInfo;

TEST(NotificationAssistantTest, AsksProvidersInOrderAndKeepsEntriesAheadWithAMessage) {
    NotificationAssistant::Reset();
    engine::DateTime now(2026, 5, 4, 21, 0, 0);
    NotificationAssistant::AddScheduleDelegate([now] {
        return std::optional<std::vector<Info>>{{{"later", now.AddHours(1), "A"},
                                                 {"now", now, "B"},
                                                 {"", now.AddHours(2), "C"},
                                                 {"earlier", now.AddHours(-1), "D"}}};
    });
    NotificationAssistant::AddScheduleDelegate([] { return std::optional<std::vector<Info>>{}; });
    NotificationAssistant::AddScheduleDelegate([now] {
        return std::optional<std::vector<Info>>{{{"second", now.AddDays(1), "E"}}};
    });
    const auto& scheduled = NotificationAssistant::ScheduleAll(now);
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].customData, "A");
    EXPECT_EQ(scheduled[1].customData, "E");
    NotificationAssistant::Reset();
}

} // namespace
