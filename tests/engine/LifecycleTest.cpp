// Lifecycle order of components in a small headless scene, stepped on a fixed clock.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by all recorders and kept outside them, so that entries made in OnDestroy can still be
// read once the component is gone.
std::vector<std::string> calls;

// Records every step it hears as "<tag>.<step>".
struct Recorder : Component {
    std::string tag;
    // Lower values run first; equal values keep the order in which the components were added.
    int order = 0;
    bool throwInUpdate = false;
    explicit Recorder(std::string t = "", int o = 0) : tag(std::move(t)), order(o) {}
    int ExecutionOrder() const override { return order; }
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override {
        // Recorded before the throw, so the entry is there even when the update fails.
        calls.push_back(tag + ".Update");
        if (throwInUpdate) throw std::runtime_error("update failed");
    }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { calls.push_back(tag + (p ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool f) override { calls.push_back(tag + (f ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { calls.push_back(tag + ".Quit"); }
};

// Updates only: steps it doesn't override are not recorded.
struct Quiet : Component {
    std::string tag;
    explicit Quiet(std::string t) : tag(std::move(t)) {}
    void Start() override { calls.push_back(tag + ".Start"); }
};

using V = std::vector<std::string>;

struct LifecycleTest : ::testing::Test {
    Player player;
    void SetUp() override {
        // The record is a global and would otherwise carry entries over from an earlier test.
        calls.clear();
        Debug::SetConsoleEnabled(false);
    }
    void TearDown() override { Debug::SetConsoleEnabled(true); }
    // Returns the record and leaves it empty, so each expectation covers only what happened since
    // the previous call.
    V Take() { return std::exchange(calls, {}); }
    // Loads a scene whose builder is `build` and clears the record.
    void Load(std::function<void(Scene&)> build) {
        SceneManager::Register("Test", std::move(build));
        // The ASSERT macros need a function returning void. A failure here returns from this
        // helper only, and the test that called it goes on.
        ASSERT_TRUE(player.Boot("Test"));
    }
};

} // namespace

TEST_F(LifecycleTest, SceneWakesEverythingBeforeAnyStartInExecutionOrder) {
    Load([](Scene&) {
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>("view", 0);
        auto* b = GameObject::Create("B", a);
        // Added later and deeper in the tree, yet -10 puts it ahead of the view's 0 in every step.
        b->AddComponent<Recorder>("data", -10);
    });
    // Steps go in waves: every Awake, then every OnEnable, both during Boot. Start waits for the
    // first frame, where it comes before any Update.
    EXPECT_EQ(Take(), (V{"data.Awake", "view.Awake", "data.OnEnable", "view.OnEnable"}));
    player.Step(0.016);
    EXPECT_EQ(Take(), (V{"data.Start", "view.Start", "data.Update", "view.Update", "data.LateUpdate",
                         "view.LateUpdate"}));
    player.Step(0.016);
    EXPECT_EQ(Take(), (V{"data.Update", "view.Update", "data.LateUpdate", "view.LateUpdate"}));
}

// Each case acts on a loaded scene with one active object "A" holding Recorder "a" (started), then
// steps one frame; `want` is what that frame's action and the frame itself recorded.
TEST_F(LifecycleTest, ChangesDuringPlay) {
    struct Case {
        const char* name;
        // Runs between two frames. What it causes directly is recorded first, followed by what the
        // next step does.
        std::function<void(GameObject*, Recorder*)> act;
        V want;
    };
    const Case cases[] = {
        {"added at run time wakes at once, starts before its first update",
         [](GameObject* a, Recorder*) { a->AddComponent<Recorder>("b"); },
         {"b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"added disabled to an active object wakes but doesn't start",
         [](GameObject* a, Recorder*) {
             auto* child = GameObject::Create("Off", a);
             // The object is inactive before the component arrives, so Awake is put off and b
             // records nothing in this frame.
             child->SetActive(false);
             child->AddComponent<Recorder>("b");
         },
         {"a.Update", "a.LateUpdate"}},
        {"late activation wakes then",
         [](GameObject* a, Recorder*) {
             auto* child = GameObject::Create("Later", a);
             child->SetActive(false);
             child->AddComponent<Recorder>("b");
             // Awake and OnEnable happen inside this call. Start follows in the next step, ahead
             // of all updates, which is why b.Start precedes a.Update.
             child->SetActive(true);
         },
         {"b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"a component that starts disabled wakes, and starts at its first enable",
         [](GameObject* a, Recorder*) {
             auto* b = a->AddComponent<Recorder>("b");
             b->Enabled(false);
             // A marker that separates the two toggles: OnDisable comes at once on the first, and
             // OnEnable comes again on the second. Start appears only after the marker, because no
             // frame ran while b was enabled before.
             calls.push_back("--");
             b->Enabled(true);
         },
         {"b.Awake", "b.OnEnable", "b.OnDisable", "--", "b.OnEnable", "b.Start", "a.Update", "b.Update",
          "a.LateUpdate", "b.LateUpdate"}},
        {"deactivation disables and stops updates",
         [](GameObject* a, Recorder*) { a->SetActive(false); },
         {"a.OnDisable"}},
        {"reactivation enables again without a second wake or start",
         [](GameObject* a, Recorder*) {
             a->SetActive(false);
             // Both calls take effect at once, so OnDisable and OnEnable are both recorded
             // although the object ends the way it began.
             a->SetActive(true);
         },
         {"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}},
        {"destroy waits for the end of the frame; destroy comes last",
         [](GameObject* a, Recorder*) { GameObject::Destroy(a); },
         {"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
        {"destroying an inactive object skips the disable",
         [](GameObject* a, Recorder*) {
             // The OnDisable in the expected record comes from this call. The destruction then
             // adds only OnDestroy, as the component is already disabled.
             a->SetActive(false);
             GameObject::Destroy(a);
         },
         {"a.OnDisable", "a.OnDestroy"}},
        {"a component destroyed alone",
         [](GameObject*, Recorder* r) { Object::Destroy(r); },
         {"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}},
        {"a throw in an update is logged and the others go on",
         [](GameObject* a, Recorder* r) {
             // The failing component still gets its LateUpdate in the same frame: a throw ends
             // that one call and doesn't disable the component.
             r->throwInUpdate = true;
             a->AddComponent<Recorder>("b");
         },
         {"b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own player, destroyed at the end of the loop body, so an "A" left by
        // one case can't be found by the next.
        Player local;
        calls.clear();
        SceneManager::Register("Case", [](Scene&) { GameObject::Create("A")->AddComponent<Recorder>("a"); });
        local.Boot("Case");
        // Lets a get its Start over with, so that a Start in the expected record can only belong
        // to b.
        local.Step(0.016);
        GameObject* a = GameObject::FindInScenes("A");
        ASSERT_NE(a, nullptr);
        auto* r = a->GetComponent<Recorder>();
        // Drops the wake, enable and first frame of a, which belong to the setup.
        calls.clear();
        c.act(a, r);
        local.Step(0.016);
        EXPECT_EQ(calls, c.want);
    }
}

TEST_F(LifecycleTest, ExceptionsInStepsAreLoggedAtExceptionLevelWithTheirMessage) {
    struct Thrower : Component {
        void Awake() override { throw std::runtime_error("no config"); }
    };
    std::vector<std::string> texts;
    // Subscribed before loading, because Awake runs during Boot and the message would otherwise be
    // missed.
    auto t = Debug::logMessageReceived.Subscribe(
        [&](const std::string& text, const std::string& detail, LogType type) {
            if (type == LogType::Exception) texts.push_back(text + " | " + detail);
        });
    Load([](Scene&) {
        auto* a = GameObject::Create("A");
        a->AddComponent<Thrower>();
        // Placed on the same object behind the thrower, to show that a failed Awake doesn't keep
        // the next component from waking.
        a->AddComponent<Recorder>("after");
    });
    Debug::logMessageReceived.Unsubscribe(t);
    ASSERT_EQ(texts.size(), 1u);
    // The text is the exception's own message; the detail names the step, then the component type
    // and the object.
    EXPECT_NE(texts[0].find("no config | in Awake of"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("Thrower on 'A'"), std::string::npos) << texts[0];
    EXPECT_EQ(Take(), (V{"after.Awake", "after.OnEnable"}));
}

TEST_F(LifecycleTest, FramePhasesRunInOrder) {
    struct Phases : Component {
        void Start() override {
            calls.push_back("Start");
            StartCoroutine(Loop());
        }
        void Update() override { calls.push_back("Update"); }
        void LateUpdate() override { calls.push_back("LateUpdate"); }
        void OnDestroy() override { calls.push_back("OnDestroy"); }
        // Its first part runs inside Start, up to the first wait. In the second frame it resumes
        // after Update, then again after drawing, and so marks two places within one frame.
        Routine Loop() {
            co_await NextFrame();
            calls.push_back("Routine");
            co_await WaitForEndOfFrame();
            calls.push_back("EndOfFrameRoutine");
            // Only requests the destruction, so OnDestroy is heard after the end-of-frame hooks
            // and before PostFrame.
            Object::Destroy(gameObject());
        }
    };
    const std::pair<FramePhase, const char*> phases[] = {{FramePhase::Input, "Input"},
                                                         {FramePhase::EarlyUpdate, "EarlyUpdate"},
                                                         {FramePhase::PreLateUpdate, "PreLateUpdate"},
                                                         {FramePhase::Tween, "Tween"},
                                                         {FramePhase::Draw, "Draw"},
                                                         {FramePhase::EndOfFrame, "EndOfFrameHook"},
                                                         {FramePhase::PostFrame, "PostFrame"}};
    for (auto [phase, name] : phases)
        player.AddFrameHook(phase, [n = name] { calls.push_back(n); });
    Load([](Scene&) { GameObject::Create("P")->AddComponent<Phases>(); });
    player.Step(0.016);
    // Throws away the first frame, which holds the Start; the second one shows the full order.
    Take();
    player.Step(0.016);
    EXPECT_EQ(Take(), (V{"Input", "EarlyUpdate", "Update", "Routine", "PreLateUpdate", "LateUpdate", "Tween",
                         "Draw", "EndOfFrameRoutine", "EndOfFrameHook", "OnDestroy", "PostFrame"}));
}

TEST_F(LifecycleTest, ApplicationEventsReachActiveEnabledComponentsOnly) {
    Load([](Scene&) {
        GameObject::Create("On")->AddComponent<Recorder>("on");
        // Wakes during the load, since its object is active. It therefore hears OnDestroy at the
        // end, but no pause, focus or quit.
        GameObject::Create("Disabled")->AddComponent<Recorder>("disabled")->Enabled(false);
        auto* off = GameObject::Create("Off");
        off->AddComponent<Recorder>("off");
        off->SetActive(false);
    });
    int quitEvents = 0, shutdowns = 0;
    player.onApplicationQuit.Subscribe([&] { ++quitEvents; });
    player.onShutdown.Subscribe([&] { ++shutdowns; });
    player.Step(0.016);
    Take();
    player.ApplicationPause(true);
    player.ApplicationPause(true); // no change, nothing told
    // The focus is already lost when Quit comes, so Quit adds no second Blur.
    player.ApplicationFocus(false);
    // Tears the world down within the call: OnDisable and OnDestroy are recorded without another
    // step. The second Quit changes nothing, and both counters stay at 1.
    player.Quit();
    player.Quit();
    EXPECT_EQ(Take(),
              (V{"on.Pause", "on.Blur", "on.Quit", "on.OnDisable", "on.OnDestroy", "disabled.OnDestroy"}));
    // "off" never woke, so it isn't told of its destruction.
    EXPECT_EQ(quitEvents, 1);
    EXPECT_EQ(shutdowns, 1);
}

// Closing the window is a focus loss too: its work runs before the quit step, and only once.
TEST_F(LifecycleTest, QuittingWhileFocusedLosesTheFocusFirst) {
    Load([](Scene&) { GameObject::Create("On")->AddComponent<Recorder>("on"); });
    std::vector<bool> focusEvents;
    player.onApplicationFocus.Subscribe([&](bool f) { focusEvents.push_back(f); });
    player.Step(0.016);
    Take();
    // The player counts as focused from the start, so quitting reports the loss to components and
    // to subscribers before the quit step.
    player.Quit();
    EXPECT_EQ(Take(), (V{"on.Blur", "on.Quit", "on.OnDisable", "on.OnDestroy"}));
    EXPECT_EQ(focusEvents, std::vector<bool>{false});
    EXPECT_FALSE(player.IsFocused());
}

TEST_F(LifecycleTest, ComponentsWithoutPerFrameWorkLeaveTheUpdateList) {
    Load([](Scene&) {
        auto* a = GameObject::Create("A");
        a->AddComponent<Quiet>("q");
        a->AddComponent<Recorder>("r");
    });
    player.RunFrames(3, 0.016);
    // Only the Recorder overrides Update. The other component was started like it but no longer
    // takes up a place in the list.
    EXPECT_EQ(player.UpdateCount(), 1u);
}

namespace {
// One total for all the types below, for updates and late updates alike, so a test must reset it
// before counting.
int counted = 0;
struct Counter : Component {
    void Update() override { ++counted; }
};
// In its first update it adds enough updating components to make the update list move in memory.
struct Spawner : Component {
    bool spawned = false;
    void Update() override {
        // The exchange returns the old value and sets the flag, so the 200 objects are made in the
        // first update only.
        if (std::exchange(spawned, true)) return;
        for (int i = 0; i < 200; ++i)
            GameObject::Create("Spawned")->AddComponent<Counter>();
    }
};
} // namespace

namespace {
// Its steps are out of the player's reach by name: they go through the virtual call.
class Hidden : public Component {
    // Private in this class, but access is checked against the static type at the call, so a
    // virtual call through the base still arrives here.
    void Update() override { ++counted; }
    void LateUpdate() override { ++counted; }
};
// Declares no Update of its own; a check that looked only at the class itself would wrongly drop
// it from the list.
struct FromCounter : Counter {}; // the step it inherits
struct Idle : Component {};      // none at all
struct OnlyLate : Component {    // one of the two
    void LateUpdate() override { ++counted; }
};
} // namespace

// However a component was made (by class, handed over, cloned), the steps it has run every frame and
// the ones it lacks leave the lists.
TEST_F(LifecycleTest, EveryWayOfMakingAComponentReachesItsSteps) {
    counted = 0;
    GameObject* byClass = nullptr;
    Load([&](Scene&) {
        // Kept so that the whole object can be cloned further down, which is the third way of
        // making components.
        byClass = GameObject::Create("ByClass");
        byClass->AddComponent<Counter>();
        byClass->AddComponent<Hidden>();
        byClass->AddComponent<FromCounter>();
        byClass->AddComponent<Idle>();
        byClass->AddComponent<OnlyLate>();
        auto* handed = GameObject::Create("Handed");
        handed->AddComponent(std::make_unique<Counter>());
        handed->AddComponent(std::make_unique<Idle>());
        handed->AddComponent(std::make_unique<OnlyLate>());
    });
    player.RunFrames(2, 0.016);
    // Counter x2, Hidden (update and late), FromCounter, OnlyLate x2: 7 a frame.
    EXPECT_EQ(counted, 14);
    // The two Counters, Hidden and FromCounter; OnlyLate and Idle have no place in this list.
    EXPECT_EQ(player.UpdateCount(), 4u);
    GameObject::Instantiate(byClass);
    counted = 0;
    player.RunFrames(2, 0.016);
    // The clone adds 5 calls a frame: one Counter, two from Hidden, one FromCounter and one
    // OnlyLate. That makes 12 a frame, and 24 over two frames.
    EXPECT_EQ(counted, 24);
    // The clone brings three more updating components to the former four.
    EXPECT_EQ(player.UpdateCount(), 7u);
}

TEST_F(LifecycleTest, ComponentsAddedByAnUpdateUpdateFromTheNextFrame) {
    counted = 0;
    Load([](Scene&) {
        for (int i = 0; i < 40; ++i) {
            auto* go = GameObject::Create("Cell");
            go->AddComponent<Counter>();
            // Near the front of the list, so the list grows while most of the updates of that
            // frame are still to come. A loop holding on to old memory would go wrong here.
            if (i == 2) go->AddComponent<Spawner>();
        }
    });
    player.RunFrames(1, 0.016);
    // The 200 new counters are left out of the frame that made them; the next frame counts 40 +
    // 200 = 240.
    EXPECT_EQ(counted, 40);
    player.RunFrames(1, 0.016);
    EXPECT_EQ(counted, 40 + 240);
}

TEST_F(LifecycleTest, FrameHooksRunByOrderOverASnapshot) {
    HookToken late = 0;
    player.AddFrameHook(FramePhase::Tween, [] { calls.push_back("0"); });
    late = player.AddFrameHook(
        FramePhase::Tween, [] { calls.push_back("5"); }, 5);
    player.AddFrameHook(
        FramePhase::Tween,
        [&] {
            calls.push_back("-1");
            // Hooks run over a copy taken when the phase begins, so the removal shows from the
            // second frame. Removing the same token again there has no effect.
            player.RemoveFrameHook(late); // still runs in this frame
        },
        -1);
    player.AddFrameHook(
        FramePhase::Tween, [] { throw std::runtime_error("tween failed"); }, 1);
    player.RunFrames(2, 0.016);
    EXPECT_EQ(Take(), (V{"-1", "0", "5", "-1", "0"}));
}

TEST_F(LifecycleTest, RealTimeLoopSleepsToTheTargetFrameRateUntilQuit) {
    double now = 100.0;
    std::vector<double> sleeps, deltas;
    player.monotonicClock = [&] { return now; };
    player.sleepFor = [&](double s) {
        sleeps.push_back(s);
        // The fake sleep moves the fake clock, so the test takes no real time and the loop sees
        // its wait pass.
        now += s;
    };
    player.TargetFrameRate(50);
    player.AddFrameHook(FramePhase::EarlyUpdate, [&] {
        deltas.push_back(Time::UnscaledDeltaTime());
        now += 0.005; // the frame's own work
        if (Time::FrameCount() == 3) player.RequestQuit();
    });
    player.Run();
    ASSERT_EQ(deltas.size(), 3u);
    // No frame came before the first, so its delta is one target period, 1/50 s. The second is
    // measured: 0.005 of work and 0.015 of sleep.
    EXPECT_FLOAT_EQ(deltas[0], 0.02f);
    EXPECT_FLOAT_EQ(deltas[1], 0.02f);
    // No sleep follows the third frame, because the quit request ends the loop first.
    ASSERT_EQ(sleeps.size(), 2u);
    EXPECT_NEAR(sleeps[0], 0.015, 1e-9);
}

// The window's wait may run long (its picture stands still) or end early (an event): the frames after a
// long wait keep their pace instead of racing to make it up, and an early end starts the next frame at once.
TEST_F(LifecycleTest, TheLoopGoesOnFromWhereAWaitEnded) {
    double now = 100.0;
    std::vector<double> sleeps;
    const std::vector<double> waited = {0.25, 0.015, 0.002, 0.015, 0.015}; // long, as asked, early ...
    player.monotonicClock = [&] { return now; };
    player.sleepFor = [&](double s) {
        sleeps.push_back(s);
        // Ignores the requested time and moves the clock by the scripted amount. A sixth sleep
        // would make at() throw.
        now += waited.at(sleeps.size() - 1);
    };
    player.TargetFrameRate(50);
    player.AddFrameHook(FramePhase::EarlyUpdate, [&] {
        now += 0.005;
        if (Time::FrameCount() == 6) player.RequestQuit();
    });
    player.Run();
    ASSERT_EQ(sleeps.size(), 5u); // every frame waited: none ran back to back after the long wait
    EXPECT_NEAR(sleeps[0], 0.015, 1e-9);
    EXPECT_NEAR(sleeps[1], 0.015, 1e-9); // a full frame after the long wait ended
    // The third frame began at 100.275 and was due to end at 100.295, but its wait ended at
    // 100.282. The fourth works until 100.287 and keeps the deadline of 100.315, so it asks for
    // 0.028.
    EXPECT_NEAR(sleeps[3], 0.028, 1e-9); // after the early end: up to the frame's own deadline
}

TEST_F(LifecycleTest, AnUnpacedLoopOnAVirtualClockNeverSleeps) {
    int sleeps = 0;
    std::vector<float> deltas;
    player.sleepFor = [&](double) { ++sleeps; };
    player.TargetFrameRate(60);
    player.AddFrameHook(FramePhase::EarlyUpdate, [&] {
        deltas.push_back(Time::DeltaTime());
        if (Time::FrameCount() == 4) player.RequestQuit();
    });
    // Each frame advances by the given 0.016 s, and false turns the pacing off. The target rate of
    // 60 then has no influence on either the deltas or the sleeps.
    player.Run(0.016, false);
    EXPECT_EQ(deltas, std::vector<float>(4, 0.016f));
    EXPECT_EQ(sleeps, 0);
}
