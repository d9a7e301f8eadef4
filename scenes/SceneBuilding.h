#pragma once
// What scene code builds with: trees from object templates, and the screen canvases they go under.
// Screens and popups are templates (assets/Resources/ObjectTemplate/, see assets/README.md "Templates");
// code only chooses which to instantiate and wires what crosses templates.
#include "engine/core/GameObject.h"

#include <string>

namespace scenes {

// A new tree from the object template at `path` (Resources/ObjectTemplate/<path>.json) under `parent`,
// with the game's components registered; null when the template can't be loaded (logged).
engine::GameObject* FromTemplate(const std::string& path, engine::GameObject* parent);
// A root canvas over the screen ("Common/ScreenCanvas": scaled from the 1080 x 1920 reference, with a
// raycaster), drawn in `sortingOrder` among the canvases.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder);

} // namespace scenes
