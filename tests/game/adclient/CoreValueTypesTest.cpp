/*
 * Checks containers and value helpers that work without a Player: a heap with the smallest element
 * on top, intervals with optional bounds, a state machine, shuffling, small maths and a dictionary
 * that keeps its order in JSON. The cases lean towards the edges, and the types answer bad input
 * differently: the heap and Interval::Merge throw, the state machine falls back to an empty state,
 * and the dictionary keeps the complete pairs and logs an error.
 */
#include "adclient/core/BinaryHeap.h"
#include "adclient/core/CollectionExtensions.h"
#include "adclient/core/Collections.h"
#include "adclient/core/FSMObject.h"
#include "adclient/core/Interval.h"
#include "adclient/core/Math.h"
#include "adclient/core/SerializableDictionary.h"

#include "game/LogCapture.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using Quellow::Core::BinaryHeap;
using Quellow::Core::FSMObject;
using Quellow::Core::Interval;

TEST(BinaryHeapTest, PopsInOrderGrowsFromAnyCapacityAndRestoresOrderAfterIndexWrites) {
    // Zero is the case to watch: growth by doubling alone would stay at 0.
    for (int capacity : {0, 1, 3}) {
        SCOPED_TRACE(capacity);
        BinaryHeap<int> heap(capacity);
        for (int v : {5, 3, 8, 1})
            heap.Push(v);
        EXPECT_GE(heap.Capacity(), 4);
        std::vector<int> popped;
        while (heap.Count() > 0)
            popped.push_back(heap.Pop());
        EXPECT_EQ(popped, (std::vector<int>{1, 3, 5, 8}));
    }
    BinaryHeap<int> grown;
    std::vector<int> capacities;
    for (int v = 0; v < 5; ++v) {
        grown.Push(v);
        capacities.push_back(grown.Capacity());
    }
    // The storage doubles only when it is full: the fourth push still fits into 4, the fifth makes
    // it 8.
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8}));

    // The new value is smaller than everything above index 3, so it has to rise to the top for
    // Peek to see it.
    grown.Set(3, -1);
    EXPECT_EQ(grown.Peek(), -1);
    grown.Insert(-5, 2);
    grown.RemoveAt(0);
    EXPECT_EQ(grown.Pop(), -5);
}

TEST(BinaryHeapTest, EmptyHeapsAndIndicesOutsideTheElementsThrow) {
    BinaryHeap<int> heap;
    EXPECT_THROW(heap.Pop(), std::out_of_range);
    EXPECT_THROW(heap.Peek(), std::out_of_range);
    heap.Push(1);
    EXPECT_THROW(heap[1], std::out_of_range) << "inside the storage but past the elements";
    EXPECT_THROW(heap.Set(-1, 0), std::out_of_range);
    EXPECT_THROW(heap.RemoveAt(1), std::out_of_range);
    // With one element, index 2 lies beyond even the place right behind the last element.
    EXPECT_THROW(heap.Insert(0, 2), std::out_of_range);
}

TEST(IntervalTest, MembershipOverlapClampAndText) {
    auto low = Interval<int>::Create(1, 5), high = Interval<int>::Create(5, 10);
    // The lower bound belongs to the range and the upper one doesn't: of 1 and 5, only 1 is
    // inside.
    EXPECT_FALSE(low.IsInRange(5));
    EXPECT_TRUE(low.IsInRange(1));
    EXPECT_TRUE(low.Overlaps(high)) << "5 lies in the second range";
    auto none = Interval<int>::CreateNoBounds();
    EXPECT_FALSE(none.Overlaps(Interval<int>::CreateNoBounds()));
    // Two ranges without bounds don't overlap, and merging them is refused instead of giving a
    // third one.
    EXPECT_THROW(Interval<int>::Merge(none, none), std::invalid_argument);

    // Merging keeps the wider side at each end: 1 lies below 3, and the missing upper bound wins
    // over 5.
    auto merged = Interval<int>::Merge(low, Interval<int>::CreateLowerBound(3));
    EXPECT_EQ(merged.ToString(), "[1, +Inf]");
    auto range = Interval<int>::Create(1, 10);
    // Clamping gives back the bound itself, although an upper bound isn't a member of its range.
    EXPECT_EQ(range.Clamp(12), 10);
    EXPECT_EQ(range.Clamp(0), 1);
    EXPECT_EQ(Interval<int>::CreateUpperBound(3).ToString(), "[-Inf, 3]");
}

TEST(FSMObjectTest, ChangesRunExitThenEnterAndUnknownKeysLeaveTheEmptyState) {
    struct Owner {
        std::vector<std::string> calls;
    } owner;
    FSMObject<Owner, int> fsm;
    fsm.Target = &owner;
    fsm.State(7); // before any state was added: the empty state, no crash
    EXPECT_EQ(fsm.State(), 0);

    // Each handler holds its own copy of the text, since it is called long after say has returned.
    auto say = [](std::string s) { return [s](Owner& o) { o.calls.push_back(s); }; };
    fsm.AddState(1, say("enter A"), say("exec A"), {}, say("exit A"));
    fsm.AddState(2, say("old enter B"));
    fsm.AddState(2, say("enter B")); // the same key again replaces it
    fsm.State(1);
    fsm.State(2);
    EXPECT_EQ(fsm.PrevState(), 1);
    EXPECT_EQ(fsm.State(), 2);
    // State 2 was replaced by a version without an exit handler, so going back logs only "enter
    // A".
    fsm.State(1);
    // Key 9 was never added. State 1 is still left through its exit handler, then the empty state
    // takes over, so Exec adds nothing and State() reads 0.
    fsm.State(9);
    fsm.Exec();
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"enter A", "exit A", "enter B", "enter A", "exit A"}));
    EXPECT_EQ(fsm.State(), 0);
}

TEST(CoreCollectionsTest, ShuffleReachesEveryOrderEvenly) {
    // A fixed seed gives the same counts on every run, so the tolerance below can't fail by
    // chance.
    Collections::Generator generator(12345);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> values{1, 2, 3};
        Collections::Shuffle(values, generator);
        ++orders[values];
    }
    // Three values have 3! = 6 orders, so 6000 shuffles should give about 1000 of each; 850 to
    // 1150 is accepted.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 150);
    std::vector<int>* none = nullptr;
    EXPECT_TRUE(IsNullOrEmpty(none));
    EXPECT_TRUE(IsNullOrEmpty(std::vector<int>{}));
}

TEST(CoreCollectionsTest, MathHelpers) {
    // The fraction is measured from the next lower whole number: -0.25 - (-1) = 0.75.
    EXPECT_FLOAT_EQ(Math::Frac(-0.25f), 0.75f);
    // The third argument limits a step up and the fourth a step down: towards 10 the value moves
    // by 2, towards -10 by 3, and a target only 1 away is reached exactly.
    EXPECT_FLOAT_EQ(Math::RateLimit(0, 10, 2, 3), 2);
    EXPECT_FLOAT_EQ(Math::RateLimit(0, -10, 2, 3), -3);
    EXPECT_FLOAT_EQ(Math::RateLimit(0, 1, 2, 3), 1);
}

namespace {
struct Prices {
    SerializableDictionary<std::string, int> table;
    template <class V> void Fields(V& v) { v("table", table); }
};
} // namespace

TEST(SerializableDictionaryTest, KeepsItsEntriesInOrderThroughTheStoredForm) {
    Prices prices;
    // Added against alphabetical order, so that a container sorting its keys would be noticed.
    prices.table.Set("zeta", 1);
    prices.table.Set("alpha", 2);
    std::string text = engine::Json::Write(prices);
    EXPECT_EQ(text, R"({"table":{"keys":["zeta","alpha"],"values":[1,2]}})");
    Prices back;
    ASSERT_TRUE(engine::Json::Read(text, back));
    EXPECT_EQ(back.table.Entries(), prices.table.Entries());
}

TEST(SerializableDictionaryTest, FewerValuesThanKeysKeepsTheCompletePairsWithADataError) {
    LogCapture log;
    Prices prices;
    // Key c has no value: reading still succeeds, a and b are kept, and the loss is logged once.
    ASSERT_TRUE(engine::Json::Read(R"({"table":{"keys":["a","b","c"],"values":[1,2]}})", prices));
    EXPECT_EQ(prices.table.Count(), 2u);
    EXPECT_EQ(*prices.table.Find("b"), 2);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}
