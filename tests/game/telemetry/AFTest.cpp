// The attribution wrapper: consent handed on, events and revenue only once started (revenue only after
// the conversion data), mediation codes, deep links.
#include "telemetry/AF.h"
#include "ads/QAdsController.h"
#include "telemetry/PrivacyFlow.h"

#include "game/LogCapture.h"
#include "game/support/TelemetryStandIns.h"
#include "game/support/World.h"

#include <gtest/gtest.h>

using Common::AF;
using Consent = PrivacyFlow::TargetedAdsConsentState;

namespace {

// Each test starts with an attribution wrapper that has been added but not initialised, so a test
// picks its own moment for the start: through the ads controller or by calling Init.
class AFTest : public ::testing::Test {
protected:
    void SetUp() override { af = world.Add<AF>("AF"); }
    platform::ScriptedAttributionService& Service() { return *telemetry.attribution; }
    // Counts recorded calls by exact name, which tells a second hand-over of the same record from
    // the first.
    int Sent(const std::string& call) const {
        int n = 0;
        for (const auto& c : telemetry.attribution->calls)
            if (c.call == call) ++n;
        return n;
    }

    TelemetryStandIns telemetry;
    World world;
    AF* af = nullptr;
};

} // namespace

// An undetermined answer counts as no tracking, just like a denial.
TEST(AFConsent, OnlyConsentGivenOrNotNeededCountsAsTracking) {
    const std::pair<Consent, bool> cases[] = {{Consent::Unknown, false},
                                              {Consent::NotApplicable, true},
                                              {Consent::ApplicableButNotDetermined, false},
                                              {Consent::ConsentGiven, true},
                                              {Consent::ConsentDenied, false}};
    for (auto [state, tracking] : cases)
        EXPECT_EQ(QAdsController::TrackingConsent(state), tracking) << static_cast<int>(state);
}

TEST_F(AFTest, TheControllerStartsItWithoutConsentAndAChangeIsHandedOn) {
    // The test never calls Init on the wrapper: the controller has to find it and start it within
    // the two frames.
    world.Add<QAdsController>("QAdsController");
    world.Frames(2);
    ASSERT_TRUE(af->IsInitialised());
    EXPECT_TRUE(Service().consentSet);
    // The three flags are joined with "or", so a single one being true fails the check.
    EXPECT_FALSE(Service().consent.dataUsage || Service().consent.adPersonalisation ||
                 Service().consent.adStorage);
    EXPECT_FALSE(Service().androidId) << "the device id only with consent";
    EXPECT_EQ(Sent("Init"), 1);
    EXPECT_EQ(Service().calls.front().call, "SetConsentData") << "the record goes before the start";
    // A change of the consent state (a revoke, in the full privacy flow) hands the record again.
    PrivacyFlow::OnConsentStateChangedEvent.Raise();
    // One record was handed over at the start, so the raise makes two. No frame runs in between:
    // the hand-over happens inside the raise itself.
    EXPECT_EQ(Sent("SetConsentData"), 2);
    EXPECT_FALSE(Service().consent.dataUsage);
}

TEST_F(AFTest, EventsAndRevenueWaitForTheStartAndTheConversion) {
    // Both calls come before Init and must leave no trace at all. They are dropped rather than
    // queued, since the later checks find nothing of them either.
    af->TrackRichEvent("FinishedPuzzle", std::vector<std::string>{"puzzle", "12"});
    af->LogAdRevenueAPI("Banner", "AdMob", 0.01, "USD", "unit", "Default");
    EXPECT_TRUE(Service().calls.empty()) << "dropped before the start";
    af->Init(false, false, true);
    // The list is read as name and value in turn. "puzzle" takes "12", while "stray" has no value
    // after it and is left out, so one entry remains.
    af->TrackRichEvent("FinishedPuzzle", std::vector<std::string>{"puzzle", "12", "stray"});
    EXPECT_EQ(Service().calls.back().values, (std::map<std::string, std::string>{{"puzzle", "12"}}));
    af->LogAdRevenueAPI("Banner", "Google AdMob", 0.01, "USD", "unit", "Default");
    EXPECT_TRUE(Service().revenues.empty()) << "no conversion data yet";
    // The answer is only queued here; the next frame delivers it, which is why the flag is checked
    // after a frame.
    Service().QueueConversionSuccess(R"({"af_status":"Organic","is_first_launch":true})");
    world.Frames(1);
    ASSERT_TRUE(AF::conversionDone);
    EXPECT_EQ(af->ConversionDataString.value_or(""), R"({"af_status":"Organic","is_first_launch":true})");
    af->LogAdRevenueAPI("Banner", "Google AdMob", 0.01, "USD", "unit", "Default");
    ASSERT_EQ(Service().revenues.size(), 1u);
    // "Google AdMob" maps to 1, whereas plain "AdMob" would give the fallback 13.
    EXPECT_EQ(Service().revenues[0].mediationNetwork, 1);
    // This is a fixed text, not one of the arguments passed in.
    EXPECT_EQ(Service().revenues[0].monetizationNetwork, "monetizationNetworkEx");
    EXPECT_EQ(Service().calls.back().values.at("placement"), "Default");
}

TEST_F(AFTest, MediationCodes) {
    af->engineAdNetworkName = "EngineAds";
    // 13 is the fallback for names that match nothing, including the empty one. The configured
    // name is "EngineAds" and still matches "engineads", so its comparison ignores case.
    const std::pair<const char*, int> cases[] = {
        {"Google AdMob", 1}, {"AdMob", 13},   {"ironSource", 2}, {"AppLovin MAX", 3}, {"Fyber", 4},
        {"Appodeal", 5},     {"TopOn", 7},    {"TradPlus", 8},   {"Yandex", 9},       {"Chartboost", 10},
        {"engineads", 11},   {"Unknown", 13}, {"", 13}};
    for (auto [network, code] : cases)
        EXPECT_EQ(af->MediationCode(network), code) << '"' << network << '"';
    af->engineAdNetworkName.clear();
    EXPECT_EQ(af->MediationCode("anything"), 13) << "no configured name matches nothing";
}

TEST_F(AFTest, DeepLinksAndConversionFailures) {
    LogCapture quiet;
    std::vector<std::string> kinds;
    auto token = AF::OnDeepLinkEvent.Subscribe(
        [&](const std::string& kind, const std::map<std::string, std::string>&) { kinds.push_back(kind); });
    af->Init(false, false, true);
    // Of the three queued links only the last one, with 0 as its first value, raises the event;
    // those with 1 and 2 raise nothing.
    Service().QueueDeepLink({1, false, {}});
    Service().QueueDeepLink({2, false, {}});
    Service().QueueDeepLink({0, true, {{"deep_link_value", "wotd"}}});
    Service().QueueConversionFailure("no network");
    world.Frames(1);
    // The event is static and outlives the test, while the handler writes into a local vector, so
    // it must be taken off before that vector goes.
    AF::OnDeepLinkEvent.Unsubscribe(token);
    EXPECT_EQ(kinds, std::vector<std::string>{"deferred"});
    EXPECT_TRUE(AF::conversionDone) << "a failure ends the wait too";
    // Text that isn't JSON gives an empty result instead of an exception.
    EXPECT_FALSE(AF::ConversionData::Parse("not json").has_value());
}
