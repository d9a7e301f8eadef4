/*
 * Exercises time conversion, a restartable time-out, lookup of classes by name and the reporting
 * of failed assertions. Log lines are part of the result in most of these tests, so a LogCapture
 * is created before the calls it watches. Only the time-out test needs a Player, whose frames move
 * the clock forward.
 */
#include "adclient/core/Asserts.h"
#include "adclient/core/ReflectionHelper.h"
#include "adclient/core/SystemTime.h"
#include "adclient/core/TimeOut.h"
#include "adclient/core/UnixTimeHelper.h"

#include "game/LogCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::DateTime;
using engine::DateTimeKind;

TEST(UnixTimeHelperTest, ConvertsBothWays) {
    LogCapture log;
    EXPECT_DOUBLE_EQ(UnixTimeHelper::ToUnixTimestamp(DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Utc)),
                     86400);
    EXPECT_EQ(UnixTimeHelper::ToDateTime(0, DateTimeKind::Utc).Ticks(), UnixTimeHelper::Reference().Ticks());
    // A tick is 100 ns, so 1.5 s must give 1.5 * 10,000,000 = 15,000,000 ticks, with the fraction
    // kept.
    EXPECT_EQ(UnixTimeHelper::ToDateTime(1.5).Ticks() - UnixTimeHelper::Reference().Ticks(), 15'000'000);
    // Converting there and back applies the same local offset twice in opposite directions, so
    // 3600 holds in any time zone.
    DateTime local = UnixTimeHelper::ToDateTime(3600, DateTimeKind::Local);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_DOUBLE_EQ(UnixTimeHelper::ToUnixTimestamp(local), 3600);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);

    // The same ticks without a kind still convert, but with a warning, which is why the warnings
    // were counted before this step.
    DateTime unspecified(local.Ticks(), DateTimeKind::Unspecified);
    EXPECT_DOUBLE_EQ(UnixTimeHelper::ToUnixTimestamp(unspecified), 3600) << "taken as local";
    EXPECT_TRUE(
        log.Contains("Possible wrong conversion to Unix Timestamp due to unknown DateTimeKind: Unspecified"));
}

namespace {
struct Host : engine::Component {};
struct Listener : TimeOutListener {
    std::vector<std::string> told;
    void OnTimeOut(const std::string& id) override { told.push_back(id); }
};
} // namespace

TEST(TimeOutTest, StartedTwiceOnlyTheSecondRunsAndItCountsUnscaledTime) {
    engine::Player player;
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    Listener listener;
    TimeOut timeOut("rewarded");
    timeOut.SetComponent(host);
    timeOut.SetTimeOutListener(&listener);
    timeOut.SetTimeOutSeconds(1);
    // Scaled time stands still from here on, so a time-out that counted it would never fire. The
    // scale is static and is set back at the end.
    engine::Time::TimeScale(0);
    timeOut.StartTimeOut();
    // 30 * 0.02 = 0.6 s, short of the one-second limit.
    player.RunFrames(30, 0.02);
    timeOut.StartTimeOut(); // from now: another second
    // Another 0.8 s makes 1.4 s since the first start but only 0.8 s since the second; a first run
    // still alive would have fired by now.
    player.RunFrames(40, 0.02);
    EXPECT_TRUE(listener.told.empty());
    // 0.8 + 0.3 = 1.1 s since the second start, past the limit.
    player.RunFrames(15, 0.02);
    EXPECT_EQ(listener.told, std::vector<std::string>{"rewarded"});
    // Another 1.2 s, longer than a whole time-out, shows that it doesn't repeat.
    player.RunFrames(60, 0.02);
    EXPECT_EQ(listener.told.size(), 1u);
    engine::Time::TimeScale(1);
}

TEST(ReflectionHelperTest, OnlyRegisteredClassesAreFoundAndMissesAreCached) {
    LogCapture log;
    // The registry is shared static state, so it is emptied before the test and again after it.
    ReflectionHelper::Clear();
    struct Counter {
        int value = 3;
    } counter;
    ReflectedType type;
    type.fullName = "Quellow.Ads.Counter";
    // The target comes as void* and is cast without a check, so callers must pass a pointer to a
    // real Counter.
    type.properties["Value"] = [](void* t) { return std::any(static_cast<Counter*>(t)->value); };
    type.methods["Add"] = [](void* t, const ReflectionHelper::Arguments& a) {
        return std::any(static_cast<Counter*>(t)->value += std::any_cast<int>(a.at(0)));
    };
    ReflectionHelper::Register(type);

    EXPECT_NE(ReflectionHelper::FindType("Counter", true), nullptr);
    EXPECT_EQ(ReflectionHelper::FindType("Counter"), nullptr) << "the simple name only with the flag";
    EXPECT_EQ(ReflectionHelper::FindType("std.system"), nullptr);
    EXPECT_EQ(ReflectionHelper::FindType("std.system"), nullptr);
    // The simple name without the flag counts once and std.system twice: a cached miss still logs
    // its line.
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3) << "one line per failed call";
    // 3 + 4 = 7, changed in counter itself, so the property read next gives 7 as well.
    EXPECT_EQ(std::any_cast<int>(ReflectionHelper::Invoke("Quellow.Ads.Counter", "Add", &counter, {4})), 7);
    EXPECT_EQ(std::any_cast<int>(ReflectionHelper::GetProperty("Quellow.Ads.Counter", "Value", &counter)), 7);
    EXPECT_FALSE(ReflectionHelper::GetProperty("Quellow.Ads.Counter", "Missing", &counter).has_value());
    EXPECT_FALSE(ReflectionHelper::AddEventHandler("Quellow.Ads.Counter", "OnChanged", &counter,
                                                   "Quellow.Ads.Counter", "Add", &counter));
    EXPECT_TRUE(log.Contains("Reflection: Failed to get property Quellow.Ads.Counter.Missing"));
    EXPECT_TRUE(log.Contains("Reflection: Failed to add handler Quellow.Ads.Counter.OnChanged"));
    ReflectionHelper::Clear();
}

TEST(AssertsTest, AFailedAssertionNamesTheCallersFileAndLine) {
    LogCapture log;
    Asserts::Assert(true, "never");
    EXPECT_TRUE(log.lines.empty());
    // The failing assertion must stay on the very next line, because its number is worked out
    // here; anything put between the two breaks the expected text.
    int line = __LINE__ + 1;
    Asserts::Assert(false, "coins below zero");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("CoreUtilitiesTest.cpp (" + std::to_string(line) +
                                     ")\nmessage: coins below zero"),
              std::string::npos)
        << log.lines[0].text;
    EXPECT_GT(SystemTime::UptimeSinceBoot(), 0);
}
