#pragma once
// An object in a scene: a name, a parent, children in sibling order, its own active flag, and the
// components added to it at run time. Objects are owned by their parent (roots by their scene) and
// handed out as plain pointers; keep a Ref<GameObject> to hold one across frames.
//
// Transforms are components too (the UI toolkit's Transform/RectTransform). The component that is the
// object's transform sets `transformComponent` to itself when it is added (and clears it when it goes),
// so layout and drawing reach it without a type search. It hears hierarchy changes through
// Component::OnTransformParentChanged / OnTransformChildrenChanged.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;
class Player;

class GameObject : public Object {
public:
    // A new, active object: under `parent` when given, else a root of the scene being built (inside a
    // scene builder) or of the active scene. Needs a live Player.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void Name(std::string name) { name_ = std::move(name); }
    // "root/child/grandchild", for log lines and tests.
    std::string Path() const;

    // ---- Hierarchy ----
    GameObject* Parent() const { return parent_; }
    GameObject* Root();
    Scene* scene() const { return scene_; }
    // Moves the object under `parent` (null: a root of its scene), as the last child.
    void SetParent(GameObject* parent);
    bool IsChildOf(const GameObject* ancestor) const; // true for the object itself too

    std::size_t ChildCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    std::vector<GameObject*> Children() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Descendant by name ("Child") or by path ("Panel/Buttons/Ok"), active or not; null if none.
    GameObject* Find(std::string_view path) const;
    // An active object in any loaded scene by name, or by path ("Canvas/Home"; a leading '/' anchors it
    // at a root); null if none.
    static GameObject* FindInScenes(std::string_view path);

    // ---- Activation ----
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Counts the times a child of this object was activated or deactivated (ActiveSelf), for what
    // depends on which children are active and wants to notice without looking at them all.
    std::uint64_t ChildActivations() const { return childActivations_; }
    // Counts the times any object anywhere moved to another parent (depths may have changed).
    static std::uint64_t Reparentings() { return reparentings_; }

    // ---- Components ----
    template <typename T, typename... A> T* AddComponent(A&&... args);
    Component* AddComponent(std::unique_ptr<Component> component);

    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    // Own object first (unless includeSelf is false), then descendants depth first in sibling order;
    // inactive objects are skipped unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false, bool includeSelf = true) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false, bool includeSelf = true) const;
    // Own object first, then ancestors up to the root.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return components_.size(); }
    Component* GetComponentAt(std::size_t index) const { return components_[index].get(); }

    // The object's transform component, set by that component (see the note at the top).
    Component* transformComponent = nullptr;

    // ---- Clone, destroy, keep ----
    // Clones the subtree with all its components (the root is named "<name>(Clone)") under
    // `parent` (null: a root of the active scene). Clones wake like a batch: every wake, then every enable.
    static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
    // Clones the component's object and returns the matching component of the clone.
    template <typename T> static T* Instantiate(const T* originalComponent, GameObject* parent = nullptr);
    static void Destroy(Object* object) { Object::Destroy(object); }
    // Moves the object's root into the scene that is never unloaded.
    static void DontDestroyOnLoad(GameObject* object);

    // True once Destroy was called (it is still there until the end of the frame).
    bool IsBeingDestroyed() const { return destroying_; }

    // Visits the object and every descendant, depth first in sibling order.
    template <typename F> void ForEachInSubtree(F&& visit, bool includeInactive = true);

private:
    friend class Player;
    friend class Scene;
    friend class Component;
    explicit GameObject(std::string name) : name_(std::move(name)) {}
    static GameObject* CreateIn(std::string name, GameObject* parent, Scene* scene);
    void RefreshActiveInHierarchy();
    static GameObject* CloneTree(const GameObject* src, GameObject* parent, Scene* scene, bool isRoot,
                                 CloneMap& map, std::vector<Component*>& clones);

    void AttachComponent(std::unique_ptr<Component> component);
    void SetSceneRecursive(Scene* scene);
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    const std::vector<std::unique_ptr<GameObject>>& SiblingList() const;
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    std::uint64_t childActivations_ = 0;
    static inline std::uint64_t reparentings_ = 0;
};

// Maps the objects and components of a cloned subtree to their clones (see Component::RemapReferences).
class CloneMap {
public:
    // The clone of `original` when it lies in the cloned subtree, else `original` itself.
    const Object* Lookup(const Object* original) const;
    template <typename T> T* Map(T* original) const {
        if (!original) return nullptr;
        return const_cast<T*>(static_cast<const T*>(Lookup(original)));
    }
    template <typename T> void Remap(T*& field) const { field = Map(field); }
    template <typename T> void Remap(Ref<T>& field) const { field = Ref<T>(Map(field.Get())); }
    void Add(const Object* original, Object* clone) { map_[original] = clone; }

private:
    std::unordered_map<const Object*, Object*> map_;
};

// Every component of type T on objects of the loaded scenes (active objects unless includeInactive),
// in scene order then hierarchy order.
template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <typename T> T* FindObjectOfType(bool includeInactive = false);

namespace detail {
// Roots of every loaded scene (the kept-across-loads scene included), in scene order.
std::vector<GameObject*> AllRoots();
} // namespace detail

// ---- Templates ----

template <typename T, typename... A> T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = component.get();
    static_cast<Component*>(raw)->UseStepsOf<T>();
    // Types that override Clone() handle their own copies.
    if constexpr (std::is_copy_constructible_v<T> &&
                  std::is_same_v<decltype(&T::Clone), std::unique_ptr<Component> (Component::*)() const>)
        static_cast<Component*>(raw)->copier_ = &detail::CopyComponent<T>;
    AttachComponent(std::move(component));
    return raw;
}

template <typename T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeInHierarchy_) continue;
        for (const auto& c : child->components_)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
                if (firstOnly) return;
            }
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive, bool includeSelf) const {
    if (includeSelf && (includeInactive || activeInHierarchy_))
        if (T* t = GetComponent<T>()) return t;
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive, bool includeSelf) const {
    std::vector<T*> out;
    if (includeSelf && (includeInactive || activeInHierarchy_)) out = GetComponents<T>();
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (includeInactive || o->activeInHierarchy_)
            if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* o = this; o; o = o->parent_)
        if (includeInactive || o->activeInHierarchy_)
            for (T* t : o->GetComponents<T>())
                out.push_back(t);
    return out;
}

template <typename T> T* GameObject::Instantiate(const T* originalComponent, GameObject* parent) {
    if (!originalComponent) return nullptr;
    const GameObject* source = originalComponent->gameObject();
    GameObject* clone = Instantiate(source, parent);
    if (!clone) return nullptr;
    // Same position in the component list, so two components of one type map correctly.
    for (std::size_t i = 0; i < source->components_.size() && i < clone->components_.size(); ++i)
        if (source->components_[i].get() == originalComponent)
            return dynamic_cast<T*>(clone->components_[i].get());
    return clone->GetComponent<T>();
}

template <typename F> void GameObject::ForEachInSubtree(F&& visit, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    visit(this);
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->ForEachInSubtree(visit, includeInactive);
}

template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : detail::AllRoots())
        root->ForEachInSubtree(
            [&](GameObject* o) {
                for (std::size_t i = 0; i < o->ComponentCount(); ++i)
                    if (auto* t = dynamic_cast<T*>(o->GetComponentAt(i))) out.push_back(t);
            },
            includeInactive);
    return out;
}

template <typename T> T* FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <typename T> T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

} // namespace engine
