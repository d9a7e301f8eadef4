// Hierarchy, lookups, clones, destroyed handles and scenes.
#include "engine/core/GameObject.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Player.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Holds one raw pointer and one handle, so a single clone shows whether both kinds of reference
// are remapped.
struct Tag : Component {
    int value = 0;
    GameObject* target = nullptr; // a reference the clone must remap
    Ref<Tag> peer;
    explicit Tag(int v = 0) : value(v) {}
    // Called with the map from originals to copies. A reference missing from the map keeps its
    // value, which is how a pointer out of the cloned subtree survives.
    void RemapReferences(const CloneMap& map) override {
        map.Remap(target);
        map.Remap(peer);
    }
};
struct Other : Component {};
// The unique_ptr member removes the implicit copy constructor, so the component supplies its own
// Clone. Returning null tells Instantiate to leave it out of the copy.
struct NotCopyable : Component {
    std::unique_ptr<int> data = std::make_unique<int>(1);
    std::unique_ptr<Component> Clone() const override { return nullptr; }
};
struct Watcher : Component {
    int parentChanged = 0, childrenChanged = 0;
    void OnTransformParentChanged() override { ++parentChanged; }
    void OnTransformChildrenChanged() override { ++childrenChanged; }
};

// GoogleTest builds a new fixture for each test, so each one gets its own Player. Console output
// is switched off because several tests cause logged errors on purpose.
struct GameObjectTest : ::testing::Test {
    Player player;
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }
    static std::vector<std::string> Names(GameObject* parent) {
        std::vector<std::string> out;
        for (auto* c : parent->Children())
            out.push_back(c->Name());
        return out;
    }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(GameObjectTest, SiblingOrderAndNotifications) {
    auto* root = GameObject::Create("Root");
    // Added before the children, so that their four arrivals are counted too.
    auto* watcher = root->AddComponent<Watcher>();
    for (const char* n : {"a", "b", "c", "d"})
        GameObject::Create(n, root);
    root->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(Names(root), (V{"b", "c", "d", "a"}));
    root->GetChild(3)->SetAsFirstSibling();
    // The index is the place after the move: taking a out of a, b, c, d leaves b, c, d, and
    // inserting it at 2 gives b, c, a, d.
    root->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(Names(root), (V{"b", "c", "a", "d"}));
    // A negative index is clamped to the front instead of being rejected.
    root->GetChild(3)->SetSiblingIndex(-5);
    EXPECT_EQ(Names(root), (V{"d", "b", "c", "a"}));
    EXPECT_EQ(root->Find("c")->GetSiblingIndex(), 2);
    EXPECT_EQ(watcher->childrenChanged, 8); // four adds and four moves

    auto* other = GameObject::Create("Other");
    auto* moved = root->Find("a");
    auto* movedWatcher = moved->AddComponent<Watcher>();
    // Reparenting tells the moved object once and the parent it leaves once, which takes the
    // root's count from 8 to 9.
    moved->SetParent(other);
    EXPECT_EQ(movedWatcher->parentChanged, 1);
    EXPECT_EQ(watcher->childrenChanged, 9);
    EXPECT_EQ(moved->Path(), "Other/a");
    // Accepting this would make a cycle of Other and a, and walks up or down the tree would not
    // end.
    other->SetParent(moved); // its own descendant: refused
    EXPECT_EQ(other->Parent(), nullptr);
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsAncestors) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    auto* c = GameObject::Create("C", b);
    c->SetActive(false);
    a->SetActive(false);
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_TRUE(b->ActiveSelf());
    a->SetActive(true);
    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_FALSE(c->ActiveInHierarchy()); // its own flag still holds it
    // Detaching removes the influence of the ancestors but leaves the object's own flag alone, so
    // C stays inactive as a root.
    c->SetParent(nullptr);
    EXPECT_FALSE(c->ActiveInHierarchy());
}

// The tree is Canvas with the children Home and Hidden, and Play below Home. Only Hidden is
// inactive, so each lookup shows whether it skips inactive objects.
TEST_F(GameObjectTest, FindAndComponentLookups) {
    auto* canvas = GameObject::Create("Canvas");
    auto* home = GameObject::Create("Home", canvas);
    auto* play = GameObject::Create("Play", home);
    auto* hidden = GameObject::Create("Hidden", canvas);
    hidden->SetActive(false);
    auto* t1 = canvas->AddComponent<Tag>(1);
    auto* t2 = play->AddComponent<Tag>(2);
    auto* t3 = hidden->AddComponent<Tag>(3);
    home->AddComponent<Other>();

    EXPECT_EQ(canvas->Find("Home/Play"), play);
    EXPECT_EQ(canvas->Find("Hidden"), hidden);
    EXPECT_EQ(canvas->Find("Home/Nope"), nullptr);
    // Without a leading slash the path may begin at any depth; with one it must begin at a root.
    // Home sits under Canvas, so "/Home" finds nothing.
    EXPECT_EQ(GameObject::FindInScenes("Home/Play"), play);
    EXPECT_EQ(GameObject::FindInScenes("/Canvas/Home"), home);
    EXPECT_EQ(GameObject::FindInScenes("/Home"), nullptr);
    EXPECT_EQ(GameObject::FindInScenes("Hidden"), nullptr); // active objects only

    EXPECT_EQ(canvas->GetComponentInChildren<Tag>(), t1);
    // The second argument leaves out the object itself, so the search passes over t1 on the canvas
    // and reaches t2.
    EXPECT_EQ(canvas->GetComponentInChildren<Tag>(false, false), t2);
    EXPECT_EQ(canvas->GetComponentsInChildren<Tag>().size(), 2u);
    // The order is depth first: Play, two levels down, comes before Hidden, one level down.
    // Breadth first would give t1, t3, t2.
    EXPECT_EQ(canvas->GetComponentsInChildren<Tag>(true), (std::vector<Tag*>{t1, t2, t3}));
    EXPECT_EQ(play->GetComponentInParent<Other>(), home->GetComponent<Other>());
    // Going upwards starts at the object itself, so the nearest component comes first.
    EXPECT_EQ(play->GetComponentsInParent<Tag>(), (std::vector<Tag*>{t2, t1}));
    EXPECT_EQ(FindObjectsOfType<Tag>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Tag>(true).size(), 3u);
}

TEST_F(GameObjectTest, InstantiateClonesTheSubtreeAndRemapsInnerReferences) {
    auto* outside = GameObject::Create("Outside");
    auto* prefab = GameObject::Create("Cell");
    auto* label = GameObject::Create("Label", prefab);
    label->SetActive(false);
    auto* tag = prefab->AddComponent<Tag>(7);
    auto* inner = label->AddComponent<Tag>(8);
    // These three references cover the cases: a raw pointer into the subtree, a handle into it,
    // and a pointer to an object outside it.
    tag->target = label;
    tag->peer = inner;
    inner->target = outside;
    prefab->transformComponent = tag;
    prefab->AddComponent<NotCopyable>();

    auto* parent = GameObject::Create("Grid");
    // Passing a component clones its whole object and returns the matching component of the copy,
    // not the object.
    auto* cloneTag = GameObject::Instantiate(tag, parent);
    ASSERT_NE(cloneTag, nullptr);
    GameObject* clone = cloneTag->gameObject();
    EXPECT_EQ(clone->Name(), "Cell(Clone)");
    EXPECT_EQ(clone->Parent(), parent);
    EXPECT_EQ(cloneTag->value, 7);
    GameObject* cloneLabel = clone->Find("Label");
    ASSERT_NE(cloneLabel, nullptr);
    EXPECT_FALSE(cloneLabel->ActiveSelf());
    EXPECT_EQ(cloneTag->target, cloneLabel);                          // inside: points at the clone
    EXPECT_EQ(cloneTag->peer.Get(), cloneLabel->GetComponent<Tag>()); // handles too
    EXPECT_EQ(cloneLabel->GetComponent<Tag>()->target, outside);      // outside: unchanged
    EXPECT_EQ(clone->transformComponent, cloneTag);
    EXPECT_EQ(clone->GetComponent<NotCopyable>(), nullptr); // left out, logged
    // No frame has been stepped since the call, so the copy was woken inside Instantiate.
    EXPECT_TRUE(cloneTag->HasAwoken());
}

TEST_F(GameObjectTest, HandlesTestFalseOnceTheTargetIsGone) {
    auto* a = GameObject::Create("A");
    auto* child = GameObject::Create("Child", a);
    Ref<GameObject> ra(a), rchild(child);
    // A handle to the base type, cast back below; both must follow the same target and go false
    // together.
    Ref<Component> rtag(child->AddComponent<Tag>());
    Ref<Tag> copy = RefCast<Tag>(rtag);
    EXPECT_TRUE(copy);
    GameObject::Destroy(a);
    EXPECT_TRUE(ra); // still there until the end of the frame
    // The raw pointer may still be used here because the object is only marked. After the step it
    // dangles, so the checks from there on go through the handles.
    EXPECT_TRUE(a->IsBeingDestroyed());
    player.Step(0.016);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rchild);
    EXPECT_FALSE(copy);
    EXPECT_EQ(rtag.Get(), nullptr);
    EXPECT_TRUE(ra == nullptr);
    GameObject::Destroy(nullptr); // harmless
}

TEST_F(GameObjectTest, ScenesLoadUnloadAndKeptObjects) {
    SceneManager::Register("Boot", [](Scene&) {
        auto* keep = GameObject::Create("Manager");
        GameObject::DontDestroyOnLoad(keep);
        GameObject::Create("Overlay");
    });
    SceneManager::Register("Main", [](Scene&) { GameObject::Create("Home"); });
    SceneManager::Register("Level", [](Scene&) { GameObject::Create("Board"); });
    int loaded = 0;
    auto token = SceneManager::sceneLoaded.Subscribe([&](Scene*) { ++loaded; });
    ASSERT_TRUE(player.Boot("Boot"));
    // The second argument makes the load additive, so Boot stays and the scene count becomes 2.
    // The builder runs in the next step, not in this call.
    auto op = SceneManager::LoadSceneAsync("Main", true);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(GameObject::FindInScenes("Home"), nullptr);
    player.Step(0.016);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(SceneManager::SceneCount(), 2u);
    ASSERT_NE(SceneManager::GetSceneByName("Main"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Main")->Find("Home"), GameObject::FindInScenes("Home"));

    auto unload = SceneManager::UnloadSceneAsync("Main");
    // The scene stops counting as loaded at once, while the operation completes in the following
    // step.
    EXPECT_FALSE(SceneManager::IsLoaded("Main"));
    player.Step(0.016);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(GameObject::FindInScenes("Home"), nullptr);

    SceneManager::LoadSceneAsync("Level"); // single: the boot scene goes, the kept object stays
    player.Step(0.016);
    EXPECT_EQ(GameObject::FindInScenes("Overlay"), nullptr);
    EXPECT_NE(GameObject::FindInScenes("Manager"), nullptr);
    EXPECT_NE(GameObject::FindInScenes("Board"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Level");
    // One event each for Boot, Main and Level; the subscription was made before Boot to catch the
    // first.
    EXPECT_EQ(loaded, 3);
    // The event is static and outlives this test, while the handler refers to a local counter, so
    // it must be removed before returning.
    SceneManager::sceneLoaded.Unsubscribe(token);
}

TEST_F(GameObjectTest, StartupHooksRunAroundTheFirstScene) {
    std::vector<std::string> order;
    SceneManager::Register("Boot", [&](Scene&) { order.push_back("scene"); });
    // Registered first but run last: the stage decides the order, and registration order only
    // counts within a stage.
    player.AddStartupHook(StartupStage::AfterFirstScene, [&] { order.push_back("after"); });
    player.AddStartupHook(StartupStage::BeforeFirstScene, [&] {
        order.push_back("before 1");
        throw std::runtime_error("hook failed"); // logged; the next hook still runs
    });
    player.AddStartupHook(StartupStage::BeforeFirstScene, [&] {
        order.push_back("before 2");
        GameObject::Create("Reachability"); // made before any scene: part of the first one
    });
    ASSERT_TRUE(player.Boot("Boot"));
    EXPECT_EQ(order, (V{"before 1", "before 2", "scene", "after"}));
    EXPECT_EQ(GameObject::FindInScenes("Reachability")->scene()->Name(), "Boot");
    EXPECT_FALSE(player.Boot("Missing"));
}

TEST_F(GameObjectTest, ASubscriptionTiedToAnObjectEndsWhenTheObjectIsFreed) {
    Event<int> ev;
    std::vector<std::string> calls;
    GameObject* owner = GameObject::Create("Owner");
    Tag* component = owner->AddComponent<Tag>();
    // The first argument ties the handler's life to an object or to a component. The third
    // subscription below has no owner and is the only one left at the end.
    ev.Subscribe(owner, [&](int v) { calls.push_back("object" + std::to_string(v)); });
    ev.Subscribe(component, [&](int v) { calls.push_back("component" + std::to_string(v)); });
    ev.Subscribe([&](int v) { calls.push_back("free" + std::to_string(v)); });
    ev.Raise(1);
    EXPECT_EQ(ev.Count(), 3u);
    // Raises the event while its own object is being torn down. "free2" without "object2" or
    // "component2" shows that owned handlers are dropped before OnDestroy runs.
    struct Raiser : Component {
        Event<int>* ev = nullptr;
        void OnDestroy() override { ev->Raise(2); }
    };
    owner->AddComponent<Raiser>()->ev = &ev;
    Object::Destroy(owner);
    player.Step(0.016); // raised from the owner's own destroy step: its handlers are done already
    ev.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"object1", "component1", "free1", "free2", "free3"}));
    EXPECT_EQ(ev.Count(), 1u);
}

TEST_F(GameObjectTest, DestroyImmediateFreesAtOnceOutsideSteps) {
    // Destroys its object from inside its own method, where freeing at once would pull the running
    // component away from under the call.
    struct SelfDestroyer : Component {
        void Update() override { Object::DestroyImmediate(gameObject()); }
    };
    Ref<GameObject> now(GameObject::Create("Now"));
    Object::DestroyImmediate(now.Get());
    EXPECT_FALSE(now);
    Ref<GameObject> inStep(GameObject::Create("InStep"));
    inStep->AddComponent<SelfDestroyer>();
    player.Step(0.016); // inside its own update it waits for the end of the frame
    EXPECT_FALSE(inStep);
    EXPECT_EQ(GameObject::FindInScenes("InStep"), nullptr);
}
