// The analytics platform's core stand-ins answer on their own thread; the game's start-up state is one
// value, so a reader polling it while the answer lands never sees the platform as gone.
#include "telemetry/Frbs.h"

#include "platform/analytics/LocalAnalyticsCore.h"
#include "platform/analytics/ScriptedAnalyticsCore.h"

#include "game/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using platform::DependencyStatus;
using Timing = platform::ScriptedAnalyticsCore::Timing;
using State = Common::Frbs::App::State;

namespace {

// Waits (up to two seconds) for a condition another thread makes true.
template <class F> bool Eventually(F condition) {
    // Returns as soon as the condition holds, so a passing test hardly waits; only a failing one
    // uses up the 2000 sleeps of a millisecond.
    for (int i = 0; i < 2000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One last look, for a change that landed during the final sleep.
    return condition();
}

} // namespace

TEST(AnalyticsCoreThreads, LocalCoreAnswersOnItsThreadAndKeepsTheInstallation) {
    TempFolder folder;
    std::string firstId, firstToken;
    // Both runs share the folder but each builds its own core, so the second run can only know the
    // first one's id and token through what was kept in that folder.
    for (int run = 0; run < 2; ++run) {
        platform::LocalAnalyticsCore core(folder.path);
        std::mutex mutex;
        std::condition_variable done;
        bool answered = false, otherThread = false;
        std::string id, token;
        const auto caller = std::this_thread::get_id();
        core.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
            EXPECT_EQ(status, DependencyStatus::Available);
            otherThread = std::this_thread::get_id() != caller;
            core.GetInstallationIdAsync([&](std::optional<std::string> value) {
                id = value.value_or("");
                core.GetInstallationTokenAsync(true, [&](std::optional<std::string> value) {
                    // The id and the thread flag are written earlier in this chain without the
                    // lock. The test reads them only after seeing `answered` under the same mutex,
                    // which makes those writes visible too.
                    std::lock_guard<std::mutex> lock(mutex);
                    token = value.value_or("");
                    answered = true;
                    done.notify_all();
                });
            });
        });
        // Starts at 1, so it ticks one frame fewer than the start-up needs; the single tick after
        // the wait below is the deciding one.
        for (int frame = 1; frame < platform::LocalAnalyticsCore::StartUpFrames; ++frame)
            core.FrameTick();
        std::unique_lock<std::mutex> lock(mutex);
        EXPECT_FALSE(done.wait_for(lock, std::chrono::milliseconds(20), [&] { return answered; }))
            << "ready only after a few frames";
        // Let go around the tick, so that a callback it sets off can take the mutex.
        lock.unlock();
        core.FrameTick();
        lock.lock();
        // The predicate also covers an answer that came before this wait began; the notification
        // alone would be missed then.
        ASSERT_TRUE(done.wait_for(lock, std::chrono::seconds(2), [&] { return answered; }));
        EXPECT_TRUE(otherThread);
        EXPECT_FALSE(id.empty());
        EXPECT_FALSE(token.empty());
        if (run == 0) {
            firstId = id;
            firstToken = token;
        } else {
            EXPECT_EQ(id, firstId) << "made once per installation";
            EXPECT_EQ(token, firstToken);
        }
    }
}

TEST(AnalyticsCoreThreads, StartUpStatesAndTheInstallationValues) {
    struct Case {
        const char* name;
        platform::ScriptedAnalyticsCore::Script script;
        State state;
        bool id, token;
        // Three requests are the dependency check, the id and the token; one means that the check
        // ended the start-up.
        int requests;
    };
    platform::ScriptedAnalyticsCore::Script missing;
    missing.status = DependencyStatus::UnavailableMissing;
    platform::ScriptedAnalyticsCore::Script noId;
    noId.id.reset();
    platform::ScriptedAnalyticsCore::Script throws;
    throws.checkTiming = Timing::Throws;
    const Case cases[] = {
        {"available", {}, State::Available, true, true, 3},
        {"a dependency missing: nothing more is asked", missing, State::Unavailable, false, false, 1},
        {"a failed id request: the token is still asked for", noId, State::Available, false, true, 3},
        {"a check that can't be asked", throws, State::Unavailable, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start-up state is static, so each case has to put it back or it would begin with the
        // result of the one before.
        Common::Frbs::App::Reset();
        EXPECT_TRUE(Common::Frbs::App::IsInitialising()) << "the state a poller sees before the hook ran";
        auto owned = std::make_unique<platform::ScriptedAnalyticsCore>(c.script);
        auto* core = owned.get();
        platform::AnalyticsCore::Install(std::move(owned));
        Common::Frbs::App::Initialise();
        // Leaving the initialising state is not enough: the id, the token and the request count
        // are read below, so the core must have answered everything as well.
        ASSERT_TRUE(Eventually([&] { return core->Idle() && !Common::Frbs::App::IsInitialising(); }));
        EXPECT_EQ(Common::Frbs::App::CurrentState(), c.state);
        EXPECT_EQ(Common::Frbs::App::InstallationsId().has_value(), c.id);
        EXPECT_EQ(Common::Frbs::App::InstallationsToken().has_value(), c.token);
        EXPECT_EQ(static_cast<int>(core->Requests().size()), c.requests);
        // Destroys the core, so `core` must not be used after this.
        platform::AnalyticsCore::Install(nullptr);
    }
    Common::Frbs::App::Reset();
}

TEST(AnalyticsCoreThreads, APollerNeverSeesTheFlagsBothFalseBeforeTheAnswer) {
    // A race shows only now and then, so the hand-over is repeated with fresh state fifty times.
    for (int round = 0; round < 50; ++round) {
        Common::Frbs::App::Reset();
        platform::ScriptedAnalyticsCore::Script script;
        // The answer is held back until Release, which lets the poller be started while the state
        // is still initialising.
        script.checkTiming = Timing::OnRelease;
        auto owned = std::make_unique<platform::ScriptedAnalyticsCore>(script);
        auto* core = owned.get();
        platform::AnalyticsCore::Install(std::move(owned));
        Common::Frbs::App::Initialise();
        std::atomic<bool> sawGone{false};
        std::atomic<bool> stop{false};
        // The main thread's poll, once a frame in the game, as fast as it can go here.
        std::thread poller([&] {
            // The order of the two reads matters. Once initialising reads false the answer has
            // landed, so initialised must read true. Read the other way round, an answer landing
            // between them would show both as false and raise a false alarm.
            while (!stop.load()) {
                if (!Common::Frbs::App::IsInitialising() && !Common::Frbs::App::IsInitialised())
                    sawGone = true;
                if (Common::Frbs::App::IsInitialised()) break;
            }
        });
        core->Release();
        ASSERT_TRUE(Eventually([] { return Common::Frbs::App::IsInitialised(); }));
        // Ends the poller even if it has not yet seen the initialised state itself.
        stop = true;
        poller.join();
        EXPECT_FALSE(sawGone.load()) << "round " << round;
        // The id and token requests may still be under way when the state turns available, so the
        // core is removed only once it is idle.
        ASSERT_TRUE(Eventually([&] { return core->Idle(); }));
        platform::AnalyticsCore::Install(nullptr);
    }
    Common::Frbs::App::Reset();
}
