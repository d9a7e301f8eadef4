#pragma once
// The daily-reward and chapter-rewards popups, from their object templates: the templates hold the
// layout and the references; this wires the buttons to the popups' codes and gives the gift boxes
// their animation.
namespace engine {
class GameObject;
}
class UIChapterRewardsPopup;
class UIDailyRewardPopup;

namespace scenes::RewardPopupsLayout {

// Null when the template can't be loaded (logged); the facade then answers as closed.
UIDailyRewardPopup* BuildDailyRewardPopup(engine::GameObject* parent);
UIChapterRewardsPopup* BuildChapterRewardsPopup(engine::GameObject* parent);

} // namespace scenes::RewardPopupsLayout
