// An advert's impression reaches attribution and the analytics platform with what it earned, in the
// currency the network paid in; attribution failing never costs the analytics report.
#include "ads/QAdsImpressionReporting.h"
#include "telemetry/AF.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"

#include "game/LogCapture.h"
#include "game/support/TelemetryStandIns.h"
#include "game/support/World.h"

#include <gtest/gtest.h>

using Common::AF;
using Common::QADS::QAdsImpressionReporting;
using platform::AnalyticsParameter;

namespace {

TEST(ImpressionReportingTest, RevenueAndCurrencyReachAttributionAndAnalytics) {
    LogCapture log;
    TelemetryStandIns telemetry;
    World world;
    world.Add<Common::Frbs>("Frbs");
    world.Add<Common::FrbsAnalytics>("FrbsAnalytics");
    AF* af = world.Add<AF>("AF");
    af->Init(false, false, true);
    telemetry.attribution->QueueConversionSuccess(R"({"af_status":"Organic"})");
    world.Frames(2);
    // These asserts end the test before any row runs, so a start-up that did not finish is not
    // mistaken for a lost report.
    ASSERT_TRUE(AF::conversionDone);
    ASSERT_TRUE(Common::FrbsAnalytics::Instance()->IsInitialised());

    struct Row {
        const char* name;
        std::optional<double> revenue;
        std::string currency;
        bool attributionThrows;
        double reported;
        std::string reportedCurrency;
    };
    // The second row covers the defaults: a missing revenue and an empty currency are expected as
    // 0.0 and "USD".
    const Row rows[] = {
        {"paid in euros", 0.02, "EUR", false, 0.02, "EUR"},
        {"no revenue, no currency", std::nullopt, "", false, 0.0, "USD"},
        {"attribution throws", 0.5, "USD", true, 0.5, "USD"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Without this the size check below would count earlier rows, and LastEvent could return a
        // previous row's event.
        telemetry.attribution->revenues.clear();
        telemetry.events->Clear();
        telemetry.attribution->Fail(r.attributionThrows);
        QAdsImpressionReporting().ReportImpressionData(
            "Rewarded", "Google AdMob", ImpressionData(r.revenue, r.currency, "R", "applovin"));
        if (r.attributionThrows) {
            EXPECT_TRUE(telemetry.attribution->revenues.empty());
        } else {
            ASSERT_EQ(telemetry.attribution->revenues.size(), 1u);
            EXPECT_DOUBLE_EQ(telemetry.attribution->revenues[0].revenue, r.reported);
            EXPECT_EQ(telemetry.attribution->revenues[0].currency, r.reportedCurrency);
        }
        // Checked outside the branch above, so the row where attribution throws must still produce
        // its event.
        const auto* sent = telemetry.events->LastEvent("ad_impression");
        ASSERT_NE(sent, nullptr) << "analytics hears of every impression";
        std::vector<AnalyticsParameter> expected = {{"ad_platform", std::string("QADS")},
                                                    {"ad_format", std::string("Rewarded")},
                                                    {"ad_source", std::string("Google AdMob")},
                                                    {"ad_unit_name", std::string("R")},
                                                    {"currency", r.reportedCurrency}};
        // The vectors compare in order, so "value" has to come last. At 0.02 it is the sixth
        // parameter; at 0.0 it is left out while the currency is still sent.
        if (r.reported > 0) expected.push_back({"value", r.reported});
        EXPECT_EQ(sent->parameters, expected);
    }
    telemetry.attribution->Fail(false);
}

} // namespace
