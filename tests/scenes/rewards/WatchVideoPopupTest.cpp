// The extra-reward video offer as the game builds it (its template): the normal and the alternative
// look that remote configuration picks, and what each answer reports.
#include "game/rewards/RewardsWorld.h"

#include "economy/UIWatchVideoPopup.h"
#include "scenes/SceneBuilding.h"
#include "telemetry/Analytics.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsAnalytics.h"
#include "telemetry/FrbsRemoteConfig.h"

#include "game/support/TelemetryStandIns.h"

#include "platform/remoteconfig/ScriptedRemoteConfigService.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

struct WatchVideoWorld {
    TelemetryStandIns telemetry;
    RewardsWorld w;
    UIWatchVideoPopup* popup = nullptr;

    // A null flag installs a service without active values, the case of a missing key. The service
    // has to be installed before FrbsRemoteConfig is added. ASSERT macros cannot be used in a
    // constructor, so a missing template leaves popup null and each test checks it first.
    explicit WatchVideoWorld(const char* altAppearance) {
        auto service = std::make_unique<platform::ScriptedRemoteConfigService>();
        if (altAppearance) service->SetActiveValues({{"wvp_altAppearance", altAppearance}});
        platform::RemoteConfigService::Install(std::move(service));
        w.BuildAll(false);
        w.world->Add<Common::Frbs>("Frbs");
        w.world->Add<Common::FrbsAnalytics>("FrbsAnalytics");
        w.world->Add<Common::FrbsRemoteConfig>("FrbsRemoteConfig");
        w.Start();
        w.world->Frames(5);
        engine::GameObject* root = scenes::FromTemplate("Popups/WatchVideoPopup", w.canvas);
        EXPECT_NE(root, nullptr);
        popup = root ? root->GetComponent<UIWatchVideoPopup>() : nullptr;
        w.world->Frames(1);
    }
    // The service is global. This body runs before the members are destroyed, so it is taken out
    // while the world still exists and the next world starts without it.
    ~WatchVideoWorld() { platform::RemoteConfigService::Install(nullptr); }
};

TEST(WatchVideoPopupTest, TheRemoteFlagPicksTheLook) {
    struct Row {
        const char* remote; // null: no key
        bool alt;
    };
    for (Row r : {Row{nullptr, false}, Row{"false", false}, Row{"true", true}}) {
        SCOPED_TRACE(r.remote ? r.remote : "no key");
        // A new world for each row, because the look is already settled when the popup has been
        // built: the checks on it come before Show().
        WatchVideoWorld v(r.remote);
        ASSERT_NE(v.popup, nullptr);
        UIWatchVideoPopup& p = *v.popup;
        EXPECT_EQ(p.altAppearance, r.alt);
        // The two ways to decline replace each other: the close button in the normal look, the "no
        // thanks" button in the alternative one.
        EXPECT_EQ(p.closeButton->ActiveSelf(), !r.alt);
        EXPECT_EQ(p.noThanksButton->ActiveSelf(), r.alt);
        if (r.alt) {
            EXPECT_FLOAT_EQ(p.panelImage->SizeDelta().y, 900);
            EXPECT_EQ(p.messageText->fontSize, 70);
            EXPECT_FLOAT_EQ(p.coinsButton->SizeDelta().y, 300);
            EXPECT_FLOAT_EQ(p.coinIconImage->SizeDelta().x, 150);
            EXPECT_EQ(p.tokensText->fontSize, 50);
        }
        p.Show();
        // The expected texts use the amounts the economy gives, so a change of reward size does
        // not break the test. The two looks use different strings, and the alternative one puts a
        // "+" in front.
        const int coins = v.w.economy->GetVideoExtraCoinReward();
        const int tokens = v.w.economy->GetVideoExtraTokenReward();
        EXPECT_EQ(p.coinsText->text, r.alt ? "+" + *StringTable::Get("x_coins_uc", coins)
                                           : *StringTable::Get("get_x_free_coins", coins));
        EXPECT_EQ(p.tokensText->text, r.alt ? "+" + *StringTable::Get("x_tokens_uc", tokens)
                                            : *StringTable::Get("get_x_free_tokens", tokens));
    }
}

// The answer goes to the game's events; a chosen video to the analytics platform too, before it runs.
TEST(WatchVideoPopupTest, EachAnswerIsReported) {
    struct Row {
        int result;
        const char* name;
        // The complete list of platform events in order; empty means that none may be sent, as for
        // CLOSE.
        std::vector<std::string> platform;
    };
    const Row rows[] = {
        {UIPopup::CLOSE, "CLOSE", {}},
        {UIWatchVideoPopup::COINS, "COINS", {"WatchedVideoForExtraReward", "WatchedVideoForExtraCoinReward"}},
        {UIWatchVideoPopup::TOKENS,
         "TOKENS",
         {"WatchedVideoForExtraReward", "WatchedVideoForExtraTokenReward"}},
    };
    WatchVideoWorld v("true");
    ASSERT_NE(v.popup, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // One popup serves all rows, so both logs are emptied first; otherwise the count of 1 and
        // the list of names would include the previous answer's events.
        Analytics::ClearLoggedEvents();
        v.telemetry.events->Clear();
        v.popup->InvokeAction(r.result);
        ASSERT_EQ(Analytics::LoggedEvents().size(), 1u);
        EXPECT_EQ(Analytics::LoggedEvents()[0].name, "dev.VideoAds");
        EXPECT_EQ(Analytics::LoggedEvents()[0].parameters,
                  (std::map<std::string, std::string>{{"popup.watchForCurrency", r.name}}));
        EXPECT_EQ(v.telemetry.events->EventNames(), r.platform);
    }
}

} // namespace
