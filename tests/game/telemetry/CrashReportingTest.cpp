#include "telemetry/CrashReporting.h"
#include "telemetry/FrbsCrashlytics.h"

#include "game/support/World.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Common::FrbsCrashlytics;

TEST(CrashReporting, ForwardsToTheReporterAndRecords) {
    World world;
    EXPECT_EQ(CrashReporting::Instance(), nullptr);
    auto* reporting = world.Add<CrashReporting>("CrashReporting");
    ASSERT_EQ(CrashReporting::Instance(), reporting);
    FrbsCrashlytics::ClearRecordedCalls();
    reporting->LogMessage("[UIScreens] ShowHomeScreen");
    reporting->SetCustomKey("UIPopup", "Show Settings");
    reporting->ReportException(std::runtime_error("grid cursor lost"), std::string("cursor 7"));
    const auto& calls = FrbsCrashlytics::RecordedCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].text, "[UIScreens] ShowHomeScreen");
    EXPECT_EQ(calls[1].value, "Show Settings");
    EXPECT_EQ(calls[2].text, "cursor 7"); // the text goes first, as a breadcrumb
    EXPECT_EQ(calls[3].kind, FrbsCrashlytics::CallKind::ReportException);
    EXPECT_EQ(calls[3].text, "grid cursor lost");
    FrbsCrashlytics::ClearRecordedCalls();
}
