#pragma once
// Scenes by name, over the current Player. A scene is a builder function registered under a name;
// loading runs the builder (objects and components made there wake together when it returns).
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registers (or replaces) the builder of a scene.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(std::string_view name);

    // Loads over the coming frames: the builder runs at the start of the next frame, and the operation is
    // done from then on. Without `additive` every other scene is unloaded first (objects kept with
    // DontDestroyOnLoad stay). An unknown name is logged and gives null.
    static AsyncOperationPtr LoadSceneAsync(const std::string& name, bool additive = false);
    // Loads at once (the first scene, tests). Returns the scene, or null for an unknown name.
    static Scene* LoadScene(const std::string& name, bool additive = false);
    // Unloads at the end of the frame; the operation is done once it is gone. Null when not loaded.
    static AsyncOperationPtr UnloadSceneAsync(const std::string& name);

    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    // Loaded scenes, in load order (not counting the kept-across-loads scene).
    static std::size_t SceneCount();
    static Scene* GetSceneAt(std::size_t index);
    static bool IsLoaded(std::string_view name) { return GetSceneByName(name) != nullptr; }

    // Raised after a scene's objects woke, and after a scene's objects were destroyed.
    static Event<Scene*> sceneLoaded;
    static Event<const std::string&> sceneUnloaded;
};

} // namespace engine
