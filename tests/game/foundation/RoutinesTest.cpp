/*
 * Checks the coroutine helpers by counting the frames until their action runs. Each routine is
 * started on a host component, which runs its first step inside the start call; the world is then
 * stepped in frames of 0.25 s. The cases cover exact timing, when conditions are asked, scaled
 * against unscaled time, what happens when the host is hidden or destroyed, actions that throw,
 * and scene loading.
 */
#include "foundation/helpers/Routines.h"

#include "game/LogCapture.h"
#include "game/support/World.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

using Toolbox::Routines;

namespace {

// Frames of a quarter second, so waits land on whole frames.
class RoutinesTest : public ::testing::Test {
protected:
    // A quarter is exact in binary, so sums of frame times reach 1 or 2 without rounding error.
    World world{0.25};
    Toolbox::Surrogate* host = world.Add<Toolbox::Surrogate>("Host");

    // One frame first, so the frame times the first steps read are those of a real frame.
    void SetUp() override { world.Frames(1); }

    // Starts the routine and gives the frame in which `acted` became true (0: within the start call),
    // or -1 when it never did within `frames` frames.
    int FrameOfAction(engine::Routine routine, const bool& acted, int frames = 40) {
        // Runs up to the first wait at once, so a routine with nothing to wait for has already
        // acted when this returns.
        host->StartCoroutine(std::move(routine));
        if (acted) return 0;
        for (int f = 1; f <= frames; ++f) {
            world.Frames(1);
            if (acted) return f;
        }
        return -1;
    }
};

TEST_F(RoutinesTest, CountdownsActInTheFrameTheirTimeIsUsedUp) {
    // One row for each helper and boundary, with the frame in which its action must run.
    struct Case {
        const char* name;
        std::function<engine::Routine(Routines::Action)> make;
        int frame;
    };
    // Leaves the time limit as the only thing that can end the "or" forms.
    auto never = [] { return false; };
    // Frames are the wait divided by the step: 1 s / 0.25 s = 4, and 0.5 s gives 2. Zero, negative
    // and NaN waits act within the start call. The last row replaces the frame time by a fixed 0.5
    // s, so 1 s is used up after 2 frames.
    const std::vector<Case> cases{
        {"seconds 0", [](auto a) { return Routines::WaitForSecondsThenDoAction(0, a); }, 0},
        {"seconds -1", [](auto a) { return Routines::WaitForSecondsThenDoAction(-1, a); }, 0},
        {"seconds NaN", [](auto a) { return Routines::WaitForSecondsThenDoAction(std::nanf(""), a); }, 0},
        {"seconds 1", [](auto a) { return Routines::WaitForSecondsThenDoAction(1, a); }, 4},
        {"unscaled 0.5", [](auto a) { return Routines::WaitForSecondsUnscaledThenDoAction(0.5f, a); }, 2},
        {"frames 0", [](auto a) { return Routines::WaitForFramesThenDoAction(0, a); }, 0},
        {"frames 1", [](auto a) { return Routines::WaitForFramesThenDoAction(1, a); }, 1},
        {"frames 3", [](auto a) { return Routines::WaitForFramesThenDoAction(3, a); }, 3},
        {"condition true",
         [](auto a) { return Routines::WaitForConditionThenDoAction([] { return true; }, a); }, 0},
        {"or, wait 1",
         [never](auto a) { return Routines::WaitForSecondsOrConditionThenDoAction(1, never, a, {}); }, 4},
        {"or unscaled, 1",
         [never](auto a) { return Routines::WaitForSecondsOrConditionThenDoAction(1, never, a); }, 4},
        {"time step 0.5",
         [](auto a) { return Routines::WaitForSecondsThenDoAction(1, a, [] { return 0.5f; }); }, 2},
    };
    for (const auto& c : cases) {
        bool acted = false;
        EXPECT_EQ(FrameOfAction(c.make([&] { acted = true; }), acted), c.frame) << c.name;
    }
}

TEST_F(RoutinesTest, ConditionsAreAskedOnlyWhenTheirTurnComes) {
    // Seconds-and-condition: not asked during the first 2 s; the condition turns true at 5 s (frame 20).
    int asked = 0;
    bool acted = false;
    // Taken before the start, so the difference below counts frames since the routine began.
    auto start = engine::Time::FrameCount();
    auto atFive = [&] {
        ++asked;
        return engine::Time::FrameCount() - start >= 20;
    };
    int frame = FrameOfAction(
        Routines::WaitForSecondsAndConditionThenDoAction(2, atFive, [&] { acted = true; }), acted);
    EXPECT_EQ(frame, 20);
    // The two waits overlap rather than add up: 20 - 8 + 1 = 13 questions, one in each frame from
    // 8 to 20.
    EXPECT_EQ(asked, 20 - 8 + 1); // from frame 8 (2 s) on

    // Seconds-or-condition with no time: acts without asking.
    asked = 0;
    acted = false;
    auto counted = [&] {
        ++asked;
        return false;
    };
    // The time is already used up, so the action runs and the condition is never asked.
    EXPECT_EQ(
        FrameOfAction(Routines::WaitForSecondsOrConditionThenDoAction(0, counted, [&] { acted = true; }, {}),
                      acted),
        0);
    EXPECT_EQ(asked, 0);
}

TEST_F(RoutinesTest, UnscaledFormsKeepCountingWhileTimeStands) {
    // Scaled frame time is now zero, while unscaled time goes on at a quarter second a frame.
    engine::Time::TimeScale(0);
    bool scaled = false, unscaled = false;
    auto never = [] { return false; };
    // The empty last argument selects scaled time; the call below leaves it out and gets unscaled
    // time.
    host->StartCoroutine(
        Routines::WaitForSecondsOrConditionThenDoAction(0.5f, never, [&] { scaled = true; }, {}));
    host->StartCoroutine(
        Routines::WaitForSecondsOrConditionThenDoAction(0.5f, never, [&] { unscaled = true; }));
    // Four frames are one unscaled second, twice the wait of 0.5 s.
    world.Frames(4);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
    // The scale is global state, so it is put back for the cases that follow.
    engine::Time::TimeScale(1);
}

TEST_F(RoutinesTest, RepeatPassesProgressFromZeroToOne) {
    std::vector<float> seen;
    bool done = false;
    host->StartCoroutine(Routines::RepeatActionForDurationThenDoAction(
        1, [&](float p) { seen.push_back(p); }, [&] { done = true; }));
    world.Frames(4);
    // Five calls in four frames: progress 0 comes within the start call, then one call for each
    // frame.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FALSE(done); // ends one frame after the last call
    world.Frames(1);
    EXPECT_TRUE(done);

    seen.clear();
    // A duration of zero still calls the action once, with 0, and takes one more frame to end.
    engine::Coroutine zero =
        host->StartCoroutine(Routines::RepeatActionForDuration(0, [&](float p) { seen.push_back(p); }));
    EXPECT_TRUE(zero.IsRunning());
    world.Frames(1);
    EXPECT_FALSE(zero.IsRunning());
    EXPECT_EQ(seen, std::vector<float>{0});
}

// Hiding the host ends its routines for good. Showing it again for a full second, twice the wait,
// does not bring the action back.
TEST_F(RoutinesTest, AHiddenHostNeverActs) {
    bool acted = false;
    host->StartCoroutine(Routines::WaitForSecondsThenDoAction(0.5f, [&] { acted = true; }));
    host->gameObject()->SetActive(false);
    world.Frames(4);
    host->gameObject()->SetActive(true);
    world.Frames(4);
    EXPECT_FALSE(acted);
}

TEST_F(RoutinesTest, PersistentHostOutlivesTheStarter) {
    bool inner = false, after = false;
    // A checked reference, which turns false once its object is destroyed, so the helper can tell
    // that its starter is gone.
    engine::Ref<engine::Component> gone(world.Add<Toolbox::Surrogate>("Screen"));
    engine::Object::Destroy(gone->gameObject());
    world.Frames(1);
    ASSERT_FALSE(gone);
    // The starter is gone: the routine runs on the persistent host instead.
    host->StartCoroutine(Routines::WaitForRoutineThenDoAction(
        gone, Routines::WaitForFramesThenDoAction(2, [&] { inner = true; }), [&] { after = true; }));
    world.Frames(2);
    // The inner routine acts in frame 2 and the follow-up one frame later.
    EXPECT_TRUE(inner);
    world.Frames(1);
    EXPECT_TRUE(after);
    ASSERT_NE(Routines::surrogate(), nullptr);
    EXPECT_EQ(Routines::surrogate()->gameObject()->Name(), "[Toolbox.Routines.Surrogate]");

    // Unloading after 30 frames goes on although the screen that asked is hidden by then.
    bool unloaded = false;
    auto* screen = world.Add<Toolbox::Surrogate>("Home");
    // With zero frames to wait, the action runs inside this call, so the unloading has begun
    // before the screen is hidden.
    screen->StartCoroutine(Routines::WaitForFramesThenDoAction(0, [&] {
        Routines::surrogate()->StartCoroutine(Routines::UnloadUnusedAssets(30, [&] { unloaded = true; }));
    }));
    screen->gameObject()->SetActive(false);
    world.Frames(29);
    EXPECT_FALSE(unloaded);
    world.Frames(3);
    EXPECT_TRUE(unloaded);
}

TEST_F(RoutinesTest, AThrowingActionEndsItsRoutineLogged) {
    LogCapture log;
    int calls = 0;
    // Progress is 0 in the start call and 0.25 in the first frame, where it throws. That makes two
    // calls; the remaining frames add none.
    engine::Coroutine running = host->StartCoroutine(Routines::RepeatActionForDuration(1, [&](float p) {
        ++calls;
        if (p > 0) throw std::runtime_error("broken step");
    }));
    world.Frames(3);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(running.IsRunning());
    EXPECT_TRUE(log.Contains("broken step"));
}

} // namespace

namespace {

// The build callback runs once for each real load, so the count shows whether the second request
// loaded anything.
TEST_F(RoutinesTest, LoadsASceneOnlyWhenItIsNotLoaded) {
    int builds = 0;
    engine::SceneManager::Register("Extra", [&](engine::Scene&) { ++builds; });
    engine::Coroutine loading = host->StartCoroutine(Routines::LoadSceneAsyncIfNotLoaded("Extra", true));
    EXPECT_TRUE(loading.IsRunning());
    world.Frames(2);
    EXPECT_FALSE(loading.IsRunning());
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(engine::SceneManager::IsLoaded("Test")); // additive: the first scene stays
    engine::Coroutine again = host->StartCoroutine(Routines::LoadSceneAsyncIfNotLoaded("Extra", true));
    EXPECT_FALSE(again.IsRunning()); // already loaded: ends in its first step
    world.Frames(2);
    EXPECT_EQ(builds, 1);
}

} // namespace
