// The start-up hooks: each feature's slot runs once at boot in its stage; empty slots do nothing.
#include "foundation/StartupHooks.h"
#include "foundation/device/App.h"

#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StartupHooksTest, FilledHooksRunInTheirStage) {
    std::vector<std::string> order;
    StartupHooks::Set(StartupHooks::Hook::AppFacts, [&] { order.push_back("facts"); });
    StartupHooks::Set(StartupHooks::Hook::AndroidBackButton, [&] { order.push_back("back button"); });
    EXPECT_FALSE(StartupHooks::IsSet(StartupHooks::Hook::PrivacyFlow));
    StartupHooks::Set(StartupHooks::Hook::AnalyticsPlatform, {});
    {
        engine::Player player;
        StartupHooks::Install(player);
        // Filled after Install: still counts, the slot is read when the hook runs.
        StartupHooks::Set(StartupHooks::Hook::CrashReporting, [&] { order.push_back("crash reporting"); });
        engine::SceneManager::Register("HooksScene", [&](engine::Scene&) { order.push_back("scene"); });
        ASSERT_TRUE(player.Boot("HooksScene"));
    }
    StartupHooks::Reset();
    EXPECT_EQ(order, (std::vector<std::string>{"facts", "crash reporting", "scene", "back button"}));
    EXPECT_TRUE(StartupHooks::IsSet(StartupHooks::Hook::AppFacts)) << "the game's own facts hook is back";
    EXPECT_TRUE(StartupHooks::IsSet(StartupHooks::Hook::CrashReporting)) << "and the crash reporter's";
    EXPECT_TRUE(StartupHooks::IsSet(StartupHooks::Hook::AnalyticsPlatform)) << "and the analytics platform's";
    EXPECT_TRUE(StartupHooks::IsSet(StartupHooks::Hook::AndroidBackButton)) << "and the back key's";
}
