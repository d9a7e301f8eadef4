/*
 * Lists a scene's root objects and looks objects up by path, handing out pointers the scene still
 * owns.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_)
        out.push_back(r.get());
    return out;
}

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->Name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        // Roots may share a name, so a miss under one moves on to the next. "/Canvas/Home"
        // searches each "Canvas" for "Home".
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace engine
