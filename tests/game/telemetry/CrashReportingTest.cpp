#include "telemetry/CrashReporting.h"
#include "telemetry/FrbsCrashlytics.h"

#include "game/LogCapture.h"
#include "game/support/ScopedCrashReporter.h"
#include "game/support/World.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Common::FrbsCrashlytics;
using Level = FrbsCrashlytics::LogLevel;
using engine::LogType;

TEST(CrashReporting, ForwardsToTheReporter) {
    ScopedCrashReporter scoped;
    World world;
    // There is no instance until the component is added, so callers that run earlier get null.
    EXPECT_EQ(CrashReporting::Instance(), nullptr);
    auto* reporting = world.Add<CrashReporting>("CrashReporting");
    ASSERT_EQ(CrashReporting::Instance(), reporting);
    scoped.Calls().clear(); // the user id, set at start
    reporting->LogMessage("[UIScreens] ShowHomeScreen");
    reporting->SetCustomKey("UIPopup", "Show Settings");
    reporting->ReportException(std::runtime_error("grid cursor lost"), std::string("cursor 7"));
    reporting->ReportException(std::runtime_error("no text"));
    FrbsCrashlytics::SetCustomKey("Count", 42);
    const auto& calls = scoped.Calls();
    // Five reports make six calls, because an exception with a text is recorded as a breadcrumb
    // followed by the exception.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].text, "[UIScreens] ShowHomeScreen");
    EXPECT_EQ(calls[1].value, "Show Settings");
    EXPECT_EQ(calls[2].text, "cursor 7"); // the text goes first, as a breadcrumb
    EXPECT_EQ(calls[3].call, "LogException");
    EXPECT_EQ(calls[3].value, "grid cursor lost");
    EXPECT_EQ(calls[4].call, "LogException") << "no text, no breadcrumb";
    // Numbers are turned into text before they reach the reporter.
    EXPECT_EQ(calls[5].value, "42");
}

TEST(CrashReporting, StartSetsTheUserIdAndTheLevelFromTheHook) {
    ScopedCrashReporter scoped;
    World world;
    world.Add<CrashReporting>("CrashReporting");
    // The user id is set when the component starts, which takes this frame.
    world.Frames(1);
    ASSERT_FALSE(scoped.Calls().empty());
    EXPECT_EQ(scoped.Calls()[0].call, "SetUserId");
    EXPECT_FALSE(scoped.Calls()[0].text.empty());
    // Starting the component leaves the level at None; it is the hook below that turns forwarding
    // on.
    EXPECT_EQ(FrbsCrashlytics::logLevel(), Level::None);
    CrashReporting::BeforeSceneLoad();
    EXPECT_EQ(FrbsCrashlytics::logLevel(), Level::Warning);
}

TEST(FrbsCrashlytics, ForwardingByLevelAndLogType) {
    const LogType types[] = {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log,
                             LogType::Exception};
    struct Row {
        Level level;
        // In the order of `types` above. Each level adds to the one before: exceptions and asserts
        // go along with errors, warnings come next, and plain lines need All.
        bool forwards[5];
    };
    const Row rows[] = {{Level::None, {false, false, false, false, false}},
                        {Level::Error, {true, true, false, false, true}},
                        {Level::Warning, {true, true, true, false, true}},
                        {Level::All, {true, true, true, true, true}}};
    for (const Row& row : rows)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(FrbsCrashlytics::Forwards(row.level, types[i]), row.forwards[i])
                << "level " << static_cast<int>(row.level) << ", type " << engine::ToString(types[i]);
}

TEST(FrbsCrashlytics, EngineLinesBecomeBreadcrumbsAtWarning) {
    ScopedCrashReporter scoped;
    LogCapture quiet;
    FrbsCrashlytics::SetDebugLogLevel(Level::Warning);
    // No component or world is needed, since setting the level is enough for engine lines to be
    // forwarded. The plain line is below Warning and is dropped; the others get their log type in
    // front.
    engine::Debug::Log("a plain line");
    engine::Debug::LogWarning("[UIScreens] a warning");
    engine::Debug::LogException(std::runtime_error("boom"));
    EXPECT_EQ(scoped.Breadcrumbs(),
              (std::vector<std::string>{"[Warning] [UIScreens] a warning", "[Exception] boom"}));
}

TEST(FrbsCrashlytics, AFailingReporterWritesOneLineAndNeverLoops) {
    ScopedCrashReporter scoped;
    LogCapture log;
    // All is the hardest setting for this test: the line that reports a failure would itself
    // qualify for forwarding, and would fail again.
    FrbsCrashlytics::SetDebugLogLevel(Level::All);
    scoped.reporter->Fail();
    // The reporter's failure is caught and turned into one error line in the log.
    EXPECT_NO_THROW(FrbsCrashlytics::SetCustomKey("k", "v"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    // Forwarding this line fails too: the failure's line, said inside the log hook, is written to the
    // console but not told to the listeners again, so it can't loop back into the hook.
    engine::Debug::LogWarning("forward me");
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    // Still the one from the custom key: the second failure happened inside the hook, so the
    // capture was not told of it.
    EXPECT_EQ(log.Count(LogType::Error), 1);
    // With a text there are two calls to the reporter, and neither failure may get out.
    EXPECT_NO_THROW(FrbsCrashlytics::ReportException(std::runtime_error("x"), std::string("y")));
}

TEST(FrbsCrashlytics, FixedKeysFollowTheBuild) {
    struct Case {
        const char* name;
        FrbsCrashlytics::BuildFacts facts;
        std::vector<std::string> keys;
    };
    // The order of the keys counts. The device name is sent for development and ad hoc builds but
    // not for a store release, and the last key is named after the kind of build.
    const Case cases[] = {
        {"store release",
         {true, false, engine::InstallMode::Store, "phone"},
         {"Application.installMode", "Debug.isDebugBuild", "Store"}},
        {"development",
         {false, true, engine::InstallMode::DeveloperBuild, "phone"},
         {"SystemInfo.deviceName", "Application.installMode", "Debug.isDebugBuild", "Dev"}},
        {"ad hoc",
         {false, false, engine::InstallMode::Adhoc, "phone"},
         {"SystemInfo.deviceName", "Application.installMode", "Debug.isDebugBuild", "Adhoc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new reporter for each case, so the exact list holds only that case's keys.
        ScopedCrashReporter scoped;
        FrbsCrashlytics::SetFixedKeys(c.facts);
        std::vector<std::string> keys;
        for (const auto& call : scoped.Calls())
            keys.push_back(call.text);
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(scoped.CustomKey("Debug.isDebugBuild"), c.facts.debugBuild ? "True" : "False");
    }
}

TEST(CrashReporting, TheCrashTestSetsNowLeavesABreadcrumbAndThrows) {
    ScopedCrashReporter scoped;
    LogCapture quiet;
    World world;
    auto* reporting = world.Add<CrashReporting>("CrashReporting");
    CrashReporting::BeforeSceneLoad();
    // The crash test throws an exception of its own type, which can be caught here, instead of
    // really using a null pointer.
    EXPECT_THROW(reporting->Debug_CauseNullRefException(), CrashReporting::NullReferenceException);
    // The key must already be set when the exception leaves the function, and the breadcrumb must
    // be the last one recorded.
    EXPECT_FALSE(scoped.CustomKey("Now").empty());
    EXPECT_EQ(scoped.Breadcrumbs().back(), "Called CrashReporting._CauseNullRefException function");
}
