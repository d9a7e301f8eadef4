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
class Component;

namespace detail {
template <typename T> std::unique_ptr<Component> CopyComponent(const Component& c);
}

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
    // A per-frame step as the player calls it: true when the class has none (the base step ran), so the
    // component leaves the list.
    using FrameStep = bool (*)(Component&);

private:
    friend class GameObject;
    friend class Player;
    friend struct detail::RoutineEntry;
    template <typename T> friend std::unique_ptr<Component> detail::CopyComponent(const Component& c);

    static bool VirtualUpdate(Component& c);
    static bool VirtualLateUpdate(Component& c);
    // The steps of a component made as a T (AddComponent<T>, or a copy of one): called without a look at
    // the object's class, so a frame of many updates reads only the player's list. Null when T has none.
    template <typename T> static constexpr FrameStep UpdateStepOf();
    template <typename T> static constexpr FrameStep LateUpdateStepOf();
    template <typename T> void UseStepsOf();

    GameObject* gameObject_ = nullptr;
    FrameStep updateStep_ = &VirtualUpdate;
    FrameStep lateUpdateStep_ = &VirtualLateUpdate;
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

inline bool Component::VirtualUpdate(Component& c) {
    c.Update();
    return c.noUpdate_;
}
inline bool Component::VirtualLateUpdate(Component& c) {
    c.LateUpdate();
    return c.noLateUpdate_;
}

// A class's own step is called by name (no virtual call: the object is exactly a T). A step the player
// can't name from here (private, overloaded) goes through the virtual call, which also finds out whether
// the class has one.
template <typename T> constexpr Component::FrameStep Component::UpdateStepOf() {
    if constexpr (!requires(T & t) {
                      t.T::Update();
                      &T::Update;
                  })
        return &VirtualUpdate;
    else if constexpr (std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        return nullptr;
    else
        return [](Component& c) {
            static_cast<T&>(c).T::Update();
            return false;
        };
}

template <typename T> constexpr Component::FrameStep Component::LateUpdateStepOf() {
    if constexpr (!requires(T & t) {
                      t.T::LateUpdate();
                      &T::LateUpdate;
                  })
        return &VirtualLateUpdate;
    else if constexpr (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        return nullptr;
    else
        return [](Component& c) {
            static_cast<T&>(c).T::LateUpdate();
            return false;
        };
}

template <typename T> void Component::UseStepsOf() {
    constexpr FrameStep update = UpdateStepOf<T>();
    constexpr FrameStep late = LateUpdateStepOf<T>();
    updateStep_ = update;
    lateUpdateStep_ = late;
    noUpdate_ = update == nullptr;
    noLateUpdate_ = late == nullptr;
}

namespace detail {
template <typename T> std::unique_ptr<Component> CopyComponent(const Component& c) {
    auto copy = std::make_unique<T>(static_cast<const T&>(c));
    static_cast<Component&>(*copy).UseStepsOf<T>();
    return copy;
}
} // namespace detail

} // namespace engine

// The lookups above are templates over GameObject; they live in its header.
#include "engine/core/GameObject.h"
