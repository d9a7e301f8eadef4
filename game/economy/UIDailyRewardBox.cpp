/*
 * Supplies the gift box's opening animation and turns the events it fires into sounds. The clip is
 * built on the first call and shared afterwards. OnAnimationEvent matches an event's function name
 * to a sound method, and those methods end in PlaySfx, which decides whether anything is heard.
 */
#include "economy/UIDailyRewardBox.h"

#include "economy/UIDailyRewardPopup.h"
#include "foundation/Boot.h"
#include "foundation/audio/Sfx.h"
#include "ui/UIRewardBox.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

std::shared_ptr<const engine::AnimationClip> UIDailyRewardBox::OpenClip() {
    // The chapter-rewards box's animation, without the pause for the player's tap.
    static const std::shared_ptr<const engine::AnimationClip> clip = UIRewardBox::MakeOpenClip(false);
    return clip;
}

void UIDailyRewardBox::Start() {
    BaseSceneComponent::Start();
    // Until this lookup has run popup is empty, and PlaySfx stays silent.
    popup = gameObject()->GetComponentInParent<UIDailyRewardPopup>(true);
}

void UIDailyRewardBox::PlaySfx(const std::string& name) {
    UIDailyRewardPopup* shown = popup.Get();
    if (Boot::InstanceExists() || !shown || shown->showCount <= 0) return;
    if (Sfx::InstanceExists()) Sfx::Instance()->Play(name, 0.0f);
}

bool UIDailyRewardBox::OnAnimationEvent(const engine::AnimationEvent& e) {
    const std::string& f = e.functionName;
    if (f == "PlaySfxSwell")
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
    // True means the name was one of the five above; an unknown name plays nothing.
    return true;
}
