/*
 * Checks who hears a signal when its target list changes during a delivery. Four objects, a to d,
 * each carry a receiver that writes its object's name to one shared list, so the list shows both
 * who was reached and in what order. A receiver may then run a step given by the test, which is
 * how targets are removed, or a second delivery started, in the middle of the first.
 */
#include "adclient/core/Signal.h"
#include "adclient/core/SignalReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Answers "Ping" by recording its object's name, then runs what the test gave it.
struct Pinged : engine::Component, SignalReceiver {
    // Points at the fixture's list and is used without a check, so SetUp fills it before the
    // object becomes a target.
    std::vector<std::string>* heard = nullptr;
    std::function<void()> then;
    bool OnSignal(std::string_view method, const std::any* value) override {
        if (method != "Ping") return false;
        std::string entry = gameObject()->Name();
        // Only a delivery with a value appends it, giving "a=7"; anything but an int in it would
        // throw.
        if (value) entry += "=" + std::to_string(std::any_cast<int>(*value));
        heard->push_back(entry);
        if (then) then();
        return true;
    }
};

struct SignalTest : ::testing::Test {
    // Declared first, so it exists before the objects are created and is destroyed after the other
    // members.
    engine::Player player;
    Signal signal = Signal::Create<int>();
    std::vector<std::string> heard;
    std::vector<engine::GameObject*> objects;
    std::vector<Pinged*> receivers;

    void SetUp() override {
        for (const char* name : {"a", "b", "c", "d"}) {
            auto* object = engine::GameObject::Create(name);
            auto* receiver = object->AddComponent<Pinged>();
            receiver->heard = &heard;
            objects.push_back(object);
            receivers.push_back(receiver);
            signal.AddTarget(object, "Ping");
        }
    }
    std::vector<std::string> Deliver() {
        heard.clear();
        signal.Invoke();
        return heard;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(SignalTest, RemovalsDuringADeliveryWaitForItsEnd) {
    struct Case {
        const char* what;
        int remover; // whose method removes
        std::function<void(SignalTest&)> removal;
        Names first, second;
    };
    const Case cases[] = {
        {"a later target removed still hears this delivery, and no other",
         0,
         [](SignalTest& t) { t.signal.RemoveTarget(t.objects[2], "Ping"); },
         {"a", "b", "c", "d"},
         {"a", "b", "d"}},
        {"a target removing itself",
         1,
         [](SignalTest& t) { t.signal.RemoveTarget(t.objects[1]); },
         {"a", "b", "c", "d"},
         {"a", "c", "d"}},
        {"removed twice takes only itself",
         0,
         [](SignalTest& t) {
             t.signal.RemoveTarget(t.objects[1]);
             t.signal.RemoveTarget(t.objects[1], "Ping");
         },
         {"a", "b", "c", "d"},
         {"a", "c", "d"}},
        {"a nested delivery keeps the outer walk whole",
         0,
         [](SignalTest& t) {
             // a is heard, then the nested delivery reaches a to d, a included although already
             // removed, and the outer one goes on with b, c and d.
             t.signal.RemoveTarget(t.objects[0]);
             t.receivers[0]->then = nullptr;
             t.signal.Invoke();
         },
         {"a", "a", "b", "c", "d", "b", "c", "d"},
         {"b", "c", "d"}},
        {"remove all", 3, [](SignalTest& t) { t.signal.RemoveAllTargets(); }, {"a", "b", "c", "d"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The last row left the list shortened, so it is rebuilt in the order a to d.
        signal.RemoveAllTargets();
        for (auto* r : receivers)
            r->then = nullptr;
        for (auto* o : objects)
            signal.AddTarget(o, "Ping");
        bool once = false;
        receivers[c.remover]->then = [&, removal = c.removal] {
            // The removal runs in the first delivery only; the second shows the list it left
            // behind.
            if (once) return;
            once = true;
            removal(*this);
        };
        EXPECT_EQ(Deliver(), c.first);
        EXPECT_EQ(Deliver(), c.second);
        EXPECT_EQ(signal.Targets().size(), c.second.size());
    }
}

TEST_F(SignalTest, AValueReachesEveryTargetAndADestroyedObjectIsSkipped) {
    engine::Object::DestroyImmediate(objects[1]);
    signal.Invoke(std::any(7));
    EXPECT_EQ(heard, (Names{"a=7", "c=7", "d=7"}));
}
