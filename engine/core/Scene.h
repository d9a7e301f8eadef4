#pragma once
// A loaded scene: the root objects one builder made (plus what was created in it later).
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Player;
class SceneManager;
namespace detail {
std::vector<GameObject*> AllRoots();
}

class Scene {
public:
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    // Index in the order scenes were loaded (stable for the scene's life).
    int Handle() const { return handle_; }

    std::size_t RootCount() const { return roots_.size(); }
    GameObject* GetRoot(std::size_t index) const { return roots_[index].get(); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Object by path from a root ("Canvas/Home/Play"), active or not; null if none.
    GameObject* Find(std::string_view path) const;

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

private:
    friend class Player;
    friend class GameObject;
    friend class SceneManager;
    friend std::vector<GameObject*> detail::AllRoots();
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    std::string name_;
    int handle_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
