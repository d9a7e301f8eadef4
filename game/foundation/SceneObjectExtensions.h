#pragma once
// Scene-object helpers: children made with a component, and the object's path for log lines.
#include "foundation/TypeName.h"

#include "engine/core/GameObject.h"

#include <optional>
#include <string>
#include <typeinfo>

class SceneObjectExtensions {
public:
    // A new child of `object` named `name`, or "[Type]" (the type's full name, namespaces joined by
    // points) when no name is given, with a T added.
    template <class T>
    static T* CreateChildAndAddComponent(engine::GameObject* object,
                                         const std::optional<std::string>& name = {}) {
        engine::GameObject* child =
            engine::GameObject::Create(name ? *name : "[" + FullTypeName(typeid(T)) + "]", object);
        return child->AddComponent<T>();
    }

    // "/Canvas/Panel/Button"
    static std::string GetPath(const engine::GameObject* object) { return "/" + object->Path(); }
};
