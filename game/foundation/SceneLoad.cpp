/*
 * Runs one additive scene load as a coroutine on a throwaway object, with the shared operation
 * handle serving both as the busy flag and as the source of the progress value.
 */
#include "foundation/SceneLoad.h"

#include "foundation/helpers/Surrogate.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Toolbox {

void SceneLoad::BeginAsyncLoad(const std::string& sceneName) {
    if (operation) return;
    auto* proxy = engine::GameObject::Create("[Toolbox.SceneLoad.Proxy]")->AddComponent<Surrogate>();
    proxy->StartCoroutine(LoadRoutine(sceneName, engine::Ref<Surrogate>(proxy)));
}

engine::Routine SceneLoad::LoadRoutine(std::string sceneName, engine::Ref<Surrogate> proxy) {
    operation = engine::SceneManager::LoadSceneAsync(sceneName, true);
    if (operation)
        while (!operation->IsDone())
            co_await engine::NextFrame();
    bool loaded = static_cast<bool>(operation);
    // Cleared before the event goes out, so that a handler of onSceneLoaded sees no load running
    // and can begin the next one. The outcome was copied to loaded first; a load that never began
    // raises nothing, yet its proxy is still destroyed below.
    operation.reset();
    if (loaded) onSceneLoaded.Raise(sceneName);
    if (proxy) engine::Object::Destroy(proxy->gameObject());
}

engine::Routine SceneLoad::WaitForLoadToFinish() {
    while (operation)
        co_await engine::NextFrame();
}

} // namespace Toolbox
