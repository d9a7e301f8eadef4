#pragma once
// Loads one scene additively at a time on a proxy object of its own, and tells when it has loaded.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

namespace Toolbox {

class Surrogate;

class SceneLoad {
public:
    static inline engine::Event<const std::string&> onSceneLoaded;

    // Does nothing while a load runs.
    static void BeginAsyncLoad(const std::string& sceneName);
    static bool isLoading() { return static_cast<bool>(operation); }
    static float progress() { return operation ? operation->Progress() : 0.0f; }
    // Ends in the first step in which no load runs.
    static engine::Routine WaitForLoadToFinish();

private:
    static engine::Routine LoadRoutine(std::string sceneName, engine::Ref<Surrogate> proxy);
    static inline engine::AsyncOperationPtr operation;
};

} // namespace Toolbox
