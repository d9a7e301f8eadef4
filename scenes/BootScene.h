#pragma once
// The first scene: the event system, the crash reporter's entry, the analytics platform's wrappers, the
// per-version configuration store and the boot overlay over everything.
#include "engine/core/Scene.h"

namespace scenes {

inline constexpr const char* BootSceneName = "Boot";
// The overlay's canvas draws above every canvas of "Main".
inline constexpr int BootCanvasSortingOrder = 1000;

void BuildBootScene(engine::Scene& scene);

} // namespace scenes
