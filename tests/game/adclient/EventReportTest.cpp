/*
 * Drives a rewarded video unit and a banner unit through native events sent by hand and checks the
 * funnel rows these turn into. A Preload opens a request and publishes its first row, SendNow
 * plays the network's side for one native id, and Funnel returns the rows so far. The request id
 * is the thread through a unit's rows: it stays the same until a dismissal or a failed load closes
 * the request. Reporting has to be switched on before the first Preload, as the opening test shows
 * with it left off.
 */
#include "game/adclient/AdClientFixture.h"

using platform::NativeAdsAdEvent;
using platform::ScriptedNativeAds;
using Kind = NativeAdsAdEvent::Kind;

namespace {
// The kind and the ad id are left out here because SendNow takes them as its own arguments.
NativeAdsAdEvent Event(std::string network, std::string entryPoint = "") {
    NativeAdsAdEvent e;
    e.network = std::move(network);
    e.entryPoint = std::move(entryPoint);
    return e;
}
struct EventReportTest : AdClientFixture {
    void SetUp() override {
        AdClientFixture::SetUp();
        // The row counts below are exact, so they rest on these two ids being driven by nothing
        // but the events a test sends.
        Silence({"1B", "4R"});
    }
};
} // namespace

TEST_F(EventReportTest, OffByDefaultNothingIsPublishedAndNoRequestIsOpened) {
    auto video = RewardedVideos::GetOrCreateQAdsAdUnit("R");
    video->Preload();
    SendNow(Kind::Loaded, "4R");
    EXPECT_TRUE(Funnel().empty());
    EXPECT_EQ(video->RequestId(), "");
}

TEST_F(EventReportTest, ARewardedVideosLifeIsOneRequestFromLoadToDismissal) {
    EventReport::EventLogging(true);
    Configurator::StartQAds(InitParameters::Builder(QAdsMediation::AppLovin, nullptr).Build());
    auto video = RewardedVideos::GetOrCreateQAdsAdUnit("R");
    video->Preload();
    SendNow(Kind::Loaded, "4R", Event("NetA"));
    video->Show(ShowParams::Builder().SetEntryPoint("hint").Build());
    SendNow(Kind::Shown, "4R", Event("NetA", "hint"));
    auto impression = Event("NetA", "hint");
    impression.currency = "USD";
    impression.revenue = 0.25;
    // The show row comes from this impression, as its value shows; the Show call and the Shown
    // event before it add no row, so nine steps give seven rows.
    SendNow(Kind::Impression, "4R", impression);
    SendNow(Kind::Clicked, "4R", Event("NetA", "hint"));
    auto reward = Event("NetA", "hint");
    reward.amount = 3;
    SendNow(Kind::Rewarded, "4R", reward);
    // The dismissal names no real network, so its row falls back on the one known from earlier
    // events, marked as assumed.
    SendNow(Kind::Dismissed, "4R", Event("UNKNOWN", "hint"));
    video->Preload();

    struct Row {
        const char* step;
        const char* network;
        const char* extraKey;
        const char* extraValue;
    };
    const Row rows[] = {
        {"start_load", "<absent>", "ad_unit_id", "<absent>"},
        {"end_load_success", "NetA", "ad_unit_id", "R"},
        {"show", "NetA", "value", "0.250000"},
        {"click", "NetA", "ad_unit_id", "R"},
        {"reward_trigger", "NetA", "ad_unit_id", "R"},
        {"dismiss", "NetA (Assumed)", "ad_unit_id", "<absent>"},
        {"start_load", "<absent>", "ad_unit_id", "<absent>"},
    };
    auto events = Funnel();
    ASSERT_EQ(events.size(), std::size(rows));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(rows[i].step);
        const FunnelEvent& e = events[i];
        EXPECT_EQ(e.eventName, "video_ad_funnel");
        EXPECT_EQ(e.Text("step"), rows[i].step);
        EXPECT_EQ(e.Text("network"), rows[i].network);
        EXPECT_EQ(e.Text(rows[i].extraKey), rows[i].extraValue);
        EXPECT_EQ(e.Text("mediator"), "applovin");
        EXPECT_EQ(e.Text("tech_version"), "1.1.0");
        EXPECT_EQ(e.Text("type"), "<absent>");
        EXPECT_EQ(e.payload.front().first, "request_id");
        EXPECT_EQ(e.payload.back().first, "tech_version");
        // No user id: the request id starts with "@".
        EXPECT_EQ(e.Text("request_id").rfind("@", 0), 0u);
        // Rows 1 to 5 belong to the request opened by row 0; row 6 is the second Preload's.
        if (i > 0 && i < 6) {
            EXPECT_EQ(e.Text("request_id"), events[0].Text("request_id"));
        }
    }
    EXPECT_EQ(events[2].Text("placement_name"), "hint");
    // The dismissal closed the request; the next load opened another.
    EXPECT_NE(events[6].Text("request_id"), "");
    EXPECT_EQ(video->RequestId(), events[6].Text("request_id"));
}

TEST_F(EventReportTest, BannerStepsCarryTheirTypeAndFailuresCloseTheRequest) {
    EventReport::EventLogging(true);
    // Set before the Preload, because the user id becomes the start of the request id: "u1@" and
    // the rest.
    Configurator::SetUserId("u1");
    auto banner = Ql::Ads::Banners::GetOrCreateQAdsAdUnit("B");
    banner->Preload();
    SendNow(Kind::Loaded, "1B");
    SendNow(Kind::Impression, "1B", Event("NetB"));
    auto failed = Event("");
    failed.error = "no fill";
    SendNow(Kind::FailedToLoad, "1B", failed);
    EXPECT_EQ(banner->RequestId(), "");
    auto events = Funnel();
    // Start, loaded, impression and failure: a failed load also closes a request that had already
    // loaded.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].eventName, "interstitial_banner_funnel");
    EXPECT_EQ(events[1].Text("step"), "end_load_success");
    EXPECT_EQ(events[1].Text("type"), "banner");
    EXPECT_EQ(events[2].Text("placement_name"), "banner");
    EXPECT_EQ(events[3].Text("step"), "end_load_failure");
    EXPECT_EQ(events[3].Text("failure_reason"), "no fill");
    EXPECT_EQ(events[0].Text("request_id").rfind("u1@", 0), 0u);

    // A null placement is an error line, and nothing is published.
    EventReport::Click(nullptr, "N");
    EXPECT_TRUE(log.Contains("[Error]: Placement provided is null. Verify placement creation. @click"));
    EXPECT_EQ(Funnel().size(), 4u);
}
