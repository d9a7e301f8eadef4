#include "online/HSX.h"

#include "game/support/World.h"

#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

namespace {

TEST(HSXTest, CategoriesAreBoundedOldestFirst) {
    engine::WallClock::SetLocalNow(engine::DateTime(2026, 3, 5, 14, 7, 9), engine::TimeSpan());
    World world;
    HSX* desk = world.Add<HSX>("HSX");
    for (int i = 1; i <= 101; ++i)
        desk->LogEvent("Progress events", "entry " + std::to_string(i), 100);
    const auto& entries = desk->eventsDic.at("Progress events");
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front(), "05/03/2026 14:07:09 entry 2");
    EXPECT_EQ(entries.back(), "05/03/2026 14:07:09 entry 101");
    EXPECT_TRUE(desk->saveToPrefs);

    // A later, smaller maximum cuts the stored list down on that call.
    desk->LogEvent("Progress events", "last", 10);
    EXPECT_EQ(desk->eventsDic.at("Progress events").size(), 10u);
    EXPECT_EQ(desk->eventsDic.at("Progress events").front(), "05/03/2026 14:07:09 entry 93");
    engine::WallClock::UseSystemClock();
}

} // namespace
