#pragma once
// The daily reward's gift box: its animation swells it, opens it by itself and switches the closed
// picture off when it is open; the animation's events play the reward sounds, only once the popup above
// it has been shown and the boot overlay is gone.
#include "foundation/BaseSceneComponent.h"

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {
class AnimationClip;
}
class UIDailyRewardPopup;

class UIDailyRewardBox : public BaseSceneComponent, public engine::AnimationEventReceiver {
public:
    engine::Ref<UIDailyRewardPopup> popup;

    // The box's animation; its children "reward_box_closed", "reward_box_opening" and "reward_box_open"
    // are the frames.
    static std::shared_ptr<const engine::AnimationClip> OpenClip();

    void Start() override;
    // Nothing to set in a template: the parts are found at start.
    template <class V> void Fields(V&) {}

    void PlaySfxSwell() { PlaySfx("DailyRewardSwell"); }
    void PlaySfxSwellShort() { PlaySfx("DailyRewardSwellShort"); }
    void PlaySfxThud() { PlaySfx("DailyRewardThud"); }
    void PlaySfxPop() { PlaySfx("DailyRewardPop"); }
    void PlaySfxFanfare() { PlaySfx("DailyRewardFanfare"); }
    void PlaySfx(const std::string& name);

    bool OnAnimationEvent(const engine::AnimationEvent& e) override;
};
