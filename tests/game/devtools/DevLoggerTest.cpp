/*
 * Checks what the developer log writes, whom it tells and that it vanishes from builds for
 * players. A DEV_LOG macro hands its text to a DevLogger, which asks its filter, adds time and
 * tag, and passes the finished line to its listener and to the engine log.
 * DevLogReleaseCallEvaluations is compiled with the development switch off, so one test program
 * can cover both kinds of build.
 */
#include "devtools/DevLogger.h"
#include "ads/AdWrapper.h"
#include "ads/TJ.h"
#include "ads/TR.h"
#include "online/HSX.h"
#include "online/HSXAttachment.h"
#include "telemetry/AF.h"
#include "telemetry/ATT.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/FrbsRemoteConfig.h"
#include "telemetry/MobileNotifications.h"
#include "telemetry/PrivacyFlow.h"

#include "game/LogCapture.h"

#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

// Built as a player's build would build it (DevLoggerReleaseCall.cpp).
int DevLogReleaseCallEvaluations(const DevLogger& logger);

namespace {

// Keeps its own copy of the line, because the listener is handed only a reference.
struct Heard {
    engine::LogType type;
    std::string line;
};

TEST(DevLoggerTest, LinesCarryTimeAndTagAndPassTheFilter) {
    // The stamp shows this local time to the millisecond, so 45 ms appears as .045, whatever the
    // offset from UTC.
    engine::WallClock::SetLocalNow(engine::DateTime(2026, 5, 1, 14, 3, 7, 45, engine::DateTimeKind::Local),
                                   engine::TimeSpan(1, 0, 0));
    std::vector<Heard> heard;
    // The filter captures this by reference, so each case can change the answer of a logger that
    // is already built.
    bool allowWarnings = false;
    DevLogger logger(
        "TJ",
        [&](engine::LogType type, std::string_view) {
            return type != engine::LogType::Warning || allowWarnings;
        },
        [&](engine::LogType type, const std::string& line) {
            heard.push_back({type, line});
        });
    LogCapture log;
    struct Case {
        engine::LogType type;
        bool allow;
        bool written;
        engine::LogType logged; // the level the engine log shows
    };
    // Only warnings depend on the allow flag. The exception case is heard as Exception by the
    // listener but appears as Error in the engine log.
    const Case cases[] = {
        {engine::LogType::Log, false, true, engine::LogType::Log},
        {engine::LogType::Warning, false, false, engine::LogType::Warning},
        {engine::LogType::Warning, true, true, engine::LogType::Warning},
        {engine::LogType::Error, false, true, engine::LogType::Error},
        {engine::LogType::Exception, false, true, engine::LogType::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.type));
        heard.clear();
        log.lines.clear();
        allowWarnings = c.allow;
        // The level is part of each macro's name, so it cannot be passed as data and needs a
        // branch per level.
        switch (c.type) {
        case engine::LogType::Log:
            DEV_LOG(logger, "started");
            break;
        case engine::LogType::Warning:
            DEV_LOG_WARNING(logger, "started");
            break;
        case engine::LogType::Error:
            DEV_LOG_ERROR(logger, "started");
            break;
        default:
            // The logged text is the exception's own message, so this case expects the same line
            // as the others.
            DEV_LOG_EXCEPTION(logger, std::runtime_error("started"));
            break;
        }
#if PICTOGRID_DEVELOPMENT_BUILD
        ASSERT_EQ(heard.size(), c.written ? 1u : 0u);
        ASSERT_EQ(log.lines.size(), c.written ? 1u : 0u);
        // A line that was filtered out leaves both lists empty, so there is no first element to
        // look at.
        if (!c.written) continue;
        EXPECT_EQ(heard[0].line, "14:03:07.045 [TJ] started");
        EXPECT_EQ(heard[0].type, c.type);
        EXPECT_EQ(log.lines[0].type, c.logged);
#else
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(log.lines.empty());
#endif
    }
    // The fixed clock is shared by the whole process and would otherwise stay in force for later
    // tests.
    engine::WallClock::UseSystemClock();
}

TEST(DevLoggerTest, APlayersBuildDropsTheCallWithItsArguments) {
    std::vector<std::string> heard;
    DevLogger logger("HSX", {}, [&](engine::LogType, const std::string& line) { heard.push_back(line); });
    // The called function counts how often its argument is built. Had its two calls evaluated
    // their arguments, this would be 2, even if no line came out.
    EXPECT_EQ(DevLogReleaseCallEvaluations(logger), 0);
    EXPECT_TRUE(heard.empty());
}

TEST(DevLoggerTest, EachModuleKeepsItsTaggedLogger) {
    const std::pair<const DevLogger*, const char*> loggers[] = {
        {&AdWrapper::DL, "AdWrapper"},
        {&Common::AF::DL, "AF"},
        {&Common::ATT::DL, "ATT"},
        {&Common::Frbs::DL, "Frbs.App"},
        {&Common::FrbsAnalytics::DL, "FrbsAnalytics"},
        {&Common::FrbsRemoteConfig::DL, "FrbsRemoteConfig"},
        {&HSX::DL, "HSX"},
        {&HSXAttachment::DL, "HSXAttachment"},
        {&Common::MobileNotifications::DL, "MobileNotifications"},
        {&PrivacyFlow::DL, "PrivacyFlow"},
        {&TJ::DL, "TJ"},
        {&TR::DL, "TR"},
    };
    for (const auto& [logger, tag] : loggers)
        EXPECT_EQ(logger->Tag(), tag);
}

} // namespace
