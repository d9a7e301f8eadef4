/*
 * Checks the easing curves and then steps a tween service by hand, with no player and no real time
 * passing, so each value follows from the steps given. Tweens read their start through a getter
 * and write through a setter that captures a test's variable. Update takes the scaled and the
 * unscaled time of a frame, and every change to a value after a tween is set up comes from such a
 * step or from a completing kill. Sequences, loops, handles, targets and callbacks are checked by
 * comparing those variables and the count of active tweens.
 */
#include "engine/tween/TweenService.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TweenServiceTest : public ::testing::Test {
protected:
    void SetUp() override { service.Init(true, 8, 4); }
    // Steps n frames of dt seconds.
    void Step(int n, float dt = 0.1f) {
        // Scaled and unscaled time advance alike here; the test of time scale calls Update itself
        // with two different values.
        for (int i = 0; i < n; ++i)
            service.Update(dt, dt);
    }
    // Every tween made here writes the one field value, so a test that needs independent tweens
    // calls To with variables of its own.
    TweenHandle FloatTween(float end, float duration) {
        return service.To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    TweenService service;
    float value = 0.0f;
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHitKnownMidpoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InOutQuad at 0.25 is 2 * 0.0625 = 0.125. OutBounce first touches 1 at 1/2.75. The Back
    // curves leave the range 0 to 1: InBack at 0.5 is 2.70158 * 0.125 - 1.70158 * 0.25 =
    // -0.0876975, and OutBack mirrors it.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::InSine, 2.0f / 3.0f, 0.5f}, {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << ToString(c.ease);
    }
    // Walks the enum by number, so it relies on values without gaps and on InOutBounce being the
    // last; an ease added after it would go unchecked.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-5f) << ToString(ease);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-5f) << ToString(ease);
    }
    // Elastic overshoots past its end before settling.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

// A still window may rest until a delayed tween starts, and not while one moves.
TEST_F(TweenServiceTest, NextDeadlineIsTheEndOfTheFirstStartDelay) {
    // Only the service is stepped in this test, not the clock, so now stays valid as the base for
    // each deadline.
    const double now = Time::UnscaledTime();
    EXPECT_EQ(service.NextDeadline(), std::numeric_limits<double>::infinity());
    FloatTween(1, 1).SetDelay(1.5f).SetUpdate(true);
    EXPECT_DOUBLE_EQ(service.NextDeadline() - now, 1.5);
    // It has no delay, so if paused tweens counted, the deadline would drop to now.
    auto paused = FloatTween(1, 1);
    paused.Pause();
    EXPECT_DOUBLE_EQ(service.NextDeadline() - now, 1.5);
    Step(1, 0.5f);
    // Half a second of the 1.5 s delay has been used up, which leaves 1.0.
    EXPECT_NEAR(service.NextDeadline() - now, 1.0, 1e-6);
    FloatTween(1, 1);
    EXPECT_EQ(service.NextDeadline(), now);
}

TEST_F(TweenServiceTest, ValuesAtFixedStepsFollowTheEaseAndDelay) {
    struct Case {
        Ease ease;
        std::vector<float> expected; // after each 0.1 s frame, duration 0.4 s after a 0.1 s delay
    };
    // The first frame uses up the delay, so the second is at 0.1 / 0.4 = 0.25 of the way: InQuad
    // gives 0.0625 * 100 = 6.25 and OutQuad (1 - 0.5625) * 100 = 43.75.
    const Case cases[] = {
        {Ease::Linear, {0.0f, 25.0f, 50.0f, 75.0f, 100.0f}},
        {Ease::InQuad, {0.0f, 6.25f, 25.0f, 56.25f, 100.0f}},
        {Ease::OutQuad, {0.0f, 43.75f, 75.0f, 93.75f, 100.0f}},
    };
    for (const auto& c : cases) {
        // The tween takes its start from the getter, so the 100 left by the previous row would
        // spoil this one.
        value = 0.0f;
        bool completed = false;
        FloatTween(100.0f, 0.4f).SetDelay(0.1f).SetEase(c.ease).OnComplete([&] { completed = true; });
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Step(1);
            EXPECT_NEAR(value, c.expected[i], 1e-3f) << ToString(c.ease) << " frame " << i;
        }
        EXPECT_TRUE(completed);
        EXPECT_EQ(service.ActiveCount(), 0u);
    }
}

TEST_F(TweenServiceTest, YoyoGoesThereAndBackRestartJumpsAndEndlessNeverEnds) {
    // Each direction is a loop of its own: two loops of 0.2 s fill the four steps, giving 5, 10, 5
    // and 0.
    auto h = FloatTween(10.0f, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Step(1);
        seen.push_back(value);
    }
    EXPECT_NEAR(seen[0], 5.0f, 1e-4f);
    EXPECT_NEAR(seen[1], 10.0f, 1e-4f);
    EXPECT_NEAR(seen[2], 5.0f, 1e-4f);
    EXPECT_NEAR(seen[3], 0.0f, 1e-4f);
    EXPECT_FALSE(h.IsActive());

    value = 0.0f;
    FloatTween(10.0f, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    Step(3);
    EXPECT_NEAR(value, 5.0f, 1e-4f); // second loop, halfway from the start again

    value = 0.0f;
    auto pulse = FloatTween(1.0f, 0.6f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Ten seconds, more than sixteen loops of 0.6 s.
    Step(100);
    EXPECT_TRUE(pulse.IsActive());
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenServiceTest, RelativeAndFromTweens) {
    value = 5.0f;
    // The end becomes an offset from the start: 5 + 10 = 15.
    FloatTween(10.0f, 0.2f).SetEase(Ease::Linear).SetRelative();
    Step(2);
    EXPECT_NEAR(value, 15.0f, 1e-4f);

    value = 1.0f;
    // The tween runs from the given 0 back to the 1 that value held before the call.
    FloatTween(0.0f, 0.2f).SetEase(Ease::Linear).From(0.0f);
    EXPECT_EQ(value, 0.0f); // jumps to the from-value at once
    Step(1);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Step(1);
    EXPECT_NEAR(value, 1.0f, 1e-4f);
}

TEST_F(TweenServiceTest, SequenceCarriesLeftoverTimeAndFiresCallbacksInOrder) {
    std::vector<std::string> log;
    float a = 0.0f;
    float b = 0.0f;
    auto ta = service.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.25f).SetEase(Ease::Linear);
    auto tb = service.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.25f).SetEase(Ease::Linear);
    Sequence s = service.CreateSequence();
    // On the timeline a runs from 0 to 0.25, the gap lasts to 0.35 where the callback sits, and b
    // runs from 0.35 to 0.6.
    s.Append(ta).AppendInterval(0.1f).AppendCallback([&] { log.push_back("middle"); }).Append(tb);
    s.InsertCallback(0.0f, [&] { log.push_back("start"); });
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_EQ(service.ActiveCount(), 1u); // the nested tweens run inside the sequence

    Step(1, 0.2f); // t = 0.2
    EXPECT_NEAR(a, 0.8f, 1e-4f);
    Step(1, 0.2f); // t = 0.4: a done, the interval ends at 0.35, b has run 0.05 s
    EXPECT_EQ(a, 1.0f);
    // The step crosses the gap and hands its last 0.05 s to b: 0.05 / 0.25 = 0.2. If leftover time
    // were lost, b would still be 0.
    EXPECT_NEAR(b, 0.2f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle"}));
    Step(1, 0.2f); // t = 0.6, the end
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "done"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(tb.IsActive());
}

TEST_F(TweenServiceTest, SequenceJoinInsertAndLoops) {
    float a = 0.0f, b = 0.0f;
    int calls = 0;
    auto ta = service.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.4f).SetEase(Ease::Linear);
    auto tb = service.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.2f).SetEase(Ease::Linear);
    Sequence s = service.CreateSequence();
    // Join starts b together with a, so a loop lasts as long as the longer one, 0.4 s, and the
    // callback fires at its end.
    s.Append(ta).Join(tb).AppendCallback([&] { ++calls; }).SetLoops(2);
    Step(1, 0.2f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.0f);
    Step(1, 0.3f); // 0.5: second loop restarted 0.1 s ago
    EXPECT_EQ(calls, 1);
    // Both start again from 0 in the second loop: 0.1 / 0.4 = 0.25 and 0.1 / 0.2 = 0.5.
    EXPECT_NEAR(a, 0.25f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    // Goes far past the end at 0.8 s; the surplus must not fire the callback a third time.
    Step(1, 1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenServiceTest, KillByTargetWithAndWithoutCompleting) {
    // Targets serve as addresses for finding tweens; the integers' values play no part.
    int targetA = 0, targetB = 0;
    float x = 0.0f, y = 0.0f;
    bool xDone = false, yDone = false;
    service.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetTarget(&targetA).OnComplete([&] {
        xDone = true;
    });
    service.To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f).SetTarget(&targetB).OnComplete([&] {
        yDone = true;
    });
    Step(1);
    EXPECT_TRUE(service.IsTweening(&targetA));
    // Returns how many tweens were killed. A plain kill leaves the value where it was and skips
    // OnComplete, while passing true below jumps to the end value and calls it.
    EXPECT_EQ(service.Kill(&targetA), 1);
    EXPECT_FALSE(service.IsTweening(&targetA));
    EXPECT_FALSE(xDone);
    float frozen = x;
    Step(2);
    EXPECT_EQ(x, frozen);

    EXPECT_EQ(service.Kill(&targetB, true), 1);
    EXPECT_TRUE(yDone);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(service.ActiveCount(), 0u);
}

TEST_F(TweenServiceTest, StaleHandlesAndDeadTargetsAndRecycling) {
    auto first = FloatTween(1.0f, 0.1f);
    Step(1);
    EXPECT_FALSE(first.IsActive());
    auto second = FloatTween(2.0f, 0.1f); // may reuse the same storage
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first.IsActive());
    first.Kill(); // a stale handle reaches nothing
    EXPECT_TRUE(second.IsActive());

    bool alive = true;
    bool killed = false;
    float v = 0.0f;
    // The second argument tells the service whether the target still lives. Once it says no, the
    // next step kills the tween without writing to v again.
    service.To([&] { return v; }, [&](float n) { v = n; }, 1.0f, 1.0f)
        .SetTarget(&alive, [&] { return alive; })
        .OnKill([&] { killed = true; });
    Step(1);
    alive = false;
    float before = v;
    Step(1);
    EXPECT_TRUE(killed);
    EXPECT_EQ(v, before);
}

TEST_F(TweenServiceTest, UnscaledTweensIgnoreTimeScaleAndCallbacksMayKillOrCreate) {
    float scaled = 0.0f, unscaled = 0.0f;
    service.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    service.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    service.Update(0.0f, 0.5f); // time scale 0
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    // Clears the two tweens above, whose leftovers would upset the count checked at the end.
    service.KillAll();

    float chained = 0.0f;
    TweenHandle next;
    // Creates a tween while the service is in the middle of its update, so the list being stepped
    // has to cope with growing.
    FloatTween(1.0f, 0.1f).OnComplete([&] {
        next = service.To([&] { return chained; }, [&](float v) { chained = v; }, 1.0f, 0.1f)
                   .SetEase(Ease::Linear);
    });
    Step(1);
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(chained, 0.0f); // made during the step: starts next frame
    Step(1);
    EXPECT_EQ(chained, 1.0f);

    // A throwing callback is logged and the service goes on.
    FloatTween(1.0f, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    Step(1);
    // The tween whose callback threw is removed like any finished one.
    EXPECT_EQ(service.ActiveCount(), 0u);
}

} // namespace
