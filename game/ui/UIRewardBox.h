#pragma once
// The gift box of the chapter-rewards popup and the prize announcement. Its animation swells the box,
// pauses it until the player opens it (ContinueAnimation), then opens it; the animation's events play
// the reward sounds. The box animating in the scene at start-up, or under a chapter-rewards popup that
// has never been shown, makes no sound.
#include "foundation/BaseSceneComponent.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {
class AnimationClip;
class Animator;
} // namespace engine
class UIChapterRewardsPopup;

class UIRewardBox : public BaseSceneComponent, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<UIChapterRewardsPopup> chapterRewardsPopup;

    // The box's animation: pops in and swells, pauses to be opened, then the lid lifts and it lands
    // open. Its children "reward_box_closed", "reward_box_opening" and "reward_box_open" are the frames.
    static std::shared_ptr<const engine::AnimationClip> OpenClip();
    // The same animation, with or without its pause.
    static std::shared_ptr<engine::AnimationClip> MakeOpenClip(bool pauses);

    void Start() override;
    // Nothing to set in a template: the parts are found at start.
    template <class V> void Fields(V&) {}

    // Switch the animator off and on.
    void PauseAnimation();
    void ContinueAnimation();

    // Animation-event handlers.
    void PlaySfxSwell() { PlaySfx("DailyRewardSwell"); }
    void PlaySfxSwellShort() { PlaySfx("DailyRewardSwellShort"); }
    void PlaySfxThud() { PlaySfx("DailyRewardThud"); }
    void PlaySfxPop() { PlaySfx("DailyRewardPop"); }
    void PlaySfxFanfare() { PlaySfx("DailyRewardFanfare"); }
    // Plays once the boot overlay is gone, and only under a chapter-rewards popup already shown.
    void PlaySfx(const std::string& name);

    bool OnAnimationEvent(const engine::AnimationEvent& e) override;
};
