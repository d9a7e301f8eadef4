#pragma once
// A behaviour attached to a GameObject. Override the lifecycle steps you need:
//   Awake       once, when the object is first active (all wakes of a scene load run before any start)
//   OnEnable    each time the component becomes active and enabled
//   Start       once, before the first Update of the frame in which it is first active and enabled
//   Update / LateUpdate   every frame while active and enabled (not called unless overridden)
//   OnDisable   each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy   once, last, when the component or its object is destroyed (only if it woke)
//   OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit   to active, enabled components
// ExecutionOrder() orders wakes, enables, starts and updates across classes (lower first, default 0):
// data owners use a negative order so they are ready before the views that read them.
// Every step runs inside the engine's exception barrier: a throw is logged and the frame goes on.
//
// Cloning (GameObject::Instantiate): a copy-constructible component is copied with its copy constructor
// (AddComponent records how). Otherwise override Clone(). After a subtree is cloned, each clone's
// RemapReferences(map) runs so pointers/handles to objects inside the original subtree can be pointed at
// their clones (map.Remap(field)).
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class CloneMap;
class Player;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;
    // Copies carry the enabled flag and the component's own fields only; the copy is unattached.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    // The object's designated transform component (see GameObject::transformComponent), or null.
    Component* transformComponent() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void Enabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // ---- Lifecycle steps ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // The object (or an ancestor) got a new parent. Told to every component, woken or not.
    virtual void OnTransformParentChanged() {}
    // A child was added, removed or moved in sibling order. Told to every component, woken or not.
    virtual void OnTransformChildrenChanged() {}
    // Once, right after the component is attached to its object (clones too), before any wake and
    // whether the object is active or not. A transform sets gameObject()->transformComponent here.
    virtual void OnAttach() {}

    virtual int ExecutionOrder() const { return 0; }

    // ---- Cloning ----
    // A fresh, unattached copy; null when this type can't be cloned (logged by Instantiate).
    virtual std::unique_ptr<Component> Clone() const;
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    // ---- Routines ----
    // Runs the routine's first step now. Fails (logged, empty handle) on an inactive object.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();
    std::size_t RunningCoroutineCount() const { return routines_.size(); }

    // ---- Shortcuts to the object's lookups ----
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

    // Demangled class name, for log lines.
    std::string TypeName() const;
    // Lifecycle state, for tools and tests.
    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    using Copier = std::unique_ptr<Component> (*)(const Component&);

private:
    friend class GameObject;
    friend class Player;
    friend struct detail::RoutineEntry;

    GameObject* gameObject_ = nullptr;
    Copier copier_ = nullptr;
    std::vector<std::shared_ptr<detail::RoutineEntry>> routines_;
    std::uint64_t seq_ = 0;
    int order_ = 0;
    int updateSlot_ = -1;
    int lateSlot_ = -1;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // OnEnable told, OnDisable not yet
    bool queuedStart_ = false;
    bool queuedWake_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
};

namespace detail {
template <typename T> std::unique_ptr<Component> CopyComponent(const Component& c) {
    return std::make_unique<T>(static_cast<const T&>(c));
}
} // namespace detail

} // namespace engine

// The lookups above are templates over GameObject; they live in its header.
#include "engine/core/GameObject.h"
