/*
 * Builds the gift box's animation in code and answers the events that animation fires. The clip
 * runs up to its pause event, which switches the animator off; ContinueAnimation switches it on
 * again and the rest of the clip opens the box. Sound events pass through PlaySfx, which decides
 * whether they are heard.
 */
#include "ui/UIRewardBox.h"

#include "economy/UIChapterRewardsPopup.h"
#include "foundation/Boot.h"
#include "foundation/audio/Sfx.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

// Built on the first call and shared by later ones, hence const; MakeOpenClip returns a fresh clip
// that its caller may change.
std::shared_ptr<const engine::AnimationClip> UIRewardBox::OpenClip() {
    static const std::shared_ptr<const engine::AnimationClip> clip = MakeOpenClip(true);
    return clip;
}

std::shared_ptr<engine::AnimationClip> UIRewardBox::MakeOpenClip(bool pauses) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = "Open";
    c->length = 2.2f;
    using P = engine::AnimatedProperty;
    c->AddKeys("", P::LocalScale,
               {{0.0f, 0.0f},
                {0.3f, 1.1f},
                {0.4f, 1.0f},
                {0.6f, 1.08f},
                {0.8f, 1.0f},
                {1.0f, 1.0f},
                {1.3f, 1.12f},
                {1.5f, 0.95f},
                {1.7f, 1.0f}});
    // Each frame goes off over the same 0.01 s in which the next comes on: closed gives way to
    // opening at 1.31 s, opening to open at 1.51 s. Move such keys in pairs, or the box shows two
    // frames or none.
    c->AddKeys("reward_box_closed", P::Active, {{0.0f, 1.0f}, {1.3f, 1.0f}, {1.31f, 0.0f}});
    c->AddKeys("reward_box_opening", P::Active,
               {{0.0f, 0.0f}, {1.3f, 0.0f}, {1.31f, 1.0f}, {1.5f, 1.0f}, {1.51f, 0.0f}});
    c->AddKeys("reward_box_open", P::Active, {{0.0f, 0.0f}, {1.5f, 0.0f}, {1.51f, 1.0f}});
    c->AddEvent(0.0f, "PlaySfxSwell");
    // The pause falls where the scale rests at 1 (0.8 to 1.0 s), so the box waits at its normal
    // size, and the events from 1.0 s on wait with it.
    if (pauses) c->AddEvent(0.9f, "PauseAnimation");
    c->AddEvent(1.0f, "PlaySfxSwellShort");
    c->AddEvent(1.3f, "PlaySfxThud");
    c->AddEvent(1.5f, "PlaySfxPop");
    c->AddEvent(1.7f, "PlaySfxFanfare");
    return c;
}

void UIRewardBox::Start() {
    BaseSceneComponent::Start();
    animator = gameObject()->GetComponent<engine::Animator>();
    chapterRewardsPopup = gameObject()->GetComponentInParent<UIChapterRewardsPopup>(true);
}

void UIRewardBox::PauseAnimation() {
    if (engine::Animator* a = animator.Get()) a->Enabled(false);
}

void UIRewardBox::ContinueAnimation() {
    if (engine::Animator* a = animator.Get()) a->Enabled(true);
}

void UIRewardBox::PlaySfx(const std::string& name) {
    if (Boot::InstanceExists()) return;
    // A box with no chapter-rewards popup above it passes this check and plays.
    if (UIChapterRewardsPopup* popup = chapterRewardsPopup.Get(); popup && popup->showCount <= 0) return;
    if (Sfx::InstanceExists()) Sfx::Instance()->Play(name, 0.0f);
}

// Event names are matched as text against those added in MakeOpenClip; a new name there needs a
// branch here, or it is reported as not handled.
bool UIRewardBox::OnAnimationEvent(const engine::AnimationEvent& e) {
    const std::string& f = e.functionName;
    if (f == "PauseAnimation")
        PauseAnimation();
    else if (f == "PlaySfxSwell")
        PlaySfxSwell();
    else if (f == "PlaySfxSwellShort")
        PlaySfxSwellShort();
    else if (f == "PlaySfxThud")
        PlaySfxThud();
    else if (f == "PlaySfxPop")
        PlaySfxPop();
    else if (f == "PlaySfxFanfare")
        PlaySfxFanfare();
    else
        return false;
    return true;
}
