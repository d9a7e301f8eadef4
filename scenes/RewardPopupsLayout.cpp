/*
 * Builds two reward popups from templates and connects their button taps and the opening clips of
 * their boxes. Both builders go the same way: instantiate, look up the popup component, return
 * null if there is none, then wire by object path. The paths have to match the object names in the
 * template, because a path that finds nothing is passed over silently.
 */
#include "scenes/RewardPopupsLayout.h"

#include "scenes/SceneBuilding.h"

#include "economy/UIChapterRewardsPopup.h"
#include "economy/UIDailyRewardBox.h"
#include "economy/UIDailyRewardPopup.h"
#include "ui/UIRewardBox.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include <functional>
#include <memory>
#include <string>

namespace scenes::RewardPopupsLayout {

namespace {

void OnClick(engine::GameObject* root, const std::string& path, std::function<void()> action) {
    engine::GameObject* object = root->Find(path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.Subscribe(std::move(action));
}

// Each tap of the button reports its code to the popup.
void Code(engine::GameObject* root, const std::string& path, UIPopup* popup, int code) {
    // The lambda holds the bare popup pointer, so the popup has to live as long as the button can
    // be tapped; here both belong to the same template tree.
    OnClick(root, path, [popup, code] { popup->OnButtonClick(code); });
}

void Animate(engine::GameObject* root, const std::string& path,
             std::shared_ptr<const engine::AnimationClip> clip) {
    if (engine::GameObject* box = root->Find(path))
        box->AddComponent<engine::Animator>()->AddState("Open", clip);
}

} // namespace

UIDailyRewardPopup* BuildDailyRewardPopup(engine::GameObject* parent) {
    engine::GameObject* root = FromTemplate("DailyReward/DailyRewardPopup", parent);
    UIDailyRewardPopup* popup = root ? root->GetComponent<UIDailyRewardPopup>() : nullptr;
    if (!popup) return nullptr;
    Code(root, "Body/Content/MainButton", popup, UIDailyRewardPopup::CONTINUE);
    Code(root, "Body/Content/XButton", popup, UIPopup::CLOSE);
    Code(root, "Body/Content/InfoButton", popup, UIDailyRewardPopup::INFO);
    Code(root, "Body/Content/WatchVideo/YesButton", popup, UIDailyRewardPopup::VIDEO_YES);
    Code(root, "Body/Content/WatchVideo/NoButton", popup, UIDailyRewardPopup::VIDEO_NO);
    Animate(root, "Body/Content/Box", UIDailyRewardBox::OpenClip());
    return popup;
}

UIChapterRewardsPopup* BuildChapterRewardsPopup(engine::GameObject* parent) {
    engine::GameObject* root = FromTemplate("ChapterRewards/ChapterRewardsPopup", parent);
    UIChapterRewardsPopup* popup = root ? root->GetComponent<UIChapterRewardsPopup>() : nullptr;
    if (!popup) return nullptr;
    Code(root, "Body/Content/MainButton", popup, UIChapterRewardsPopup::MAINBUTTON);
    Code(root, "Body/Content/XButton", popup, UIPopup::CLOSE);
    Code(root, "Body/Content/InfoButton", popup, UIChapterRewardsPopup::INFO);
    // This tap goes to a method of its own rather than through OnButtonClick with a code, hence
    // OnClick instead of Code.
    OnClick(root, "Body/Content/LuckyDip/Button", [popup] { popup->OnVideoAdLuckyDipButton(); });
    Animate(root, "Body/Content/RewardBox", UIRewardBox::OpenClip());
    return popup;
}

} // namespace scenes::RewardPopupsLayout
