/*
 * Checks how Event treats its handlers during a raise, then how the log passes lines to its
 * listeners and the console. The log's event outlives each test, so listeners are removed by token
 * before the locals they capture by reference go away. Console output is switched off around some
 * expected noise and must be switched on again.
 */
#include "engine/core/Event.h"
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <thread>

using engine::Event;

TEST(Event, RaiseUsesSnapshotAndTokensRemoveOneSubscription) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference; the real token is
    // stored only after the second Subscribe.
    engine::EventToken second = 0;
    ev.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        ev.Unsubscribe(second); // removing during a raise doesn't affect the raise under way
    });
    second = ev.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.Raise(1);
    ev.Raise(2);
    // The first raise still reaches "b" although "a" has just removed it; the second finds only
    // "a", which then unsubscribes the same token again without effect.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST(Event, HandlerExceptionIsLoggedAndRaiseGoesOn) {
    Event<> ev;
    int after = 0;
    std::vector<engine::LogType> logged;
    auto t = engine::Debug::logMessageReceived.Subscribe(
        [&](const std::string&, const std::string&, engine::LogType type) { logged.push_back(type); });
    ev.Subscribe([] { throw std::runtime_error("boom"); });
    // Subscribed after the throwing handler, so it runs only if Raise catches the exception and
    // carries on.
    ev.Subscribe([&] { ++after; });
    engine::Debug::SetConsoleEnabled(false);
    ev.Raise();
    engine::Debug::SetConsoleEnabled(true);
    engine::Debug::logMessageReceived.Unsubscribe(t);
    EXPECT_EQ(after, 1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], engine::LogType::Exception);
}

TEST(Event, LoggingListenerDoesNotRecurse) {
    int heard = 0;
    auto t = engine::Debug::logMessageReceived.Subscribe(
        [&](const std::string&, const std::string&, engine::LogType) {
            ++heard;
            // If this line were delivered to the same listener, it would log again without end;
            // the count staying at 1 shows that it isn't.
            engine::Debug::Log("listener logs too");
        });
    engine::Debug::Log("hello");
    engine::Debug::logMessageReceived.Unsubscribe(t);
    EXPECT_EQ(heard, 1);
}

TEST(Event, LinesFromOtherThreadsReachListenersOnTheMainThreadNextFrame) {
    std::vector<std::string> heard;
    std::thread::id heardOn;
    auto t = engine::Debug::logMessageReceived.Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) {
            heard.push_back(text);
            heardOn = std::this_thread::get_id();
        });
    engine::Debug::SetConsoleEnabled(false);
    // The join makes sure the warning has been logged before the check, so an empty list means the
    // line is waiting in the queue.
    std::thread([] { engine::Debug::LogWarning("from a service thread"); }).join();
    EXPECT_TRUE(heard.empty());
    engine::Debug::DeliverQueued();
    engine::Debug::SetConsoleEnabled(true);
    engine::Debug::logMessageReceived.Unsubscribe(t);
    EXPECT_EQ(heard, (std::vector<std::string>{"from a service thread"}));
    // Listeners run on the thread that calls DeliverQueued, not on the one that logged.
    EXPECT_EQ(heardOn, std::this_thread::get_id());
}

// A logged line may quote outside input (a link, say): stderr gets its control characters escaped,
// so it can't drive the terminal; listeners still hear the text as it was.
TEST(Event, ControlCharactersReachTheConsoleEscaped) {
    std::string heard;
    auto t = engine::Debug::logMessageReceived.Subscribe(
        [&](const std::string& text, const std::string&, engine::LogType) { heard = text; });
    const std::string link = "pictogrid://open\x1b]0;owned\x07\x1b[2J\r\nnext\tline";
    testing::internal::CaptureStderr();
    engine::Debug::Log("[Main] link " + link);
    const std::string written = testing::internal::GetCapturedStderr();
    engine::Debug::logMessageReceived.Unsubscribe(t);
    // Escape, bell and carriage return come out as the visible texts \x1b, \x07 and \x0d, while
    // newline and tab pass through unchanged. The last newline ends the log line and isn't part of
    // what listeners hear.
    EXPECT_EQ(written, "[Main] link pictogrid://open\\x1b]0;owned\\x07\\x1b[2J\\x0d\nnext\tline\n");
    EXPECT_EQ(heard, "[Main] link " + link);
}
