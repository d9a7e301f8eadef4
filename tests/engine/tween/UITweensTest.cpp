/*
 * Runs the ready-made tweens for UI components inside a player's frames and checks that they reach
 * the components, end on time and stop when their target is destroyed.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIServices.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct UITweensTest : ::testing::Test {
    Player player;
    void SetUp() override {
        UIServices::Install(player);
        // Needs the services installed first, because the instance is used without a null check.
        TweenService::Instance()->Init(true, 200, 60);
    }
    // A frame is 0.05 s, so two frames make 0.1 s, half of a 0.2 s tween.
    void Frames(int n) { player.RunFrames(n, 0.05); }
};

TEST_F(UITweensTest, TweensRunInTheFrameAndDieWithTheirTarget) {
    auto* go = GameObject::Create("Icon");
    auto* rt = go->AddComponent<RectTransform>();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = go->AddComponent<Image>();
    Tweens::Scale(rt, 1.25f, 0.1f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tweens::Fade(group, 0.0f, 0.2f).SetEase(Ease::Linear);
    Tweens::ColorTo(image, {0.5f, 0.5f, 0.5f, 1}, 0.2f).SetEase(Ease::Linear);
    Tweens::Size(rt, {200, 50}, 0.2f).SetEase(Ease::Linear);
    Frames(2); // 0.1 s
    // The first yoyo loop has just ended at its peak, while the 0.2 s tweens are halfway.
    EXPECT_NEAR(rt->LocalScale().x, 1.25f, 1e-5f);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-5f);
    EXPECT_NEAR(image->color.r, 0.75f, 1e-5f);
    EXPECT_NEAR(rt->SizeDelta().x, 150.0f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(rt->LocalScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(TweenService::Instance()->ActiveCount(), 0u);

    // A pulse on a target that is destroyed ends with it, and kill-by-target finds the right ones.
    auto pulse = Tweens::ColorTo(image, {0.5f, 0.5f, 0.5f, 1}, 0.6f).SetLoops(-1, LoopType::Yoyo);
    auto move = Tweens::MoveBy(rt, {100, 0, 0}, 1.0f);
    // Just the move goes: the pulse was made on the image, a different target although both sit on
    // the same object.
    EXPECT_EQ(TweenService::Instance()->Kill(rt), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(pulse.IsActive());
    // Nobody kills the pulse, and it loops without end, so only the loss of its target can stop
    // it.
    Object::Destroy(go);
    Frames(2);
    EXPECT_FALSE(pulse.IsActive());
}

} // namespace
