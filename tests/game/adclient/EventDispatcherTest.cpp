/*
 * Checks who hears a published event, in which order, and what remains after repeated, conflicting
 * or concurrent subscriptions. A subscriber is known by an address, or by the EventSubscriber
 * token returned when none is given, and listens either to single events or to all of them, not
 * both. Callbacks have run by the time Publish returns, so the tests read their records right
 * after it.
 */
#include "adclient/core/EventDispatcher.h"

#include "game/LogCapture.h"

#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bus = EventDispatcher<std::string, int>;

struct EventBusThreadsTest : ::testing::Test {
    Bus bus;
    std::vector<std::string> calls;
    LogCapture log;
    int a = 0, b = 0; // subscriber identities

    // Builds a callback that writes name, event and value as one text: "first" hearing x with 1
    // adds "first:x:1".
    Bus::Callback Record(std::string name) {
        return [this, name](const std::string& event, int value) {
            calls.push_back(name + ":" + event + ":" + std::to_string(value));
        };
    }
};

} // namespace

TEST_F(EventBusThreadsTest, SubscriptionTable) {
    // All events twice keeps the first callback.
    bus.AddSubscriber(Record("first"), &a);
    bus.AddSubscriber(Record("second"), &a);
    bus.Publish("x", 1);
    EXPECT_EQ(calls, std::vector<std::string>{"first:x:1"});

    // A subscriber of all events is refused a specific subscription and unsubscription, and keeps its
    // all-events callback.
    calls.clear();
    bus.AddSubscriber("x", Record("specific"), &a);
    bus.RemoveSubscriber("x", &a);
    EXPECT_TRUE(log.Contains(
        "Unable to subscribe a subscriber for a specific event because it is subscribing all events!"));
    EXPECT_TRUE(log.Contains(
        "Unable to unsubscribe a subscriber from a specific event because it is subscribing all events!"));
    bus.Publish("x", 2);
    EXPECT_EQ(calls, std::vector<std::string>{"first:x:2"});

    // One event twice keeps the second; subscribing to all events drops the specific ones.
    calls.clear();
    bus.AddSubscriber("y", Record("old"), &b);
    bus.AddSubscriber("y", Record("new"), &b);
    bus.Publish("y", 3);
    // The event's own subscriber comes before the one for all events, although a subscribed
    // earlier than b.
    EXPECT_EQ(calls, (std::vector<std::string>{"new:y:3", "first:y:3"}));
    // With a gone only b can answer, so a single entry proves that its old subscription to y was
    // dropped.
    bus.RemoveSubscriber(&a);
    bus.AddSubscriber(Record("all"), &b);
    calls.clear();
    bus.Publish("y", 4);
    EXPECT_EQ(calls, std::vector<std::string>{"all:y:4"});
}

TEST_F(EventBusThreadsTest, TheEventsOwnSubscribersComeFirstAndAThrowingOneIsSkipped) {
    bus.AddSubscriber(Record("B"), &b);
    // Subscribed ahead of A, so that "A:x:1" shows the publish going on after the exception, which
    // is logged once.
    bus.AddSubscriber("x", [](const std::string&, int) { throw std::runtime_error("subscriber broke"); });
    EventSubscriber token = bus.AddSubscriber("x", Record("A"));
    bus.Publish("x", 1);
    bus.Publish("z", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:x:1", "B:x:1", "B:z:2"}));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);

    bus.RemoveSubscriber(token); // the token stands for the callback given without a subscriber
    calls.clear();
    bus.Publish("x", 3);
    EXPECT_EQ(calls, std::vector<std::string>{"B:x:3"});
}

TEST(EventBusArrayThreadsTest, ANullArrayArrivesAsOneEmptyElement) {
    // The global instance outlives this test while the callback refers to local vectors, so the
    // token must be removed before they go.
    auto& bus = EventDispatcher<>::GlobalInstance();
    std::vector<std::size_t> sizes;
    std::vector<bool> firstHoldsNothing;
    EventSubscriber token = bus.AddSubscriber([&](const std::string&, const std::vector<std::any>& args) {
        sizes.push_back(args.size());
        // The size is tested first, because args[0] must not be read from an empty vector.
        firstHoldsNothing.push_back(!args.empty() && !args[0].has_value());
    });
    // Published without arguments, the event still brings one element, an std::any that holds
    // nothing.
    bus.Publish("analytics_event");
    bus.Publish("analytics_event", std::vector<std::any>{1, std::string("two")});
    bus.RemoveSubscriber(token);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(firstHoldsNothing, (std::vector<bool>{true, false}));
    EXPECT_EQ(&EventDispatcher<>::GlobalInstance(), &bus);
}

TEST(EventBusStressThreadsTest, TwoPublishersAndAThreadThatSubscribesAndUnsubscribes) {
    EventDispatcher<std::string, int> bus;
    constexpr int Publishes = 20000;
    // Both publishers run the callbacks on their own threads, so the counters have to be atomic.
    std::atomic<int> steady{0};
    std::atomic<int> churned{0};
    int steadyOwner = 0;
    bus.AddSubscriber([&](const std::string&, int) { ++steady; }, &steadyOwner);
    std::atomic<bool> publishing{true};

    std::thread churn([&] {
        // Sized once and never resized, because the addresses of its elements are the subscriber
        // identities.
        std::vector<int> owners(8);
        while (publishing) {
            for (auto& owner : owners)
                bus.AddSubscriber(
                    "x", [&](const std::string&, int) { ++churned; }, &owner);
            // Owners 0, 2, 4 and 6 leave the event first, so the full removal below meets owners
            // with and without a subscription.
            for (std::size_t i = 0; i < owners.size(); i += 2)
                bus.RemoveSubscriber("x", &owners[i]);
            for (auto& owner : owners)
                bus.RemoveSubscriber(&owner);
        }
    });
    auto publish = [&] {
        for (int i = 0; i < Publishes; ++i)
            bus.Publish(i % 2 ? "x" : "y", i);
    };
    std::thread p1(publish), p2(publish);
    p1.join();
    p2.join();
    // Cleared only after both publishers are done, so the table keeps changing while they publish.
    // The churn thread finishes its round, which takes out all eight owners.
    publishing = false;
    churn.join();
    // 2 * 20000 = 40000. churned isn't compared, as its count depends on timing.
    EXPECT_EQ(steady.load(), 2 * Publishes) << "the steady subscriber hears every publish exactly once";
    // The one left is the steady subscriber: listening to all events counts for "x" too.
    EXPECT_EQ(bus.SubscriberCount("x"), 1u);
}
