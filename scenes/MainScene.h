#pragma once
// The main scene "Main": every manager of the game (the data owners start before the views that read
// them, by their execution order) and the canvas the screens and popups are built on.
#include "engine/core/Scene.h"

namespace engine {
class GameObject;
}

namespace scenes {

inline constexpr const char* MainSceneName = "Main";

void BuildMainScene(engine::Scene& scene);
// The managers alone (tests build them without the views).
void BuildMainManagers();
// The screens and popups on the main canvas; each feature adds its own views from here.
void BuildMainViews(engine::GameObject* canvas);

} // namespace scenes
