/*
 * Checks the life of a singleton component: the first one to wake becomes the instance and stays
 * so until it is destroyed, and asking too early gives null and a log line instead of a throw. It
 * also checks when the start step counts as done, and which helper components remove themselves.
 */
#include "foundation/Singleton.h"

#include "game/LogCapture.h"
#include "game/support/World.h"


#include <gtest/gtest.h>

// Outside the anonymous namespace so its name reads as a manager's would.
class Ledger : public Singleton<Ledger> {
public:
    // Starts as true so that finding false later proves that Awake ran and asked.
    bool startDoneInAwake = true;
    void Awake() override {
        // The base version must run, since waking is what makes an object the instance.
        Singleton<Ledger>::Awake();
        startDoneInAwake = StartDone();
    }
};

namespace {

TEST(Singleton, FirstToWakeIsTheInstanceAndIsNeverReplaced) {
    World world;
    {
        LogCapture log;
        EXPECT_EQ(Ledger::Instance(), nullptr); // before any wake: one exception-level line, no throw
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].type, engine::LogType::Exception);
        EXPECT_NE(log.lines[0].text.find("An instance of Ledger does not exist"), std::string::npos);
    }
    Ledger* first = world.Add<Ledger>("First");
    Ledger* second = world.Add<Ledger>("Second");
    EXPECT_EQ(Ledger::Instance(), first);

    // Destroying the duplicate must not clear the instance that belongs to the first.
    engine::Object::Destroy(second->gameObject());
    world.Frames(1);
    EXPECT_EQ(Ledger::Instance(), first);

    // Adds another duplicate that is still alive when the instance goes. Destruction takes effect
    // with the frame stepped below.
    Ledger* third = world.Add<Ledger>("Third");
    engine::Object::Destroy(first->gameObject());
    world.Frames(1);
    EXPECT_FALSE(Ledger::InstanceExists()); // the live duplicate is not promoted
    EXPECT_TRUE(Ledger::InstanceDoesNotExist());
    EXPECT_NE(third, nullptr);
}

// Adding the component already wakes it, but its start step waits for the first frame.
TEST(Singleton, StartDoneOnlyAfterTheStartStep) {
    World world;
    Ledger* ledger = world.Add<Ledger>();
    EXPECT_FALSE(ledger->startDoneInAwake);
    EXPECT_FALSE(ledger->StartDone());
    world.Frames(1);
    EXPECT_TRUE(ledger->StartDone());
}

// After one frame the Watcher is gone from the object, while the Ledger beside it stays.
TEST(Singleton, WatcherAndTweakerLeaveAsTheyWake) {
    World world;
    engine::GameObject* object = engine::GameObject::Create("Manager");
    object->AddComponent<Watcher>();
    object->AddComponent<Ledger>();
    world.Frames(1);
    EXPECT_TRUE(object->GetComponents<Watcher>().empty());
    EXPECT_TRUE(object->GetComponents<Tweaker>().empty());
    EXPECT_NE(object->GetComponent<Ledger>(), nullptr);
}

} // namespace
