// The currency shop's refresh rules, the not-enough popup's video cadence, the quick-start popup's
// analytics, and badges.
#include "game/puzzle/ProgressWorld.h"

#include "game/LogCapture.h"

#include "ads/AdWrapper.h"
#include "ads/VideoAdsThrottle.h"
#include "economy/UICurrencyPopup.h"
#include "economy/UIEarnCurrencyButton.h"
#include "economy/UIGetCurrencyButton.h"
#include "economy/UINotEnoughCurrencyPopup.h"
#include "economy/UIQuickStartPopup.h"
#include "foundation/text/StringTable.h"
#include "game/support/TestAdverts.h"
#include "telemetry/Analytics.h"
#include "ui/UIBadge.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Usage = UIEarnCurrencyButton::UsageType;

// Fixture with a progress world, scripted adverts and the video throttle. Every test starts with
// the adverts ready, so one that needs a missing video has to say so itself.
class ShopTest : public ::testing::Test {
protected:
    ProgressWorld w;
    std::unique_ptr<TestAdverts> adverts;
    AdWrapper* ads = nullptr;
    VideoAdsThrottle* throttle = nullptr;

    void SetUp() override {
        // This setting is static and outlives the fixture, so TearDown has to take it back or
        // later tests would inherit it.
        engine::Application::InternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        w.Build();
        // Takes the world's player, so it can only come after Build.
        adverts = std::make_unique<TestAdverts>(w.world->player);
        ads = adverts->facade;
        throttle = w.world->Add<VideoAdsThrottle>("VideoAdsThrottle");
        w.world->Add<StringTable>("StringTable");
        w.Start();
        // The adverts become ready over several frames, and the callback is what makes those
        // frames pass. A failure here skips the test's body, while TearDown still runs.
        ASSERT_TRUE(adverts->RunUntilReady([this] { w.world->Frames(1); }));
    }
    void TearDown() override {
        // Goes before the world it was built on, which is a member and lives until the fixture is
        // destroyed.
        adverts.reset();
        engine::Application::InternetReachability(std::nullopt);
    }

    // The label is a child object, so it can be hidden while the button itself stays visible. A
    // null parent makes a button outside any popup.
    UIEarnCurrencyButton* EarnButton(const char* name, engine::GameObject* parent) {
        auto* object = engine::GameObject::Create(name, parent);
        auto* label = engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
        auto* b = object->AddComponent<UIEarnCurrencyButton>();
        b->text = label;
        return b;
    }

    // Wires a shop by hand: two buttons directly under it and the two walls under a common "Small"
    // object, which lets the shop hide the pair at once or either one alone.
    UICurrencyPopup* Shop(bool offerWallOff) {
        auto* shop = w.world->Add<UICurrencyPopup>("Shop");
        shop->videoButton = EarnButton("Video", shop->gameObject());
        shop->moreButton = EarnButton("More", shop->gameObject());
        auto* small = engine::GameObject::Create("Small", shop->gameObject());
        shop->smallButtons = small;
        shop->smallTapjoyButton = EarnButton("Tapjoy", small);
        shop->smallTapResearchButton = EarnButton("TapResearch", small);
        shop->disableTapjoyOfferwall = offerWallOff;
        // The wall switch is set before this first frame, and the frame lets the new components
        // start before a test calls Refresh.
        w.world->Frames(1);
        return shop;
    }

    // Looks at the button's own switch, not its parents', so a button under a hidden group can
    // still count as shown; the group is checked separately.
    static bool Shown(const engine::Ref<UIEarnCurrencyButton>& b) { return b->gameObject()->ActiveSelf(); }
};

TEST_F(ShopTest, RefreshEnablesTheVideoOnlyWithAReadyVideoWithinTheDailyLimit) {
    UICurrencyPopup* shop = Shop(false);
    struct Case {
        bool ready;
        int watchedToday;
        bool enabled;
    } cases[] = {{true, 0, true}, {false, 0, false}, {true, 20, false}};
    throttle->noLimitDays = -1; // past the days without a limit
    for (const Case& c : cases) {
        // Scripts the SDK's answer for the rewarded placement, so readiness changes without
        // loading anything.
        adverts->sdk->SetAnswer("isReady", TestAdverts::RewardedId, c.ready);
        // In the last case a video is ready, but 20 already watched today are enough to disable
        // the button.
        throttle->gameSaveData->dailyCount = c.watchedToday;
        for (CurrencyType currency : {CurrencyType::Coins, CurrencyType::Tokens}) {
            shop->currencyType = currency;
            shop->Refresh();
            EXPECT_EQ(shop->videoButton->Interactable(), c.enabled) << c.ready << " " << c.watchedToday;
            // Without a video the button is greyed out, not hidden, for both currencies.
            EXPECT_TRUE(Shown(shop->videoButton));
            EXPECT_EQ(shop->videoButton->usageType(), Usage::Video);
            EXPECT_EQ(shop->videoButton->currencyType(), currency);
        }
    }
}

TEST_F(ShopTest, ASwitchedOffWallIsHiddenAndAnUnavailableOneDisabled) {
    // The survey wall has no settings here (off); the offer wall is on but never ready.
    UICurrencyPopup* shop = Shop(false);
    shop->currencyType = CurrencyType::Coins;
    shop->Refresh();
    EXPECT_FALSE(Shown(shop->moreButton));
    EXPECT_TRUE(shop->smallButtons->ActiveSelf());
    EXPECT_TRUE(Shown(shop->smallTapjoyButton));
    EXPECT_FALSE(shop->smallTapjoyButton->Interactable());
    EXPECT_EQ(shop->smallTapjoyButton->usageType(), Usage::TapjoyOfferwall);
    EXPECT_FALSE(Shown(shop->smallTapResearchButton));

    shop->currencyType = CurrencyType::Tokens;
    shop->Refresh();
    EXPECT_FALSE(shop->smallButtons->ActiveSelf());
    EXPECT_FALSE(Shown(shop->moreButton)) << "the tokens view's wall is the switched-off survey wall";
    EXPECT_EQ(shop->moreButton->usageType(), Usage::TapResearchSurveyWall);

    // A second shop, because the offer wall is switched off while the popup is being built. Off
    // means hidden, unlike the wall above that is on but unavailable and stays visible.
    UICurrencyPopup* off = Shop(true);
    off->currencyType = CurrencyType::Coins;
    off->Refresh();
    EXPECT_FALSE(Shown(off->smallTapjoyButton));
}

TEST_F(ShopTest, VideoLabelsNameOneTokenInTheSingular) {
    UICurrencyPopup* shop = Shop(false);
    shop->currencyType = CurrencyType::Tokens;
    // The reward is read again at Refresh, so changing the config alone leaves the old label
    // standing.
    w.economy->gameConfigData.videoTokenReward = 1;
    shop->Refresh();
    EXPECT_EQ(shop->videoButton->text->text, StringTable::Get("watch_video_for_token").value());
    w.economy->gameConfigData.videoTokenReward = 2;
    shop->Refresh();
    EXPECT_EQ(shop->videoButton->text->text, StringTable::Get("watch_video_for_tokens", 2).value());
    // Comparing with the table alone would also pass if both strings lacked the number, so the
    // digit is looked for as well.
    EXPECT_NE(shop->videoButton->text->text.find('2'), std::string::npos);
}

TEST_F(ShopTest, TheEarnButtonRedrawsOnlyAfterARealChange) {
    UIEarnCurrencyButton* b = EarnButton("Earn", nullptr);
    // A new button asks for a redraw, and one frame settles that, so what follows measures only
    // the setters.
    w.world->Frames(1);
    EXPECT_FALSE(b->refreshRequired());
    // Video and interactable are what a new button already has, so neither call may raise the
    // flag.
    b->SetUsageType(Usage::Video);
    b->Interactable(true);
    EXPECT_FALSE(b->refreshRequired()) << "the same values";
    b->SetUsageType(Usage::TapResearchSurveyWall);
    EXPECT_TRUE(b->refreshRequired());
    // The redraw happens in the frame, not in the setter, and lowers the flag again.
    w.world->Frames(1);
    EXPECT_FALSE(b->refreshRequired());
    EXPECT_FALSE(b->text->gameObject()->ActiveSelf()) << "a wall button has no label";
}

TEST(NotEnoughCurrencyTest, TheVideoComesOnEveryNthShowing) {
    struct Case {
        int frequency;
        std::vector<bool> showings; // from the first showing on
    } cases[] = {{3, {true, false, false, true, false, false, true}},
                 {1, {true, true, true}},
                 {0, {false, false, false}},
                 {-2, {false, false, false}}};
    // The first argument is the number of earlier showings. With a frequency of 3 the video comes
    // at 0, 3 and 6, which are the first, fourth and seventh showing; zero or a negative frequency
    // turns it off altogether.
    for (const Case& c : cases)
        for (std::size_t i = 0; i < c.showings.size(); ++i)
            EXPECT_EQ(UINotEnoughCurrencyPopup::VideoShowing(static_cast<int>(i), c.frequency), c.showings[i])
                << "n=" << c.frequency << " showing " << i + 1;
}

TEST_F(ShopTest, TheNotEnoughPopupOffersItsVideoOnTheFirstAndFourthShowing) {
    w.economy->gameConfigData.notEnoughVideoFrequency = 3;
    auto* popup = w.world->Add<UINotEnoughCurrencyPopup>("NotEnough");
    popup->earnCurrencyButton = EarnButton("Earn", popup->gameObject());
    auto* get = engine::GameObject::Create("Get", popup->gameObject());
    popup->getCurrencyButton = get->AddComponent<UIGetCurrencyButton>();
    popup->getCurrencyButton->text = get->AddComponent<engine::Text>();
    w.world->Frames(1);
    std::vector<bool> offered;
    for (int i = 0; i < 4; ++i) {
        popup->currencyType = CurrencyType::Tokens;
        popup->Show();
        // Read while the popup is still up, before Hide can change anything.
        offered.push_back(popup->earnCurrencyButton->gameObject()->ActiveSelf());
        popup->Hide();
        // Half a second for the popup to finish hiding before it is shown again.
        w.world->Frames(30);
    }
    EXPECT_EQ(offered, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(popup->getCurrencyButton->text->text, StringTable::Get("get_more_tokens").value());
    EXPECT_EQ(popup->earnCurrencyButton->currencyType(), CurrencyType::Tokens);
}

TEST_F(ShopTest, QuickStartChoicesAreLoggedUnderTheOfferedVariant) {
    auto* popup = w.world->Add<UIQuickStartPopup>("QuickStart");
    popup->okButton = engine::GameObject::Create("Ok", popup->gameObject());
    popup->coinsButton = engine::GameObject::Create("Coins", popup->gameObject());
    popup->videoButton = engine::GameObject::Create("Video", popup->gameObject());
    w.world->Frames(1);
    struct Case {
        // Flags are single bits joined with |, and the set of offered buttons decides the
        // variant's name. The variant is the event's parameter name and the choice its value, as
        // in coins_or_video_or_decline = COINS.
        int flags;
        int code;
        int coins;
        // The bucket is expected only when the player pays with coins: declining with 9999 or
        // taking the video with 10000 leaves it empty. 2500 sits on the lower edge of "2500-4999".
        std::string variant, choice, bucket, used;
    } cases[] = {
        {UIQuickStartPopup::OkButton, UIQuickStartPopup::OK, 0, "ok_or_decline", "OK", "", "OK"},
        {UIQuickStartPopup::CoinsButton | UIQuickStartPopup::VideoButton, UIQuickStartPopup::COINS, 2500,
         "coins_or_video_or_decline", "COINS", "2500-4999", "COINS"},
        {UIQuickStartPopup::CoinsButton, UIPopup::CLOSE, 9999, "coins_or_decline", "DECLINE", "", ""},
        {UIQuickStartPopup::VideoButton, UIQuickStartPopup::VIDEO, 10000, "video_or_decline", "VIDEO", "",
         "VIDEO"},
    };
    for (const Case& c : cases) {
        w.currency->coins(c.coins);
        popup->ButtonFlags = c.flags;
        popup->Show();
        // Cleared after Show, so that only what the choice itself logs is counted.
        Analytics::ClearLoggedEvents();
        popup->InvokeAction(c.code);
        const auto& events = Analytics::LoggedEvents();
        // Stops here when nothing was logged, because the checks below index the first event.
        ASSERT_FALSE(events.empty()) << c.variant;
        EXPECT_NE(events[0].name.find("QuickStart"), std::string::npos);
        EXPECT_EQ(events[0].parameters.at(c.variant), c.choice);
        // An absent parameter is read as an empty string, so one comparison covers both the rows
        // with a bucket and those without.
        EXPECT_EQ(events[0].parameters.count("currency.coins") ? events[0].parameters.at("currency.coins")
                                                               : "",
                  c.bucket);
        if (c.used.empty()) {
            EXPECT_EQ(events.size(), 1u) << "a decline is not a use";
        } else {
            // A real choice logs two events in a fixed order: the answer first, then the use with
            // its type.
            ASSERT_EQ(events.size(), 2u);
            EXPECT_NE(events[1].name.find("UsedQuickStart"), std::string::npos);
            EXPECT_EQ(events[1].parameters.at("type"), c.used);
        }
        popup->Hide();
        w.world->Frames(30);
    }
    // Both sides of the first boundary: 1500 already belongs to the upper bucket. The result is a
    // C string, so it is compared by content and not by pointer.
    EXPECT_STREQ(UIQuickStartPopup::CoinsBucket(1499), "<1500");
    EXPECT_STREQ(UIQuickStartPopup::CoinsBucket(1500), "1500-2499");
}

TEST(UIBadgeTest, AnnouncesOnlyRealChangesOfVisibility) {
    World world;
    auto* badge = world.Add<UIBadge>("Badge");
    int changes = 0;
    badge->OnVisibilityChangedEvent.Subscribe([&] { ++changes; });
    badge->Show(true);
    EXPECT_EQ(changes, 0) << "already visible";
    badge->Show(false);
    // The repeated call must stay silent, which keeps the count at 1.
    badge->Show(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(badge->isVisible());
    // The static form takes the object instead of the badge, and has to announce the change in the
    // same way.
    UIBadge::Show(badge->gameObject(), true);
    EXPECT_EQ(changes, 2);
}

} // namespace
