/*
 * Checks on which thread and in which frame actions handed to the dispatcher run. Work posted from
 * a worker, or with the inline flag off, waits in a queue that the main thread empties during a
 * frame; the recorded main thread may run its own action at once. InvokeAndWait blocks a worker
 * until a drain has run its action or the dispatcher stops. The tests play the main thread
 * themselves, so they run frames, or quit, before they join a waiting worker; the reverse order
 * would deadlock.
 */
#include "game/adclient/CoreLibraryFixture.h"

#include "adclient/core/MainThreadDispatcherHelper.h"

#include "engine/core/Time.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

enum class Call { InvokeNow, InvokeLater, InvokeAndWait };
// The last one is this same main thread at a moment when the runtime has no thread id on record.
enum class Caller { MainThread, Worker, MainThreadNotRecorded };
enum class Outcome { Inline, NextDrain, Refused };

struct DispatchCase {
    Call call;
    Caller caller;
    Outcome expected;
};

// The enum values index these arrays, so their order must follow the enumerators'.
std::string Name(const DispatchCase& c) {
    const char* calls[] = {"Invoke(true)", "Invoke(false)", "InvokeAndWait"};
    const char* callers[] = {"main thread", "worker", "unrecorded main thread"};
    return std::string(calls[static_cast<int>(c.call)]) + " from the " + callers[static_cast<int>(c.caller)];
}

// Invoke returns nothing, so it counts as accepted; for the three listed calls a false can only
// come from InvokeAndWait.
bool Make(Call call, std::function<void()> action) {
    switch (call) {
    case Call::InvokeNow:
        MainThreadDispatcher::Invoke(std::move(action), true);
        return true;
    case Call::InvokeLater:
        MainThreadDispatcher::Invoke(std::move(action), false);
        return true;
    case Call::InvokeAndWait:
        return MainThreadDispatcher::InvokeAndWait(std::move(action));
    }
    return false;
}

} // namespace

using DispatcherThreadsTest = CoreLibraryFixture;

// An unrecorded main thread is treated like a worker when it posts, but its wait is refused,
// because it would block the very thread that has to run the drain.
TEST_F(DispatcherThreadsTest, EachCallFromEachCallerRunsInlineAtTheNextDrainOrIsRefused) {
    const DispatchCase cases[] = {
        {Call::InvokeNow, Caller::MainThread, Outcome::Inline},
        {Call::InvokeLater, Caller::MainThread, Outcome::NextDrain},
        {Call::InvokeAndWait, Caller::MainThread, Outcome::Inline},
        {Call::InvokeNow, Caller::Worker, Outcome::NextDrain},
        {Call::InvokeLater, Caller::Worker, Outcome::NextDrain},
        {Call::InvokeAndWait, Caller::Worker, Outcome::NextDrain},
        {Call::InvokeNow, Caller::MainThreadNotRecorded, Outcome::NextDrain},
        {Call::InvokeLater, Caller::MainThreadNotRecorded, Outcome::NextDrain},
        {Call::InvokeAndWait, Caller::MainThreadNotRecorded, Outcome::Refused},
    };
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c));
        std::atomic<bool> ran{false};
        std::atomic<bool> ranOnMain{false};
        std::atomic<std::int64_t> ranInFrame{-1};
        auto action = [&] {
            ranOnMain = std::this_thread::get_id() == mainThread;
            ranInFrame = engine::Time::FrameCount();
            ran = true;
        };
        const std::int64_t frameBefore = engine::Time::FrameCount();
        // Plain, not atomic: where a worker writes it, this thread reads it after the join.
        bool accepted = false;
        if (c.caller == Caller::Worker) {
            std::atomic<bool> returned{false};
            std::thread worker([&] {
                accepted = Make(c.call, action);
                returned = true;
            });
            if (c.call == Call::InvokeAndWait) {
                // The worker waits until a drain on this thread has run its action.
                EXPECT_TRUE(FramesUntil([&] { return returned.load(); }));
                // Joining before the frames above would hang, as the worker's wait ends in a drain
                // on this thread.
                worker.join();
                EXPECT_TRUE(accepted);
                EXPECT_TRUE(ranOnMain);
                // At least one frame later, not exactly one: the worker may post after a few
                // frames have gone by.
                EXPECT_GT(ranInFrame.load(), frameBefore);
                continue;
            }
            // A plain post does not wait, so the join returns without a frame and the action is
            // still queued for the checks below.
            worker.join();
        } else {
            if (c.caller == Caller::MainThreadNotRecorded) MainThreadDispatcherRuntime::ForgetMainThread();
            accepted = Make(c.call, action);
            // Restores the recorded thread before any frame runs or the next row starts.
            MainThreadDispatcherRuntime::InitializeOnLoad();
        }
        switch (c.expected) {
        case Outcome::Inline:
            EXPECT_TRUE(ran) << "ran before the call returned";
            EXPECT_EQ(ranInFrame.load(), frameBefore);
            break;
        case Outcome::NextDrain:
            EXPECT_FALSE(ran) << "waits for the next drain";
            Frames(1);
            EXPECT_TRUE(ran);
            EXPECT_EQ(ranInFrame.load(), frameBefore + 1);
            break;
        case Outcome::Refused:
            EXPECT_FALSE(accepted);
            EXPECT_TRUE(log.Contains("InvokeAndWait refused"));
            // A frame is run so that an action queued by mistake would show itself.
            Frames(1);
            EXPECT_FALSE(ran) << "a refused action is not queued";
            break;
        }
        EXPECT_TRUE(c.expected == Outcome::Refused || ranOnMain);
    }
}

class DispatcherDrainThreadsTest : public CoreLibraryFixture {
protected:
    std::vector<std::string> ran;
};

TEST_F(DispatcherDrainThreadsTest, AThrowingActionEndsTheDrainAndTheRestRunAtTheNextFrame) {
    MainThreadDispatcher::Invoke([&] { ran.push_back("first"); }, false);
    MainThreadDispatcher::Invoke(
        [&] {
            ran.push_back("second");
            throw std::runtime_error("broken action");
        },
        false);
    MainThreadDispatcher::Invoke([&] { ran.push_back("third"); }, false);

    Frames(1);
    // The throwing action has left the queue and does not run again; "third" is still in it.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1);
    EXPECT_TRUE(log.Contains("broken action"));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
}

// The queue goes from outer, second to second, queued by outer while the drain is running, and the
// drain goes on until it is empty.
TEST_F(DispatcherDrainThreadsTest, AnActionQueuedByAnActionRunsInTheSameDrainAfterTheQueuedOnes) {
    MainThreadDispatcher::Invoke(
        [&] {
            ran.push_back("outer");
            MainThreadDispatcher::Invoke([&] { ran.push_back("queued by outer"); }, false);
        },
        false);
    MainThreadDispatcher::Invoke([&] { ran.push_back("second"); }, false);
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "second", "queued by outer"}));
}

TEST_F(DispatcherThreadsTest, InvokeAndWaitFromAWorkerReturnsOnceTheActionRanAlsoWhenItThrows) {
    std::atomic<bool> actionRan{false};
    // -1 while the worker still waits, then 0 for false or 1 for true.
    std::atomic<int> result{-1};
    std::thread worker([&] {
        result = MainThreadDispatcher::InvokeAndWait([&] {
            actionRan = true;
            throw std::runtime_error("failed on the main thread");
        });
    });
    EXPECT_TRUE(FramesUntil([&] { return result.load() != -1; }));
    worker.join();
    EXPECT_TRUE(actionRan);
    EXPECT_EQ(result.load(), 1) << "the exception stays on the main thread";
    EXPECT_TRUE(log.Contains("failed on the main thread"));
}

TEST_F(DispatcherThreadsTest, TheQuitStepReleasesAWaiterFailedAndLaterPostsAreDroppedWithOneLine) {
    std::atomic<bool> actionRan{false};
    std::atomic<int> result{-1};
    std::thread worker([&] { result = MainThreadDispatcher::InvokeAndWait([&] { actionRan = true; }); });
    // Waits for the worker's action to be in the queue, so that the quit meets a waiter and not an
    // empty queue.
    while (runtime->QueuedCount() == 0)
        std::this_thread::yield();

    // Quitting from an action run inline: the dispatcher stops while it is being called.
    MainThreadDispatcher::Invoke([&] { player->Quit(); }, true);
    worker.join();
    EXPECT_EQ(result.load(), 0);
    EXPECT_FALSE(actionRan);

    std::thread late([] {
        MainThreadDispatcher::Invoke([] {}, true);
        MainThreadDispatcher::Invoke([] {}, true);
        EXPECT_FALSE(MainThreadDispatcher::InvokeAndWait([] {}));
    });
    late.join();
    // Brings the late thread's log lines to the capture before they are counted: three dropped
    // calls, one line.
    engine::Debug::DeliverQueued();
    EXPECT_EQ(log.Count(engine::LogType::Error), 1) << "one line for everything dropped";
}

TEST_F(DispatcherThreadsTest, FourWorkersPostingConcurrentlyKeepEachWorkersOrder) {
    constexpr int Workers = 4;
    constexpr int PerWorker = 2000;
    std::vector<std::vector<int>> seen(Workers); // touched on the main thread only
    std::atomic<int> waited{0};
    std::vector<std::thread> threads;
    for (int w = 0; w < Workers; ++w)
        threads.emplace_back([&, w] {
            for (int i = 0; i < PerWorker; ++i) {
                // True at 0, 500, 1000 and 1500, so four waits per worker and 16 in all; the other
                // posts alternate the inline flag, which must not change the order.
                if (i % 500 == 0)
                    waited += MainThreadDispatcher::InvokeAndWait([&seen, w, i] { seen[w].push_back(i); });
                else
                    MainThreadDispatcher::Invoke([&seen, w, i] { seen[w].push_back(i); }, i % 2 == 0);
            }
        });
    auto total = [&] {
        std::size_t n = 0;
        for (const auto& s : seen)
            n += s.size();
        return n;
    };
    // The frames come before the joins, because a worker in InvokeAndWait needs them to go on.
    EXPECT_TRUE(FramesUntil([&] { return total() == std::size_t(Workers * PerWorker); }));
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(waited.load(), Workers * PerWorker / 500);
    for (int w = 0; w < Workers; ++w) {
        ASSERT_EQ(seen[w].size(), std::size_t(PerWorker));
        for (int i = 0; i < PerWorker; ++i)
            ASSERT_EQ(seen[w][i], i) << "worker " << w << " out of order";
    }
}

// A plain test without the fixture, so no dispatcher is running; the wait returns false instead of
// blocking for good.
TEST(DispatcherStoppedThreadsTest, WithoutAnyRunningDispatcherCallsAreDroppedNotThrown) {
    LogCapture log;
    std::atomic<bool> ran{false};
    std::thread worker([&] {
        MainThreadDispatcher::Invoke([&] { ran = true; }, true);
        EXPECT_FALSE(MainThreadDispatcher::InvokeAndWait([&] { ran = true; }));
    });
    worker.join();
    EXPECT_FALSE(ran);
}
