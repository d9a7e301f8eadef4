#include "game/adclient/AdClientFixture.h"

#include "adclient/NoDataProtection.h"
#include "adclient/QAdsBannerPlacement.h"
#include "adclient/QAdsUtils.h"
#include "adclient/ShowParams.h"

#include <cmath>
#include <limits>

using platform::NativeAdsAdEvent;
using platform::ScriptedNativeAds;
using Kind = NativeAdsAdEvent::Kind;

namespace {

// The placements' events here come on the main thread (the SDK's synchronous path), so the table
// reads each state right after its step.
struct AdPlacementTest : AdClientFixture {
    // Scripting comes after the base set-up because sdk must be installed first. A test that needs
    // a refusal replaces the script for its id.
    void SetUp() override {
        AdClientFixture::SetUp();
        Silence({"1B", "2I", "4R"});
    }
};

// Loaded through Dismissed are events sent by the SDK, the others are calls on the banner. The
// order has to match the array in Name, which is indexed by it.
enum class Step { Preload, Show, Loaded, LoadFailed, Shown, ShowFailed, Dismissed, Hide, Remove };

const char* Name(Step s) {
    const char* names[] = {"Preload",    "Show",      "Loaded", "LoadFailed", "Shown",
                           "ShowFailed", "Dismissed", "Hide",   "Remove"};
    return names[static_cast<int>(s)];
}

// The array has to follow the order of PlacementState, and a state added past Hidden needs a name
// here or the index runs beyond the end. Tests compare these names, not the values, so that a
// failure reads as words.
const char* Name(PlacementState s) {
    const char* names[] = {"None", "Loading", "Ready", "RequestingShow", "Showing", "Hidden"};
    return names[static_cast<int>(s)];
}

} // namespace

TEST_F(AdPlacementTest, StateTableForEveryStartingStateAndStep) {
    // A row takes a new banner in None, applies the before steps, then one step, and gives the
    // state expected after it. For example {Preload, Loaded} then Show expects RequestingShow.
    struct Row {
        std::vector<Step> before;
        Step step;
        PlacementState expected;
        bool nativeAnswer = true; // for Hide and Remove
    };
    // These lists bring a banner to six states: no step for None, Preload for Loading, Preload and
    // Loaded for Ready, Show alone for RequestingShow, and the two longer lists for Showing and
    // Hidden.
    const std::vector<Step> ready{Step::Preload, Step::Loaded};
    const std::vector<Step> showing{Step::Preload, Step::Loaded, Step::Show, Step::Shown};
    const std::vector<Step> hidden{Step::Preload, Step::Loaded, Step::Show, Step::Shown, Step::Hide};
    const std::vector<std::vector<Step>> anyState{{}, {Step::Preload}, ready, {Step::Show}, showing, hidden};
    std::vector<Row> rows;
    // The rows that apply whatever the state.
    for (const auto& before : anyState) {
        // These eight steps ignore the starting state, so the six lists give 48 rows. Even Hide on
        // a banner that was never shown ends in Hidden, because the state follows the SDK's
        // answer.
        rows.push_back({before, Step::Preload, PlacementState::Loading});
        rows.push_back({before, Step::LoadFailed, PlacementState::None});
        rows.push_back({before, Step::Show, PlacementState::RequestingShow});
        rows.push_back({before, Step::Shown, PlacementState::Showing});
        rows.push_back({before, Step::ShowFailed, PlacementState::None});
        rows.push_back({before, Step::Dismissed, PlacementState::None});
        rows.push_back({before, Step::Hide, PlacementState::Hidden});
        rows.push_back({before, Step::Remove, PlacementState::None});
    }
    // Hide and remove answered false change nothing.
    rows.push_back({showing, Step::Hide, PlacementState::Showing, false});
    // A refused remove leaves a hidden banner Hidden, and in the next row a loading one Loading.
    rows.push_back({hidden, Step::Remove, PlacementState::Hidden, false});
    rows.push_back({{Step::Preload}, Step::Remove, PlacementState::Loading, false});
    // A load success makes a banner ready, except one that is up or hidden (its refresh).
    rows.push_back({{}, Step::Loaded, PlacementState::Ready});
    rows.push_back({{Step::Preload}, Step::Loaded, PlacementState::Ready});
    rows.push_back({{Step::Show}, Step::Loaded, PlacementState::Ready});
    // A banner that is up keeps its state when new content loads; a failed load, by the rows
    // above, still ends in None from here.
    rows.push_back({showing, Step::Loaded, PlacementState::Showing});
    rows.push_back({hidden, Step::Loaded, PlacementState::Hidden});

    for (const Row& row : rows) {
        std::string trace;
        for (Step s : row.before)
            trace += std::string(Name(s)) + " ";
        SCOPED_TRACE(trace + "then " + Name(row.step) + (row.nativeAnswer ? "" : " (answered false)"));
        // Rows share the id 1B, so leftovers of an earlier row are cleared before a new banner is
        // made.
        QAdsAdManagementAux::Clear();
        auto banner = Ql::Ads::Banners::GetOrCreateQAdsAdUnit("B");
        // Both answers are true while the before steps run, otherwise the Hide in the hidden list
        // would not take effect; the row's own answer is set only for the step under test.
        sdk->SetAnswer("hideBanner", "1B", true);
        sdk->SetAnswer("removeBanner", "1B", true);
        auto apply = [&](Step s) {
            switch (s) {
            case Step::Preload:
                banner->Preload();
                break;
            case Step::Show:
                banner->Show();
                break;
            case Step::Loaded:
                SendNow(Kind::Loaded, "1B");
                break;
            case Step::LoadFailed:
                SendNow(Kind::FailedToLoad, "1B");
                break;
            case Step::Shown:
                SendNow(Kind::Shown, "1B");
                break;
            case Step::ShowFailed:
                SendNow(Kind::ShowFailed, "1B");
                break;
            case Step::Dismissed:
                SendNow(Kind::Dismissed, "1B");
                break;
            case Step::Hide:
                banner->HideBanner();
                break;
            case Step::Remove:
                banner->RemoveBanner();
                break;
            }
        };
        for (Step s : row.before)
            apply(s);
        sdk->SetAnswer("hideBanner", "1B", row.nativeAnswer);
        sdk->SetAnswer("removeBanner", "1B", row.nativeAnswer);
        apply(row.step);
        EXPECT_STREQ(Name(banner->State()), Name(row.expected));
        // Disposal drops the unit, so the next row gets a new banner in None and not this one.
        banner->Dispose();
    }
}

TEST_F(AdPlacementTest, ANativeShowAnsweringFalseTellsEveryRewardedListenerBeforeShowReturns) {
    EventReport::EventLogging(true);
    auto first = std::make_shared<RecordingListener>("a.");
    auto second = std::make_shared<RecordingListener>("b.");
    RewardedVideos::AddListener(first);
    RewardedVideos::AddListener(second);
    ScriptedNativeAds::Show refused;
    refused.answer = false;
    sdk->SetShow("4R", refused);
    auto video = RewardedVideos::GetOrCreateQAdsAdUnit("R");

    // No frame is run after this call, so the notices must have been made inside Show. The network
    // is Unknown because no SDK event supplied one.
    video->Show(ShowParams::Builder().SetEntryPoint("hint").Build());

    EXPECT_EQ(video->State(), PlacementState::None);
    EXPECT_EQ(first->Texts(), std::vector<std::string>{"a.Shown(false,Unknown,hint)"});
    EXPECT_EQ(second->Texts(), std::vector<std::string>{"b.Shown(false,Unknown,hint)"});
    auto events = Funnel();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].eventName, "video_ad_funnel");
    EXPECT_EQ(events[0].Text("step"), "unavailable");
    EXPECT_EQ(events[0].Text("network"), "Unknown");
    EXPECT_EQ(events[0].Text("failure_reason"),
              "Unable to call the show function from the native wrapper placement.");
    EXPECT_EQ(events[0].Text("type"), "<absent>");
}

TEST_F(AdPlacementTest, ALoadRefusedByTheNativeCallEndsInNoneWithAFailedLoad) {
    auto listener = std::make_shared<RecordingListener>();
    Ql::Ads::Interstitials::AddListener(listener);
    ScriptedNativeAds::Load refused;
    // The refusal replaces the silent script from the set-up. The placement is back in None and
    // the listener told by the time Preload returns, with no frame run.
    refused.answer = false;
    sdk->SetLoad("2I", refused);
    auto interstitial = Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit("I");
    interstitial->Preload();
    EXPECT_EQ(interstitial->State(), PlacementState::None);
    EXPECT_EQ(listener->Texts(), std::vector<std::string>{"Loaded(false,Unknown)"});
}

TEST_F(AdPlacementTest, RewardsRoundHalvesToEvenAndOutOfRangeAmountsAreClamped) {
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up
    // would give 3 and 4. NaN gives 0, and values beyond the int range, such as 1e20 and the
    // infinities, stop at its ends.
    const std::pair<double, int> cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {2.4, 2},
        {2.6, 3},
        {0.0, 0},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
        {-std::numeric_limits<double>::infinity(), std::numeric_limits<int>::min()},
        {1e20, std::numeric_limits<int>::max()},
    };
    for (const auto& [amount, expected] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(QAdsUtils::RoundToInt(amount), expected);
    }
    // The same through the SDK's reward notice.
    auto listener = std::make_shared<RecordingListener>();
    RewardedVideos::AddListener(listener);
    // The returned placement isn't kept; creating it registers the id 4R, without which the events
    // below would find no target.
    RewardedVideos::GetOrCreateQAdsAdUnit("R");
    for (double amount : {2.5, 3.5, std::nan("")}) {
        NativeAdsAdEvent e;
        e.entryPoint = "ep";
        e.product = "coins";
        e.amount = amount;
        SendNow(Kind::Rewarded, "4R", e);
    }
    EXPECT_EQ(listener->Texts(), (std::vector<std::string>{"Rewarded(TestNetwork,coins,2,ep)",
                                                           "Rewarded(TestNetwork,coins,4,ep)",
                                                           "Rewarded(TestNetwork,coins,0,ep)"}));
}

TEST_F(AdPlacementTest, RewardsOnAnotherFormatReachNoListenerButTheFunnel) {
    EventReport::EventLogging(true);
    auto listener = std::make_shared<RecordingListener>();
    Ql::Ads::Interstitials::AddListener(listener);
    RewardedVideos::AddListener(listener);
    // The interstitial has to exist so that the event finds a target. The listener is registered
    // for both formats, so a reward passed on by either path would be recorded.
    Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit("I");
    NativeAdsAdEvent e;
    e.amount = 1;
    SendNow(Kind::Rewarded, "2I", e);
    EXPECT_TRUE(listener->Texts().empty());
    EXPECT_EQ(Steps(), std::vector<std::string>{"reward_trigger"});
}

TEST_F(AdPlacementTest, UnitsAreKeptPerFormatAndDisposalMakesTheNextOneNew) {
    auto interstitial = Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit("U");
    auto banner = Ql::Ads::Banners::GetOrCreateQAdsAdUnit("U");
    EXPECT_EQ(interstitial->UniqueId(), "2U");
    EXPECT_EQ(banner->UniqueId(), "1U");
    EXPECT_EQ(Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit("U"), interstitial);
    EXPECT_EQ(Ql::Ads::Banners::GetOrCreateQAdsAdUnit("U"), banner);
    // An event for one reaches only that one.
    SendNow(Kind::Loaded, "2U");
    EXPECT_EQ(interstitial->State(), PlacementState::Ready);
    EXPECT_EQ(banner->State(), PlacementState::None);

    interstitial->Dispose();
    EXPECT_EQ(interstitial->UniqueId(), "");
    EXPECT_EQ(sdk->CallsNamed("destroyAd").at(0).args, std::vector<std::string>{"2U"});
    auto again = Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit("U");
    // The disposed placement is still held by the first variable, so the new one can't have the
    // same address by chance.
    EXPECT_NE(again, interstitial);
    std::vector<std::string> created;
    for (const auto& c : sdk->CallsNamed("createAd"))
        created.push_back(c.args[0]);
    // Five lookups made three ads: the two repeated lookups created nothing, and the one after
    // Dispose created 2U again.
    EXPECT_EQ(created, (std::vector<std::string>{"2U", "1U", "2U"}));
}

TEST_F(AdPlacementTest, ShowPassesTheEntryPointTokenAndBannerLayout) {
    auto video = RewardedVideos::GetOrCreateQAdsAdUnit("R");
    // Without parameters the entry point is empty and the token is null. An empty token map is
    // passed as null too, and a pair with an empty value is dropped, so the map with k and empty
    // arrives as {k=v}.
    video->Show();
    video->Show(
        ShowParams::Builder().SetEntryPoint("hint").SetRewardToken(ShowParams::RewardToken{}).Build());
    video->Show(
        ShowParams::Builder().SetRewardToken(ShowParams::RewardToken{{"k", "v"}, {"empty", ""}}).Build());
    auto banner = Ql::Ads::Banners::GetOrCreateQAdsAdUnit("B");
    // Banners go through showBanner, whose recorded arguments are id, entry point, position, width
    // and height. Without a layout the position is 5, the bottom centre default, and both sizes
    // are 0.
    banner->Show(
        ShowParams::Builder().SetBannerLayout(BannerLayout(320, 50, BannerPosition::TOP_CENTER)).Build());
    banner->Show();
    auto shows = sdk->CallsNamed("showAd");
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(shows[0].args, (std::vector<std::string>{"4R", "", "null"}));
    EXPECT_EQ(shows[1].args, (std::vector<std::string>{"4R", "hint", "null"}));
    EXPECT_EQ(shows[2].args, (std::vector<std::string>{"4R", "", "{k=v}"}));
    auto banners = sdk->CallsNamed("showBanner");
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0].args, (std::vector<std::string>{"1B", "", "1", "320", "50"}));
    EXPECT_EQ(banners[1].args, (std::vector<std::string>{"1B", "", "5", "0", "0"}));
}

TEST_F(AdPlacementTest, AnEventForAnUnknownIdLogsItsTextAndReachesNoPlacement) {
    const std::pair<Kind, const char*> cases[] = {
        {Kind::Loaded, "The ad load callback"},
        {Kind::FailedToLoad, "The ad load failed callback"},
        {Kind::Shown, "The ad show callback"},
        {Kind::ShowFailed, "The ad show failed callback"},
        {Kind::Clicked, "The ad clicked callback"},
        {Kind::Dismissed, "The ad dismissed callback"},
        {Kind::Impression, "The ad impression registered callback"},
        {Kind::Rewarded, "The ad rewarded callback"},
        {Kind::Expanded, "The ad expanded callback"},
        {Kind::Collapsed, "The ad collapsed callback"},
    };
    auto video = RewardedVideos::GetOrCreateQAdsAdUnit("R");
    for (const auto& [kind, text] : cases) {
        SCOPED_TRACE(NativeAdsAdEvent::Name(kind));
        log.lines.clear();
        // A rewarded unit exists, but under 4R; 4Other matches nothing, and the check after the
        // loop shows that R was not touched.
        SendNow(kind, "4Other");
        EXPECT_TRUE(log.Contains(std::string(text) + " didn't find the placement to trigger the event."));
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    }
    EXPECT_EQ(video->State(), PlacementState::None);
}

TEST_F(AdPlacementTest, WithoutAFactoryEveryCallLogsItsTextAndAnswersFalse) {
    struct Case {
        std::string platform;
        std::vector<std::string> resolution;
    };
    // An empty platform stops before there is a type name; ios gives a name for which no type is
    // found. Either case logs two lines.
    const Case cases[] = {
        {"",
         {"💣 💣 💣 💣Not able detect RuntimePlatform",
          "The typename for the QAds Facade is null - failed to build QAds Facade"}},
        {"ios",
         {"The resolved typeName is :ios",
          "Typename wasn't null, but type couldn't be found - failed to build QAds Facade"}},
    };
    const std::string none = "QAdsSDK - Instance Factory failed to build the QAdsAdFacade, ";
    for (const auto& c : cases) {
        SCOPED_TRACE("platform \"" + c.platform + "\"");
        QAdsInstanceFactories::RuntimePlatform(c.platform);
        QAdsInstanceFactories::Reset();
        QAdsSDK::Reset();
        QAdsAdManagement::Reset();
        QAdsAdManagementAux::Clear();
        // The facade is resolved on first use, which comes after this point, so its two lines land
        // in the emptied log.
        log.lines.clear();
        auto banner = Ql::Ads::Banners::GetOrCreateQAdsAdUnit("B");
        EXPECT_FALSE(banner->IsReady());
        banner->Preload();
        banner->Show();
        EXPECT_FALSE(banner->HideBanner());
        EXPECT_FALSE(banner->RemoveBanner());
        RewardedVideos::GetOrCreateQAdsAdUnit("R")->Show();
        EXPECT_FALSE(QAdsSDK::IsQAdsInitialized());
        banner->Dispose();
        for (const auto& line : c.resolution)
            EXPECT_TRUE(log.Contains(line)) << line;
        for (const char* tail : {"couldn't create the ad!", "couldn't load the ad!", "couldn't show the ad!",
                                 "couldn't hide the banner!", "couldn't remove the banner!"})
            EXPECT_TRUE(log.Contains(none + tail)) << tail;
        EXPECT_TRUE(sdk->Calls().empty());
    }
}

TEST_F(AdPlacementTest, TheEditorFacadesAnswerFalseAndSendNothing) {
    QAdsInstanceFactories::RuntimePlatform("editor");
    QAdsInstanceFactories::Reset();
    QAdsSDK::Reset();
    QAdsAdManagement::Reset();
    auto listener = std::make_shared<RecordingListener>();
    Ql::Ads::Interstitials::AddListener(listener);
    auto interstitial = Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit("I");
    interstitial->Preload();
    EXPECT_FALSE(interstitial->IsReady());
    // The frames leave time for a late event, and one failed load is still the only line. Unlike a
    // facade that can't be built, this logs no error.
    Frames(3);
    EXPECT_EQ(listener->Texts(), std::vector<std::string>{"Loaded(false,Unknown)"});
    EXPECT_TRUE(sdk->Calls().empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(AdPlacementTest, RegistriesRefuseNullAndDuplicateListeners) {
    auto listener = std::make_shared<RecordingListener>();
    Ql::Ads::Banners::AddListener(nullptr);
    Ql::Ads::Banners::AddListener(listener);
    Ql::Ads::Banners::AddListener(listener);
    RewardedVideos::AddListener(listener);
    RewardedVideos::AddListener(listener);
    // The null and the repeat are each logged and ignored, so one entry remains and a single
    // removal empties the list.
    EXPECT_EQ(Ql::Ads::Banners::GetListeners()->size(), 1u);
    EXPECT_TRUE(log.Contains("The Listener can't be null."));
    EXPECT_TRUE(log.Contains("This listener has already been added to the Banners interface."));
    EXPECT_TRUE(log.Contains("The listener has already been added to the Rewarded Videos interface."));
    Ql::Ads::Banners::RemoveListener(listener);
    EXPECT_TRUE(Ql::Ads::Banners::GetListeners()->empty());
    // A second listener for an id already in the bridge's map is refused, not thrown.
    auto placement = Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit("I");
    // Creating the placement has already registered a listener under 2I, so this call answers
    // false and logs the clash.
    EXPECT_FALSE(QAdsAdManagementAux::AddListener(
        "2I", std::make_shared<QAdsPlacement::QAdsEventListener>(placement)));
    EXPECT_TRUE(log.Contains("A listener has already been added for the ad 2I"));
}

TEST(AdClientValuesTest, BuildersAndMediationNames) {
    ShowParams empty = ShowParams::Builder().Build();
    EXPECT_EQ(empty.EntryPoint(), "");
    EXPECT_FALSE(empty.RewardTokenMap());
    EXPECT_EQ(empty.BannerLayout().position, BannerPosition::BOTTOM_CENTER);
    EXPECT_EQ(empty.BannerLayout().maxWidth, 0);
    EXPECT_EQ(empty.BannerLayout().maxHeight, 0);

    // A null policy is replaced by NoDataProtection. The builder can be used again after Build:
    // second keeps the key set for first, while first stays without the rating added later.
    InitParameters::Builder builder(QAdsMediation::AppLovin, nullptr);
    InitParameters first = builder.SetAppKey("key").Build();
    InitParameters second = builder.SetContentRating(ContentRating::T).Build();
    EXPECT_NE(dynamic_cast<const NoDataProtection*>(first.Policy.get()), nullptr);
    EXPECT_FALSE(first.ContentRating);
    EXPECT_EQ(second.AppKey, "key");
    EXPECT_EQ(second.ContentRating, ContentRating::T);

    // Values outside 0 to 2 give an empty name, shown here by 3 and -1.
    const std::pair<int, const char*> names[] = {
        {0, "admob"}, {1, "applovin"}, {2, "ironSource"}, {3, ""}, {-1, ""}};
    for (const auto& [value, name] : names)
        EXPECT_EQ(QAdsUtils::getMediationName(static_cast<QAdsMediation>(value)), name) << value;
}
