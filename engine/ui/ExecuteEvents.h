#pragma once
// Sends a pointer event to handler components. Each handler runs inside the exception barrier: a throw is
// logged and the remaining handlers still run.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

#include <exception>
#include <string_view>

namespace engine {

class ExecuteEvents {
public:
    // Calls fn on every active, enabled component of `target` implementing T. True when there was one.
    template <typename T, typename F> static bool Execute(GameObject* target, F&& fn) {
        if (!target || !target->ActiveInHierarchy()) return false;
        bool handled = false;
        // A handler may destroy the object at once: the handle tells us to stop.
        Ref<GameObject> keep(target);
        // Snapshot by index: a handler may add components; those wait for the next event.
        for (std::size_t i = 0, n = target->ComponentCount(); keep && i < n && i < target->ComponentCount();
             ++i) {
            Component* c = target->GetComponentAt(i);
            T* h = dynamic_cast<T*>(c);
            if (!h || !c->IsActiveAndEnabled()) continue;
            handled = true;
            try {
                fn(*h);
            } catch (const std::exception& ex) {
                Debug::LogException(ex);
            } catch (...) {
                Debug::LogException(std::string_view("[EventSystem] unknown exception in a pointer handler"));
            }
        }
        return handled;
    }

    // The first object from `start` up to its root that has a handler for T, or null.
    template <typename T> static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* o = start; o; o = o->Parent())
            if (CanHandle<T>(o)) return o;
        return nullptr;
    }

    // Sends to the first object up from `start` that handles T; returns that object or null.
    template <typename T, typename F> static GameObject* ExecuteHierarchy(GameObject* start, F&& fn) {
        GameObject* target = GetEventHandler<T>(start);
        if (target) Execute<T>(target, fn);
        return target;
    }

    template <typename T> static bool CanHandle(const GameObject* o) {
        if (!o || !o->ActiveInHierarchy()) return false;
        for (std::size_t i = 0, n = o->ComponentCount(); i < n; ++i) {
            Component* c = o->GetComponentAt(i);
            if (dynamic_cast<T*>(c) && c->IsActiveAndEnabled()) return true;
        }
        return false;
    }
};

} // namespace engine
