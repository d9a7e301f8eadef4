#pragma once
// Component helpers the screens lean on: add a helper beside a component, find components on ancestors.
#include "foundation/helpers/SceneObjectExtensions.h"

#include "engine/core/GameObject.h"

#include <array>
#include <cstddef>

class ComponentExtensions {
public:
    static constexpr std::size_t AboveSlots = 8;

    // Adds a T to the object that holds `component`.
    template <class T> static T* AddComponent(const engine::Component* component) {
        return component->gameObject()->AddComponent<T>();
    }

    // A clone of the component's object under `parent` (keeping its world position), moved to
    // `localPosition`; returns the clone's matching component.
    template <class T>
    static T* Clone(const T* component, engine::Transform* parent = nullptr,
                    engine::Vector3 localPosition = {}) {
        T* clone = engine::GameObject::Instantiate(component);
        if (clone) SceneObjectExtensions::Place(clone->gameObject(), parent, localPosition);
        return clone;
    }

    // The first T on an ancestor, walking up from the parent (the component's own object isn't searched).
    template <class T> static T* GetComponentAbove(const engine::Component* component) {
        for (engine::GameObject* o = component->gameObject()->Parent(); o; o = o->Parent())
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    // The Ts on the ancestors, nearest first, in exactly eight slots; past eight the walk stops.
    template <class T>
    static std::array<T*, AboveSlots> GetComponentsAbove(const engine::Component* component) {
        std::array<T*, AboveSlots> found{};
        std::size_t count = 0;
        for (engine::GameObject* o = component->gameObject()->Parent(); o && count < AboveSlots;
             o = o->Parent())
            if (T* t = o->GetComponent<T>()) found[count++] = t;
        return found;
    }
};
