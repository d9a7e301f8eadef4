#pragma once
// A headless player on which the game's start-up hooks ran over an empty first scene: the main thread
// is recorded and the dispatcher's runtime sits on "Singletons".
#include "adclient/core/MainThreadDispatcher.h"
#include "adclient/core/MainThreadDispatcherRuntime.h"
#include "adclient/core/SingletonSceneObject.h"
#include "foundation/StartupHooks.h"

#include "game/LogCapture.h"

#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class CoreLibraryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        player = std::make_unique<engine::Player>();
        engine::SceneManager::Register("CoreLibraryTest", [](engine::Scene&) {});
        StartupHooks::Install(*player);
        ASSERT_TRUE(player->Boot("CoreLibraryTest"));
        runtime = MainThreadDispatcherRuntime::Instance();
        ASSERT_NE(runtime, nullptr);
    }
    void TearDown() override { player.reset(); }

    void Frames(int n) { player->RunFrames(n); }
    // Frames until the condition holds, with a little real time for other threads; false on time-out.
    bool FramesUntil(const std::function<bool()>& condition, int limit = 5000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }

    LogCapture log;
    std::unique_ptr<engine::Player> player;
    MainThreadDispatcherRuntime* runtime = nullptr;
};
