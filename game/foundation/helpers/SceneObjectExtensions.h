#pragma once
// Scene-object helpers: children made with a component, and the object's path for log lines.
#include "foundation/helpers/TypeName.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Transform.h"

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

    // A clone of the object under `parent` (keeping its world position), then moved to `localPosition`.
    static engine::GameObject* Clone(const engine::GameObject* object, engine::Transform* parent = nullptr,
                                     engine::Vector3 localPosition = {}) {
        engine::GameObject* clone = engine::GameObject::Instantiate(object);
        Place(clone, parent, localPosition);
        return clone;
    }

    // Parents the object keeping its world position, then sets its local position.
    static void Place(engine::GameObject* object, engine::Transform* parent, engine::Vector3 localPosition) {
        if (!object) return;
        if (engine::Transform* t = engine::Transform::Of(object)) {
            if (parent) t->SetParent(parent, true);
            t->LocalPosition(localPosition);
        } else if (parent) {
            object->SetParent(parent->gameObject());
        }
    }

    // "/Canvas/Panel/Button"
    static std::string GetPath(const engine::GameObject* object) { return "/" + object->Path(); }
};
