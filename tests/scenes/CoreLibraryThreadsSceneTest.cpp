// The game's scenes boot with the core library running: the main thread is known and the dispatcher's
// runtime is on "Singletons" from the first wake on, and work posted from another thread runs on the
// main thread in the next frame.
#include "BootFixture.h"

#include "adclient/core/MainThreadDispatcher.h"
#include "adclient/core/MainThreadDispatcherRuntime.h"
#include "adclient/core/SingletonSceneObject.h"

#include "engine/core/Time.h"

#include <atomic>

namespace {

struct WakeProbe : engine::Component {
    static inline bool woke = false;
    static inline bool mainThreadKnown = false;
    static inline bool runtimeOnSingletons = false;
    void Awake() override {
        woke = true;
        mainThreadKnown = MainThreadDispatcher::IsMainThreadKnown();
        engine::GameObject* singletons = engine::GameObject::FindInScenes(SingletonSceneObject::Name);
        runtimeOnSingletons = singletons && singletons->GetComponent<MainThreadDispatcherRuntime>();
    }
};

class CoreLibraryThreadsSceneTest : public BootFixture {
protected:
    void LaunchWithProbe() {
        player = std::make_unique<engine::Player>();
        engine::UIServices::Install(*player);
        scenes::GameScenes::Register(*player); // the scenes and the start-up hooks, as the front end does
        engine::SceneManager::Register(scenes::BootSceneName, [](engine::Scene& scene) {
            engine::GameObject::Create("WakeProbe")->AddComponent<WakeProbe>();
            scenes::BuildBootScene(scene);
        });
        InstallRemoteConfig();
        ASSERT_TRUE(player->Boot(scenes::BootSceneName));
    }
};

} // namespace

TEST_F(CoreLibraryThreadsSceneTest,
       TheFirstWakeFindsTheDispatcherAndAWorkersActionRunsOnTheMainThreadNextFrame) {
    WakeProbe::woke = false;
    LaunchWithProbe();
    ASSERT_TRUE(WakeProbe::woke);
    EXPECT_TRUE(WakeProbe::mainThreadKnown);
    EXPECT_TRUE(WakeProbe::runtimeOnSingletons);
    ASSERT_TRUE(FramesUntil(MainLoaded));

    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> onMain{false};
    std::atomic<std::int64_t> ranInFrame{-1};
    const std::int64_t posted = engine::Time::FrameCount();
    std::thread worker([&] {
        MainThreadDispatcher::Invoke(
            [&] {
                onMain = std::this_thread::get_id() == mainThread;
                ranInFrame = engine::Time::FrameCount();
            },
            true);
    });
    worker.join();
    EXPECT_EQ(ranInFrame.load(), -1);
    Frames(1);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(ranInFrame.load(), posted + 1);
}
