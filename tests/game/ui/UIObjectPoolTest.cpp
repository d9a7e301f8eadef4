/*
 * Checks that a pool clones its template up front, hands clones out and takes them back. The
 * clones live in the pool's list for good: currentCount is how many there are and activeCount how
 * many are handed out. A clone is inactive under the pool while free, and active without a parent
 * when handed out. Coin counts the hook calls, so a test can tell a real return from an ignored
 * one.
 */
#include "UISceneFixture.h"

#include "ui/UIObjectPool.h"
#include "ui/UIObjectPoolObject.h"

#include <vector>

namespace {

// Counts the pool's calls per object; a clone's counts show what was done to that clone and not to
// the template.
struct Coin : UIObjectPoolObject {
    int created = 0, got = 0, returned = 0;
    void OnCreateObject() override { ++created; }
    void OnGetObjectFromPool() override { ++got; }
    void OnReturnObjectToPool() override { ++returned; }
};

struct CoinPool : UIObjectPool<Coin> {};

class UIObjectPoolTest : public UISceneFixture {
protected:
    CoinPool* MakePool(int initialCount) {
        auto* templ = MakeRect("Coin");
        original = templ->gameObject()->AddComponent<Coin>();
        templ->gameObject()->SetActive(false);
        // Set before the pool wakes: the scene would have it laid out that way.
        auto* object = engine::GameObject::Create("CoinPool", root);
        // Keeps the pool from waking as soon as it is added. It wakes at SetActive(true) below,
        // when the template and the count it builds its first clones from are set.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        auto* pool = object->AddComponent<CoinPool>();
        pool->originalObject = original;
        pool->initialCount = initialCount;
        object->SetActive(true);
        return pool;
    }
    Coin* original = nullptr;
};

TEST_F(UIObjectPoolTest, HandsOutFreeClonesAndMakesMoreWhenNoneIsFree) {
    CoinPool* pool = MakePool(3);
    ASSERT_EQ(pool->currentCount, 3);
    for (auto& c : pool->list) {
        EXPECT_EQ(c->gameObject()->Parent(), pool->gameObject());
        EXPECT_FALSE(c->gameObject()->ActiveSelf());
        EXPECT_EQ(c->created, 1);
    }

    std::vector<Coin*> out;
    // One more than the three made at the start, so the last call has to add a clone.
    for (int i = 0; i < 4; ++i)
        out.push_back(pool->GetObject());
    EXPECT_EQ(pool->currentCount, 4);
    EXPECT_EQ(pool->activeCount, 4);
    // The list is searched from its beginning, so the first clone made is the first handed out.
    EXPECT_EQ(out[0], pool->list[0].Get()); // creation order
    for (Coin* c : out) {
        EXPECT_TRUE(c->gameObject()->ActiveSelf());
        EXPECT_EQ(c->gameObject()->Parent(), nullptr); // the caller places it
        EXPECT_EQ(c->got, 1);
    }

    pool->ReturnObject(out[1]);
    EXPECT_EQ(pool->activeCount, 3);
    EXPECT_EQ(out[1]->returned, 1);
    EXPECT_FALSE(out[1]->gameObject()->ActiveSelf());
    EXPECT_EQ(out[1]->gameObject()->Parent(), pool->gameObject());
    EXPECT_EQ(pool->GetObject(), out[1]); // the first free one
    EXPECT_EQ(pool->currentCount, 4);     // never falls, never grows while one is free
}

TEST_F(UIObjectPoolTest, TakesBackOnlyItsOwnHandedOutClones) {
    CoinPool* pool = MakePool(2);
    Coin* a = pool->GetObject();
    Coin* b = pool->GetObject();
    pool->ReturnObject(a);
    // A second return, the template and null are all ignored. If the repeat were counted,
    // activeCount would fall to 0 while b is still out.
    pool->ReturnObject(a); // already back
    pool->ReturnObject(original);
    pool->ReturnObject(nullptr);
    EXPECT_EQ(pool->activeCount, 1);
    EXPECT_EQ(a->returned, 1);
    EXPECT_EQ(original->returned, 0);

    // A clone the caller put back under the pool is left as it is; the one elsewhere comes back.
    Coin* c = pool->GetObject();
    // a was the only free clone, so c is a again and has one return behind it; the check below
    // compares with this count, not with 0.
    int returnedBefore = c->returned;
    // Its parent is now the pool although it was never returned, so ReturnAllObjects passes over
    // it: it stays active and still counts in activeCount.
    engine::Transform::Of(c->gameObject())->SetParent(engine::Transform::Of(pool->gameObject()), false);
    auto* holder = MakeRect("Holder");
    engine::Transform::Of(b->gameObject())->SetParent(holder, false);
    pool->ReturnAllObjects();
    EXPECT_EQ(b->gameObject()->Parent(), pool->gameObject());
    EXPECT_FALSE(b->gameObject()->ActiveSelf());
    EXPECT_TRUE(c->gameObject()->ActiveSelf());
    EXPECT_EQ(c->returned, returnedBefore);
    EXPECT_EQ(pool->activeCount, 1);
}

} // namespace
