/*
 * Checks which object becomes the one instance of a singleton type and what happens when it is
 * duplicated or destroyed. Component singletons are made on demand on the shared "Singletons"
 * object, whichever thread asks, while a data asset answers only after its own Awake has run. The
 * last test covers ServiceProvider, which swaps the implementation behind an interface and tells
 * the old and the new one about it.
 */
#include "game/adclient/CoreLibraryFixture.h"

#include "adclient/core/ServiceProvider.h"
#include "adclient/core/SingletonDataAsset.h"
#include "adclient/core/SingletonSceneComponent.h"

#include "engine/core/GameObject.h"

#include <atomic>
#include <string>
#include <vector>

namespace {

class AdCache : public SingletonSceneComponent<AdCache> {};
class AdCatalogue : public SingletonDataAsset<AdCatalogue> {};

} // namespace

using CoreSingletonThreadsTest = CoreLibraryFixture;

TEST_F(CoreSingletonThreadsTest, AnInstanceIsMadeOnceOnTheSingletonsObjectAlsoWhenAWorkerAsks) {
    AdCache* fromWorker = nullptr;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        fromWorker = AdCache::Instance();
        done = true;
    });
    // Frames have to keep running while the worker asks, since its request may need the main
    // thread; joining first could leave both threads waiting for each other.
    ASSERT_TRUE(FramesUntil([&] { return done.load(); }));
    worker.join();
    ASSERT_NE(fromWorker, nullptr);
    EXPECT_EQ(fromWorker->gameObject(), SingletonSceneObject::Find());
    EXPECT_EQ(SingletonSceneObject::Find()->Name(), "Singletons");
    EXPECT_EQ(AdCache::Instance(), fromWorker) << "asking again answers the same component";
    EXPECT_EQ(SingletonSceneObject::Find()->GetComponents<AdCache>().size(), 1u);
}

TEST_F(CoreSingletonThreadsTest, ASecondComponentLogsTheDuplicateAndIsDestroyedAtItsWake) {
    auto* first = engine::GameObject::Create("First")->AddComponent<AdCache>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<AdCache>();
    EXPECT_TRUE(log.Contains("There should never be more than one"));
    // The duplicate is logged as soon as it is added, but its removal is checked only after a
    // frame has run.
    Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<AdCache>(true), std::vector<AdCache*>{first});
    EXPECT_EQ(AdCache::Instance(), first);
    (void)second;
}

TEST_F(CoreSingletonThreadsTest, AfterTheInstanceIsDestroyedNoneIsMadeAgain) {
    AdCache* cache = AdCache::Instance();
    ASSERT_NE(cache, nullptr);
    engine::Object::Destroy(cache);
    // Lets the destruction take effect before the instance is asked for again.
    Frames(1);
    EXPECT_EQ(AdCache::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("won't be created again"));
    EXPECT_TRUE(SingletonSceneObject::Find()->GetComponents<AdCache>().empty());
}

TEST_F(CoreSingletonThreadsTest, ADataAssetSingletonAnswersTheLoadedAssetOrNullWithoutOne) {
    EXPECT_EQ(AdCatalogue::Instance(), nullptr) << "data assets have no supplier";
    {
        AdCatalogue catalogue;
        // Called by hand, as this local object isn't created by the engine. It registers the
        // catalogue, and the end of the scope takes it out again, so Instance() doesn't keep a
        // dangling pointer.
        catalogue.Awake();
        EXPECT_EQ(AdCatalogue::Instance(), &catalogue);
    }
    EXPECT_EQ(AdCatalogue::Instance(), nullptr) << "destroyed on quit: not made again";
}

namespace {

struct IAdClock {
    virtual ~IAdClock() = default;
    virtual int Now() = 0;
};
struct SystemAdClock : IAdClock {
    int Now() override { return 0; }
};
// Notes its own notifications. heard must be set before the clock is registered, because both
// callbacks write through it.
struct TestAdClock : IAdClock, IServiceImplementation {
    std::vector<std::string>* heard = nullptr;
    std::string name;
    int Now() override { return 42; }
    void SetSelfAsImplementation() override {
        ServiceProvider<IAdClock, SystemAdClock>::Implementation(this);
    }
    void OnSetAsImplementation(const void*) override { heard->push_back(name + " set"); }
    void OnRemovedAsImplementation() override { heard->push_back(name + " removed"); }
};

} // namespace

TEST(CoreServicesTest, ImplementationsReplaceEachOtherAndTheDefaultStandsWhenNoneIsSet) {
    using Clock = ServiceProvider<IAdClock, SystemAdClock>;
    std::vector<std::string> heard;
    TestAdClock a, b;
    a.heard = b.heard = &heard;
    a.name = "a";
    b.name = "b";

    EXPECT_EQ(Clock::Implementation(), Clock::DefaultImplementation());
    a.SetSelfAsImplementation();
    a.SetSelfAsImplementation(); // the one already set: nobody is told
    b.SetSelfAsImplementation();
    // The replaced clock hears of its removal before the new one hears that it is set.
    EXPECT_EQ(heard, (std::vector<std::string>{"a set", "a removed", "b set"}));
    EXPECT_EQ(Clock::Implementation()->Now(), 42);
    // The provider holds a plain pointer to b, a local of this test, so it must be let go before
    // the test ends.
    Clock::ResetImplementation();
    EXPECT_EQ(Clock::Implementation(), Clock::DefaultImplementation());
    EXPECT_EQ(heard.back(), "b removed");
}
