// Lifecycle order of components in a small headless scene, stepped on a fixed clock.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> calls;

// Records every step it hears as "<tag>.<step>".
struct Recorder : Component {
    std::string tag;
    int order = 0;
    explicit Recorder(std::string t = "", int o = 0) : tag(std::move(t)), order(o) {}
    int ExecutionOrder() const override { return order; }
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

struct LifecycleTest : ::testing::Test {
    Player player;
    void SetUp() override { calls.clear(); }
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(LifecycleTest, SceneWakesEverythingBeforeAnyStartInExecutionOrder) {
    SceneManager::Register("S", [](Scene&) {
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>("view", 0);
        auto* b = GameObject::Create("B", a);
        b->AddComponent<Recorder>("data", -10);
    });
    ASSERT_TRUE(player.Boot("S"));
    EXPECT_EQ(Take(), (V{"data.Awake", "view.Awake", "data.OnEnable", "view.OnEnable"}));
    player.Step(0.016);
    EXPECT_EQ(Take(), (V{"data.Start", "view.Start", "data.Update", "view.Update", "data.LateUpdate",
                         "view.LateUpdate"}));
}
