#pragma once
// The survey wall's managers in the main scene: the partner's wrapper (switched off until the survey
// controller turns it on), the controller and the reward listener.
namespace scenes {

void BuildSurveyWallManagers();

} // namespace scenes
