// Routine semantics on a fixed 0.25 s step.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Has no per-frame step, so it can own routines without itself keeping the player busy every
// frame.
struct Host : Component {};
struct Ticker : Component {
    // Empty on purpose: overriding Update is enough to make the component count as work for every
    // frame.
    void Update() override {}
};

struct RoutineTest : ::testing::Test {
    Player player;
    GameObject* object = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        object = GameObject::Create("Host");
        host = object->AddComponent<Host>();
    }
    void TearDown() override {
        // The time scale is static, so a test that changed it would slow or freeze the waits of
        // the next one.
        Time::TimeScale(1);
        Debug::SetConsoleEnabled(true);
    }
    void Frames(int n) { player.RunFrames(n, 0.25); }
    // Frame in which each mark was logged.
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::FrameCount())); }

    Routine MarkAfter(WaitForSeconds wait, std::string name) {
        co_await wait;
        Mark(name);
    }
    Routine MarkAfterRealtime(WaitForSecondsRealtime wait, std::string name) {
        co_await wait;
        Mark(name);
    }
    Routine MarkAfterFrames(int frames, std::string name) {
        // With 0 frames nothing is awaited and the mark is made inside StartCoroutine.
        for (int i = 0; i < frames; ++i)
            co_await NextFrame();
        Mark(name);
    }
    Routine Forever(std::string name) {
        while (true) {
            co_await NextFrame();
            Mark(name);
        }
    }
    // The routine's own frame must outlive the Quit it calls, up to its next wait: "after quit" is
    // still logged, "never" is not.
    Routine QuitOnItsSecondStep() {
        co_await NextFrame();
        Mark("quit");
        player.Quit(); // the world goes, this routine with it, while it runs
        Mark("after quit");
        co_await NextFrame();
        Mark("never");
    }
    Routine Inner() {
        Mark("inner start");
        co_await NextFrame();
        Mark("inner end");
    }
    Routine Thrower() {
        Mark("thrower");
        throw std::runtime_error("inner failed");
        // Never reached, but it makes this function a coroutine. Without it the throw would happen
        // in the plain call, before there was a routine to await.
        co_return;
    }
    Routine Outer() {
        Mark("outer start");
        co_await Inner();
        Mark("outer after");
        co_await Thrower(); // logged; the outer goes on
        Mark("outer end");
    }
    Routine ThrowNextFrame() {
        co_await NextFrame();
        throw std::runtime_error("broken step");
    }
    Routine AwaitLoad(AsyncOperationPtr op) {
        co_await op;
        // Looks for the scene's object at the moment of resuming, so the mark also shows that the
        // builder had run by then.
        Mark(GameObject::FindInScenes("FromExtra") ? "loaded" : "missing");
    }
    Routine AwaitOther(Coroutine other) {
        co_await other;
        Mark("after loader");
    }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartCoroutine) {
    // The closure is a named local because the routine uses its captured pointer after the first
    // wait, so it has to live until the last step.
    auto r = [this]() -> Routine {
        Mark("first");
        co_await NextFrame();
        Mark("second");
    };
    Coroutine c = host->StartCoroutine(r());
    // Frame 0 means before any step: the body ran up to its first wait within the call.
    EXPECT_EQ(log, (V{"first@0"}));
    EXPECT_TRUE(c.IsRunning());
    Frames(1);
    EXPECT_EQ(log, (V{"first@0", "second@1"}));
    EXPECT_FALSE(c.IsRunning());
    EXPECT_EQ(host->RunningCoroutineCount(), 0u);
}

TEST_F(RoutineTest, WaitsTable) {
    // (name, routine body, the frames at which "done" is logged when stepping 0.25 s per frame)
    struct Case {
        const char* name;
        std::function<Routine(RoutineTest*)> make;
        std::string want;
    };
    // Static, so that the condition can use it without a capture.
    static int counter;
    const Case cases[] = {
        {"one second at 0.25 s a frame ends in the fourth frame",
         [](RoutineTest* t) -> Routine {
             co_await WaitForSeconds(1.0f);
             t->Mark("done");
         },
         "done@4"},
        {"zero seconds still waits for the next frame",
         [](RoutineTest* t) -> Routine {
             co_await WaitForSeconds(0.0f);
             t->Mark("done");
         },
         "done@1"},
        {"a condition that already holds costs no frame",
         [](RoutineTest* t) -> Routine {
             co_await WaitUntil([] { return true; });
             t->Mark("done");
         },
         "done@0"},
        {"wait until is asked once per frame",
         [](RoutineTest* t) -> Routine {
             counter = 0;
             // Asked once at the await itself (1), then in frame 1 (2) and in frame 2 (3), which
             // ends the wait.
             co_await WaitUntil([] { return ++counter == 3; });
             t->Mark("done");
         },
         "done@2"},
        {"wait while",
         [](RoutineTest* t) -> Routine {
             co_await WaitWhile([] { return Time::FrameCount() < 2; });
             t->Mark("done");
         },
         "done@2"},
        {"end of frame resumes in the same frame",
         [](RoutineTest* t) -> Routine {
             co_await NextFrame();
             // The first wait leads into frame 1; this one resumes at the end of that frame, not
             // in frame 2.
             co_await WaitForEndOfFrame();
             t->Mark("done");
         },
         "done@1"},
        {"a reusable wait object",
         [](RoutineTest* t) -> Routine {
             // Each await counts its time from its own beginning, not from the making of the
             // object: two frames of 0.25 s, then two more.
             WaitForSeconds half(0.5f);
             co_await half;
             co_await half;
             t->Mark("done");
         },
         "done@4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // A player of its own for each case starts the frame count at 0 again, which the expected
        // marks rely on.
        Player local;
        auto* h = GameObject::Create("H")->AddComponent<Host>();
        h->StartCoroutine(c.make(this));
        // Two frames more than the longest case needs, so a late or repeated mark would show up
        // too.
        local.RunFrames(6, 0.25);
        EXPECT_EQ(log, (V{c.want}));
    }
}

// Routine bodies are member functions: their arguments live in the routine's frame (a lambda's captures
// would die with the lambda).
TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroUnscaledDoNot) {
    host->StartCoroutine(MarkAfter(WaitForSeconds(0.5f), "scaled"));
    host->StartCoroutine(MarkAfterRealtime(WaitForSecondsRealtime(0.5f), "unscaled"));
    Time::TimeScale(0);
    // Unscaled time still gains 0.25 s a frame and ends its wait in frame 2. Scaled time gains
    // nothing in these four, so its wait ends two frames after the scale returns, in frame 6.
    Frames(4);
    EXPECT_EQ(log, (V{"unscaled@2"}));
    Time::TimeScale(1);
    Frames(2);
    EXPECT_EQ(log, (V{"unscaled@2", "scaled@6"}));
}

// A window whose picture stands still may rest until the first timed wait ends; never while a routine
// runs every frame.
TEST_F(RoutineTest, NextDeadlineIsWhenTheFirstTimedWaitEnds) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    struct Case {
        bool realtime;
        float timeScale, maximumDelta;
        double after; // seconds from now; kNever: none
    };
    const Case cases[] = {
        {true, 1, 10, 2},        {true, 0, 10, 2},       {false, 1, 10, 2},
        {false, 0.5f, 10, 4},    {false, 0, 10, kNever}, // scaled time stands still
        {false, 1, 0.25f, 0.25}, // a frame moves the scaled clock no further: asked again then
    };
    Frames(1); // the host has started
    EXPECT_EQ(player.NextDeadline(), kNever);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.realtime ? "realtime" : "scaled") + " at scale " +
                     std::to_string(c.timeScale));
        Time::TimeScale(c.timeScale);
        Time::MaximumDeltaTime(c.maximumDelta);
        if (c.realtime)
            host->StartCoroutine(MarkAfterRealtime(WaitForSecondsRealtime(2), "rt"));
        else
            host->StartCoroutine(MarkAfter(WaitForSeconds(2), "scaled"));
        // A scaled wait is converted to real time: 2 s at scale 0.5 take 4 s, and at scale 0 it
        // never ends. The maximum delta caps the answer, so 2 s become 0.25 in the last case.
        EXPECT_DOUBLE_EQ(player.NextDeadline() - Time::UnscaledTime(), c.after);
        // The earliest wait decides the deadline, so one left running would hide the result of the
        // next case.
        host->StopAllCoroutines();
        Frames(1);
    }
    Time::TimeScale(1);
    host->StartCoroutine(MarkAfterRealtime(WaitForSecondsRealtime(2), "rt"));
    host->StartCoroutine(MarkAfterRealtime(WaitForSecondsRealtime(0.5f), "soon"));
    EXPECT_DOUBLE_EQ(player.NextDeadline() - Time::UnscaledTime(), 0.5);
    host->StartCoroutine(Forever("each frame"));
    // A routine waiting for the next frame makes the deadline now, whatever the timed waits beside
    // it say.
    EXPECT_EQ(player.NextDeadline(), Time::UnscaledTime());
    host->StopAllCoroutines();
    // What a service keeps counts too.
    player.AddDeadlineSource([] { return Time::UnscaledTime() + 1.5; });
    EXPECT_DOUBLE_EQ(player.NextDeadline() - Time::UnscaledTime(), 1.5);
    // And so does an update, which runs every frame.
    object->AddComponent<Ticker>();
    Frames(1);
    EXPECT_EQ(player.NextDeadline(), Time::UnscaledTime());
}

TEST_F(RoutineTest, AStepThatEndsTheGameEndsThePass) {
    host->StartCoroutine(Forever("before"));
    host->StartCoroutine(QuitOnItsSecondStep());
    host->StartCoroutine(Forever("after"));
    Frames(3);
    // The quit comes in the middle of the pass, so "before" has had its turn and "after" never
    // gets one. The two remaining frames find nothing to run.
    EXPECT_EQ(log, (std::vector<std::string>{"before@1", "quit@1", "after quit@1"}));
    EXPECT_EQ(player.RoutineCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutineResumesOuterInTheFrameItEnds) {
    host->StartCoroutine(Outer());
    Frames(3);
    // The end of the inner routine, the whole of the thrower and the rest of the outer share frame
    // 1: awaiting a routine costs no frame beyond its own waits.
    EXPECT_EQ(log, (V{"outer start@0", "inner start@0", "inner end@1", "outer after@1", "thrower@1",
                      "outer end@1"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirHost) {
    Coroutine a = host->StartCoroutine(Forever("a"));
    Coroutine b = host->StartCoroutine(Forever("b"));
    Frames(1);
    host->StopCoroutine(a);
    Frames(1);
    EXPECT_EQ(log, (V{"a@1", "b@1", "b@2"}));
    EXPECT_FALSE(a.IsRunning());
    // Disabling the component doesn't stop them; deactivating the object does.
    host->Enabled(false);
    Frames(1);
    object->SetActive(false);
    Frames(1);
    EXPECT_EQ(log, (V{"a@1", "b@1", "b@2", "b@3"}));
    EXPECT_FALSE(b.IsRunning());
    // An inactive object can't start one.
    EXPECT_FALSE(host->StartCoroutine(Forever("c")).IsRunning());
    // Becoming active again doesn't revive b; a routine stopped by deactivation has to be started
    // anew.
    object->SetActive(true);
    host->StartCoroutine(Forever("d"));
    // Takes effect at the end of the next frame, so d gets one more step, in frame 5, and none in
    // frame 6.
    GameObject::Destroy(object);
    Frames(2);
    EXPECT_EQ(log.back(), "d@5");
    EXPECT_EQ(player.RoutineCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    std::vector<std::string> errors;
    auto t = Debug::logMessageReceived.Subscribe(
        [&](const std::string& text, const std::string& detail, LogType type) {
            if (type == LogType::Exception) errors.push_back(text + " | " + detail);
        });
    host->StartCoroutine(ThrowNextFrame());
    // Still waiting when the other routine throws in frame 1; its mark in frame 2 shows that it
    // was left alone.
    host->StartCoroutine(MarkAfterFrames(2, "other"));
    Frames(3);
    Debug::logMessageReceived.Unsubscribe(t);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken step | in a routine of"), std::string::npos) << errors[0];
    EXPECT_EQ(log, (V{"other@2"}));
}

TEST_F(RoutineTest, AwaitsAnAsyncOperationAndAnotherRoutine) {
    SceneManager::Register("Extra", [](Scene&) { GameObject::Create("FromExtra"); });
    auto op = SceneManager::LoadSceneAsync("Extra", true);
    ASSERT_NE(op, nullptr);
    Coroutine loader = host->StartCoroutine(AwaitLoad(op));
    // Started after the loader, so it is stepped after it; that order lets both finish in frame 1.
    host->StartCoroutine(AwaitOther(loader));
    Frames(3);
    EXPECT_EQ(log, (V{"loaded@1", "after loader@1"})); // the loader ended earlier in the same pass
    // A name that was never registered gives null instead of an operation, so the result has to be
    // checked before it is awaited.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}
