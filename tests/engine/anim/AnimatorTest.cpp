/*
 * Plays clips through an Animator at a fixed 60 frames a second and checks when events fire, which
 * state is current and how the animated scale moves. The fixture's player advances time, and
 * events reach either a receiver component on the same object or a handler registered by name.
 * Expected times are therefore frame counts, and each Frames call goes on from where the previous
 * one stopped.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Takes the reward box's events by name, as the game's components do.
struct Box : Component, AnimationEventReceiver {
    std::vector<std::string> heard;
    bool OnAnimationEvent(const AnimationEvent& e) override {
        if (e.functionName != "PauseAnimation" && e.functionName != "Land") return false;
        // Adding 0.5 before the cast rounds to the nearest frame, so a time summed to just under
        // 15/60 still reads 15, not 14.
        heard.push_back(e.functionName + "@" +
                        std::to_string(static_cast<int>(Time::ScaledTime() * 60.0 + 0.5)));
        // Disabling from inside the callback holds the clip at the event that asked for it.
        if (e.functionName == "PauseAnimation") GetComponent<Animator>()->Enabled(false);
        return true;
    }
};

struct AnimatorTest : ::testing::Test {
    Player player;
    void SetUp() override { UIServices::Install(player); }
    void Frames(int n) { player.RunFrames(n, 1.0 / 60.0); }
};

TEST_F(AnimatorTest, ClipEventsFireAtTheirTimesAndDisablingPausesIt) {
    auto* go = GameObject::Create("RewardBox");
    auto* rt = go->AddComponent<RectTransform>();
    auto* box = go->AddComponent<Box>();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    // Scale climbs from 0 to 1 in half a second, so after 14 frames it is (14/60) / 0.5 = 28/60.
    clip->AddKeys("", AnimatedProperty::LocalScale, {{0.0f, 0.0f}, {0.5f, 1.0f}});
    clip->AddEvent(0.25f, "Land").AddEvent(0.5f, "PauseAnimation").AddEvent(0.75f, "Land");
    auto* animator = go->AddComponent<Animator>();
    animator->AddState("open", clip);

    Frames(14); // t = 14/60 < 0.25
    EXPECT_TRUE(box->heard.empty());
    EXPECT_NEAR(rt->LocalScale().x, 28.0f / 60.0f, 1e-4f);
    Frames(1); // t = 0.25
    EXPECT_EQ(box->heard, (std::vector<std::string>{"Land@15"}));
    Frames(30);
    EXPECT_EQ(box->heard.back(), "PauseAnimation@30");
    EXPECT_FALSE(animator->Enabled());
    float paused = animator->NormalizedTime();
    // Another second would carry a running clip past the Land at 0.75, so a count still at two
    // shows it stood still.
    Frames(60);
    EXPECT_EQ(animator->NormalizedTime(), paused);
    EXPECT_EQ(box->heard.size(), 2u);

    animator->Enabled(true); // the player opens the box: the clip carries on from the pause
    // Fifteen frames on from the pause at 0.5 reach 0.75, where Land fires again; the scale has
    // held its last key since 0.5.
    Frames(15);
    EXPECT_EQ(box->heard.size(), 3u);
    EXPECT_EQ(rt->LocalScale().x, 1.0f);
}

TEST_F(AnimatorTest, TriggersAndBoolsMoveBetweenStatesAndLoopsRepeatEvents) {
    auto* go = GameObject::Create("Highlight");
    go->AddComponent<RectTransform>();
    auto idle = std::make_shared<AnimationClip>();
    idle->loop = true;
    idle->length = 0.5f;
    idle->AddEvent(0.0f, "Tick");
    auto flash = std::make_shared<AnimationClip>();
    flash->length = 0.25f;
    auto* animator = go->AddComponent<Animator>();
    animator->AddState("idle", idle).AddState("flash", flash).AddTrigger("go").AddBool("centre");
    animator->AddTransition({"", "flash", {{"go", true}}});
    // No condition is needed: the exit time of 1.0 is one full play of flash, 0.25 s or 15 frames.
    animator->AddTransition({"flash", "idle", {}, true, 1.0f});
    int ticks = 0;
    animator->AddEventHandler("Tick", [&](const AnimationEvent&) { ++ticks; });

    Frames(61); // a second and a frame: passes at 0, 0.5 and 1.0
    EXPECT_EQ(ticks, 3);
    animator->SetTrigger("go");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("flash"));
    Frames(15); // the flash ends and goes back to idle on its own
    EXPECT_TRUE(animator->IsInState("idle"));
    animator->SetBool("centre", true);
    EXPECT_TRUE(animator->GetBool("centre"));
}

} // namespace
