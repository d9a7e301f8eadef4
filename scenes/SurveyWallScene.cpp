#include "scenes/SurveyWallScene.h"

#include "ads/TR.h"
#include "ads/TapResearchController.h"
#include "ads/TapResearchRewardListener.h"

#include "engine/core/GameObject.h"

namespace scenes {

void BuildSurveyWallManagers() {
    // Its set-up runs once the controller enables it, when remote configuration switches the wall on.
    engine::GameObject::Create("TR")->AddComponent<TR>()->Enabled(false);
    engine::GameObject::Create("TapResearchController")->AddComponent<TapResearchController>();
    engine::GameObject::Create("TapResearchRewardListener")->AddComponent<TapResearchRewardListener>();
}

} // namespace scenes
