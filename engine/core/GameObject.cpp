/*
 * Builds and edits the object tree: each object sits in exactly one owning list, its parent's
 * children or its scene's roots, and moves between lists by handing over the unique_ptr. Two
 * derived values, the scene pointer and the active-in-hierarchy flag, are stored per object, so
 * code that changes a parent, a scene or an own flag must bring them up to date over the subtree.
 * Component callbacks run through detail::RunStep after the links are in place, while activation
 * and newly attached components are reported to the current Player. Cloning copies the tree first
 * and redirects references in a second pass.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/Scene.h"
#include "engine/core/StepBarrier.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

Player& RequirePlayer(const char* what) {
    Player* player = Player::Current();
    if (!player) throw std::logic_error(std::string("[GameObject] ") + what + " needs a live engine::Player");
    return *player;
}

// The parts are views into `path`, so its characters must outlive them. Empty segments are
// dropped: "/Canvas//Home" gives "Canvas" and "Home", and "/" gives no parts.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        // The last segment has no slash after it. Without this break, npos + 1 would wrap to 0,
        // remove nothing and loop forever.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Walks down one level per part, starting with parts[first], and takes the first child in sibling
// order that matches. With `first` equal to the number of parts it returns `from` itself, which is
// how a one-part search in FindInScenes succeeds.
GameObject* FindBelow(const GameObject* from, const std::vector<std::string_view>& parts, std::size_t first,
                      bool activeOnly) {
    const GameObject* at = from;
    for (std::size_t i = first; i < parts.size(); ++i) {
        const GameObject* next = nullptr;
        for (std::size_t c = 0; c < at->ChildCount(); ++c) {
            GameObject* child = at->GetChild(c);
            if (child->Name() == parts[i] && (!activeOnly || child->ActiveInHierarchy())) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

// Every object in the moved subtree is told, inactive ones included, since each of them has a
// changed ancestor chain.
void NotifyParentChanged(GameObject* root) {
    root->ForEachInSubtree([](GameObject* o) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->GetComponentAt(i);
            detail::RunStep(c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
        }
    });
}

// Only the parent's own components hear this. A null parent means the list was a scene's roots, so
// there is nobody to tell.
void NotifyChildrenChanged(GameObject* parent) {
    if (!parent) return;
    for (std::size_t i = 0; i < parent->ComponentCount(); ++i) {
        Component* c = parent->GetComponentAt(i);
        detail::RunStep(c, "OnTransformChildrenChanged", [c] { c->OnTransformChildrenChanged(); });
    }
}

} // namespace

// ---- Creation ----

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Player& player = RequirePlayer("Create");
    return CreateIn(std::move(name), parent, parent ? nullptr : player.TargetSceneForNewRoot());
}

// `scene` is read only when `parent` is null, and must then be a real scene. The raw pointer stays
// valid after the move because only ownership changes hands.
GameObject* GameObject::CreateIn(std::string name, GameObject* parent, Scene* scene) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    if (parent) {
        go->parent_ = parent;
        go->scene_ = parent->scene_;
        // The new object's own flag starts true, so the parent's state alone decides: under an
        // inactive parent it starts inactive.
        go->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
        NotifyChildrenChanged(parent);
    } else {
        go->scene_ = scene;
        go->activeInHierarchy_ = true;
        scene->roots_.push_back(std::move(owned));
    }
    return go;
}

GameObject::~GameObject() {
    // Children first, so nothing outlives the object it hangs from.
    children_.clear();
    // Left to the implicit member destruction, components_ would go before children_, because
    // members are destroyed in reverse order of declaration.
    components_.clear();
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_)
        path = p->name_ + "/" + path;
    return path;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

// ---- Hierarchy ----

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    // Picks the list that owns this object. The answer follows parent_ and scene_, so callers must
    // ask before changing either; a root needs a scene.
    return parent_ ? parent_->children_ : scene_->roots_;
}
const std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_)
        child->SetSceneRecursive(scene);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // IsChildOf counts the object itself, so this also refuses making an object its own parent.
    // Either case would leave the subtree owned by itself, cut off from its scene.
    if (parent && parent->IsChildOf(this)) {
        Debug::LogError("[GameObject] Can't put '" + Path() + "' under its own descendant '" +
                        parent->Path() + "'");
        return;
    }
    // Must be fetched before parent_ changes, or the search would run in the new list.
    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase; erasing a slot that still owned the object would
    // destroy it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    GameObject* old = parent_;
    ++reparentings_;
    if (parent) {
        parent_ = parent;
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(owned));
    } else {
        parent_ = nullptr;
        // A detached object becomes a root of the scene it is already in, so scene_ needs no
        // update.
        scene_->roots_.push_back(std::move(owned));
    }
    // Callbacks see the new links, but the active flag still has its old value until the refresh,
    // which comes last.
    NotifyParentChanged(this);
    NotifyChildrenChanged(old);
    NotifyChildrenChanged(parent);
    RefreshActiveInHierarchy();
}

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_)
        out.push_back(c.get());
    return out;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = SiblingList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int from = GetSiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0. With four
    // siblings, -2 becomes 0 and 9 becomes 3.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    // `to` is the final position, counted after the removal. Moving B from 1 to 3 in A B C D
    // leaves A C D, and inserting at 3 gives A C D B.
    list.insert(list.begin() + to, std::move(owned));
    NotifyChildrenChanged(parent_);
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

// The first part is matched against direct children only, so a deeper object needs its full path
// from here. This object's own name is not part of the path.
GameObject* GameObject::Find(std::string_view path) const {
    auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    return FindBelow(this, parts, 0, false);
}

GameObject* GameObject::FindInScenes(std::string_view path) {
    bool anchored = !path.empty() && path.front() == '/';
    auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    GameObject* found = nullptr;
    for (GameObject* root : detail::AllRoots()) {
        if (!root->activeInHierarchy_) continue;
        if (anchored) {
            if (root->name_ == parts[0]) found = FindBelow(root, parts, 1, true);
        } else {
            root->ForEachInSubtree(
                [&](GameObject* o) {
                    // The visit can't stop early, so `!found` keeps the first hit. A failed
                    // FindBelow leaves it null, so for "Canvas/Home" a later active Canvas is
                    // tried when the first has no Home.
                    if (!found && o->name_ == parts[0]) found = FindBelow(o, parts, 1, true);
                },
                false);
        }
        if (found) return found;
    }
    return nullptr;
}

// ---- Activation ----

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Counted for each change of the own flag, even when an inactive ancestor means nothing
    // changes in the hierarchy.
    if (parent_) ++parent_->childActivations_;
    RefreshActiveInHierarchy();
}

// Recomputes the flag from the own flag and the parent's flag, which must already be correct. All
// flags are flipped before the Player hears of it, so callbacks meet a consistent subtree. Without
// a Player the flags still change.
void GameObject::RefreshActiveInHierarchy() {
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    // Flip the flag over the part of the subtree that follows, then tell its components.
    std::vector<Component*> changed;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // On activation, a child switched off by its own flag stays inactive and shields
        // everything below it.
        if (now && !o->activeSelf_) continue;
        if (o->activeInHierarchy_ == now) continue;
        o->activeInHierarchy_ = now;
        for (auto& c : o->components_)
            changed.push_back(c.get());
        // Pushed in reverse so the first child is popped first, which lists the components depth
        // first in sibling order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    Player* player = Player::Current();
    if (!player || changed.empty()) return;
    if (now)
        player->ObjectActivated(changed);
    else
        player->ObjectDeactivated(changed);
}

// ---- Components ----

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return;
    // Checked before anything is linked, so a throw leaves the component list unchanged.
    Player& player = RequirePlayer("AddComponent");
    Component* c = component.get();
    // The owner and the list entry are set before OnAttach, so the component can already reach its
    // object there. The Player is told afterwards.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    detail::RunStep(c, "OnAttach", [c] { c->OnAttach(); });
    player.ComponentAttached(c);
}

// ---- Clone, keep ----

GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) {
        Debug::LogError("[GameObject] Instantiate of a null object");
        return nullptr;
    }
    Player& player = RequirePlayer("Instantiate");
    player.BeginDeferredWake();
    CloneMap map;
    std::vector<Component*> clones;
    GameObject* root =
        CloneTree(original, parent, parent ? nullptr : player.TargetSceneForNewRoot(), true, map, clones);
    // Needs the finished map: a component may refer to an object that is cloned later than itself.
    // It stays inside the deferred-wake bracket so references are redirected before the batch
    // ends.
    for (Component* c : clones)
        detail::RunStep(c, "RemapReferences", [&] { c->RemapReferences(map); });
    player.EndDeferredWake();
    return root;
}

GameObject* GameObject::CloneTree(const GameObject* src, GameObject* parent, Scene* scene, bool isRoot,
                                  CloneMap& map, std::vector<Component*>& clones) {
    GameObject* dst = CreateIn(isRoot ? src->name_ + "(Clone)" : src->name_, parent, scene);
    dst->activeSelf_ = src->activeSelf_;
    // CreateIn assumed an own flag of true, so the state is worked out again here, before the
    // first component is attached.
    dst->activeInHierarchy_ = src->activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    map.Add(src, dst);
    for (std::size_t i = 0; i < src->ComponentCount(); ++i) {
        const Component* c = src->GetComponentAt(i);
        std::unique_ptr<Component> copy;
        detail::RunStep(c, "Clone", [&] { copy = c->Clone(); });
        if (!copy) {
            Debug::LogError("[GameObject] Instantiate: " + c->TypeName() + " on '" + src->Path() +
                            "' can't be cloned and was left out");
            continue;
        }
        // Recorded before the move below empties `copy`; the pointer itself stays valid.
        map.Add(c, copy.get());
        clones.push_back(copy.get());
        dst->AddComponent(std::move(copy));
    }
    if (src->transformComponent) {
        const Object* mapped = map.Lookup(src->transformComponent);
        // Lookup gives back its input when there is no clone, as when the transform couldn't be
        // copied. The clone's pointer is then left alone instead of pointing at the source's
        // component.
        if (mapped != src->transformComponent)
            dst->transformComponent = const_cast<Component*>(static_cast<const Component*>(mapped));
    }
    // Children get their scene from `dst`, so null is passed, and only the top object takes the
    // "(Clone)" suffix.
    for (std::size_t i = 0; i < src->ChildCount(); ++i)
        CloneTree(src->GetChild(i), dst, nullptr, false, map, clones);
    return dst;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Player& player = RequirePlayer("DontDestroyOnLoad");
    GameObject* root = object->Root();
    Scene* kept = player.KeptScene();
    // Already kept, so calling this twice, or for two objects under one root, moves nothing the
    // second time.
    if (root->scene_ == kept) return;
    auto& from = root->scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [root](const auto& p) { return p.get() == root; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    kept->roots_.push_back(std::move(owned));
    // Parent links and active flags don't change in this move, so only the scene pointers need
    // updating and no hierarchy callbacks run.
    root->SetSceneRecursive(kept);
}

const Object* CloneMap::Lookup(const Object* original) const {
    auto it = map_.find(original);
    // Falling back to the original, not null, keeps references that lead out of the cloned
    // subtree.
    return it == map_.end() ? original : it->second;
}

namespace detail {

// Returns a snapshot, so roots added or removed during a caller's loop don't disturb the
// iteration. The pointers don't own anything. Without a Player the list is empty.
std::vector<GameObject*> AllRoots() {
    std::vector<GameObject*> roots;
    Player* player = Player::Current();
    if (!player) return roots;
    auto add = [&](const Scene* s) {
        // Roots of a scene that is being unloaded are left out, so searches no longer find them.
        if (!s || s->unloading_) return;
        for (const auto& r : s->roots_)
            roots.push_back(r.get());
    };
    add(player->placeholder_.get());
    for (const auto& s : player->scenes_)
        add(s.get());
    add(player->keptScene_.get());
    return roots;
}

} // namespace detail
} // namespace engine
