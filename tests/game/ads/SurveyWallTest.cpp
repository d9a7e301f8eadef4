// The survey wall: the wrapper's set-up behind consent, network and a user id; the partner's placement
// reports, rewards and a revoke; the controller's remote switches; the reward listener's credits and its
// queue across a quit.
#include "ads/TR.h"
#include "ads/TapResearchController.h"
#include "ads/TapResearchRewardListener.h"
#include "economy/Currency.h"
#include "foundation/config/RemoteConfig.h"
#include "telemetry/AF.h"
#include "telemetry/FenSave.h"
#include "telemetry/FrbsRemoteConfig.h"
#include "telemetry/PrivacyFlow.h"
#include "ui/UIMain.h"

#include "game/config/ConfigFixture.h"

#include "platform/consent/ConsentService.h"
#include "platform/remoteconfig/ScriptedRemoteConfigService.h"
#include "platform/surveywall/LocalSurveyWallService.h"
#include "platform/surveywall/ScriptedSurveyWallService.h"

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"
#include "engine/io/Files.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using State = PrivacyFlow::TargetedAdsConsentState;

namespace {

// The shared ground for the tests below: a world from the base fixture, a scratch data folder and
// a scripted partner. flow, sdk and tr are plain pointers into objects owned elsewhere, so a test
// that relaunches has to fill them again through Install, Privacy and AddTR before using them.
class SurveyWallTest : public ConfigFixture {
protected:
    // The assets path points at the source tree and the resource cache is emptied, so resources
    // are loaded from there and not taken from an earlier test. The privacy statics are reset
    // before the local configuration is read, because the reset would otherwise come after it.
    void SetUp() override {
        ConfigFixture::SetUp();
        engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
        engine::Resources::ClearCache();
        previousData = engine::Folders::PersistentDataPath();
        engine::Folders::SetPersistentDataPath(data.path);
        PrivacyFlow::ResetStatics();
        PrivacyFlow::LoadLocalConfig();
        Install();
    }
    // The world goes first, so its components are destroyed while the partner and the data folder
    // they use still exist. Passing nullopt drops the network state a test may have forced.
    void TearDown() override {
        world.reset();
        PrivacyFlow::ResetStatics();
        platform::SurveyWallService::Install(nullptr);
        platform::ConsentService::Install(nullptr);
        engine::Application::InternetReachability(std::nullopt);
        engine::Folders::SetPersistentDataPath(previousData);
        ConfigFixture::TearDown();
    }
    // The pointer is taken before the move, since owned is empty afterwards. Each call replaces
    // the partner, which gives a test an empty log and an unconfigured state, and makes any
    // earlier copy of sdk stale.
    void Install() {
        auto owned = std::make_unique<platform::ScriptedSurveyWallService>();
        sdk = owned.get();
        platform::SurveyWallService::Install(std::move(owned));
    }
    // The privacy flow's start flow done (nowhere: it ends at once), then the consent state set as the player
    // left it.
    void Privacy(State state) {
        world->Add<FenSave>("FenSave");
        flow = world->Add<PrivacyFlow>("PrivacyFlow");
        world->Frames(2);
        PrivacyFlow::OnStart();
        world->Frames(40);
        // A failed assertion here leaves only this helper, so the consent state would stay unset
        // and the calling test would carry on.
        ASSERT_TRUE(PrivacyFlow::HasDoneOnStart());
        flow->_SetConsentState(state);
    }
    TR* AddTR(bool customUserId = true) {
        world->Add<Common::AF>("AF");
        auto* object = engine::GameObject::Create("TR");
        TR::Settings settings;
        settings.token = "survey-secret-token";
        settings.customUserId = customUserId;
        settings.placements = {{"tokens", "tok"}, {"coins", "coin"}};
        // Set before its wake: the component is added disabled and enabled once the override is in.
        object->SetActive(false);
        tr = object->AddComponent<TR>();
        tr->settingsOverride = settings;
        object->SetActive(true);
        return tr;
    }
    // Consent given, the wrapper set up.
    void Connected() {
        // Consent comes before the component is added, and a few frames follow so that its set-up
        // can finish. Tests that start here can send partner reports straight away.
        Privacy(State::ConsentGiven);
        AddTR();
        world->Frames(3);
        ASSERT_TRUE(tr->isInitialised());
    }

    TempFolder data;
    std::filesystem::path previousData;
    PrivacyFlow* flow = nullptr;
    platform::ScriptedSurveyWallService* sdk = nullptr;
    TR* tr = nullptr;
};

TEST_F(SurveyWallTest, SetUpWaitsForTheStartFlowConsentNetworkAndAUserIdAndNeverLogsTheToken) {
    engine::Application::InternetReachability(engine::NetworkReachability::NotReachable);
    Privacy(State::ConsentDenied);
    AddTR();
    world->Frames(5);
    EXPECT_FALSE(sdk->configured) << "no consent";
    // Consent is now in place, which leaves the network as the one thing still holding set-up
    // back.
    flow->_SetConsentState(State::ConsentGiven);
    world->Frames(5);
    EXPECT_FALSE(sdk->configured) << "no network";
    engine::Application::InternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Nothing is created again or called by hand: the waiting component notices the network by
    // itself within two frames.
    world->Frames(2);
    EXPECT_TRUE(sdk->configured);
    EXPECT_TRUE(tr->isInitialised());
    EXPECT_EQ(sdk->token, "survey-secret-token");
    EXPECT_TRUE(sdk->Logged("SetUniqueUserIdentifier scripted-device-idAFUID"));
    EXPECT_FALSE(log.Contains("survey-secret-token"));

    // Without the custom id the partner gets the device's identifier.
    Relaunch();
    // A fresh partner has an empty log, so the identifier line looked for below can only come from
    // this second launch.
    Install();
    // This state lets set-up go ahead just as given consent does.
    Privacy(State::NotApplicable);
    AddTR(false);
    world->Frames(3);
    EXPECT_TRUE(sdk->Logged("SetUniqueUserIdentifier " + engine::SystemInfo::DeviceUniqueIdentifier()));
}

TEST_F(SurveyWallTest, PlacementReportsRewardsAndARevoke) {
    Connected();
    int available = 0, opened = 0;
    std::vector<std::string> named, closed;
    std::vector<std::pair<int, std::string>> rewards;
    TR::OnSurveyWallAvailableEvent.Subscribe(tr, [&] { ++available; });
    TR::OnSurveyWallWithNameAvailableEvent.Subscribe(tr, [&](const std::string& n) { named.push_back(n); });
    TR::OnSurveyWallOpenedEvent.Subscribe(tr, [&] { ++opened; });
    TR::OnSurveyWallWithNameClosedEvent.Subscribe(tr, [&](const std::string& n) { closed.push_back(n); });
    TR::OnReceivedRewardEvent.Subscribe(tr, [&](const TR::Reward& r) {
        rewards.push_back({r.amount, r.placementName});
    });

    // Rows run in order against one shared counter. The three refused reports come first and must
    // leave available at 0, then the accepted one takes it to 1, so a new refused row belongs
    // before the last.
    struct Case {
        const char* what;
        const char* id;
        bool wall;
        int code;
        bool available;
    } cases[] = {{"not ready", "tok", true, platform::SurveyPlacement::NotReadyCode, false},
                 {"not configured", "other", true, 0, false},
                 {"no wall", "tok", false, 0, false},
                 {"ready", "tok", true, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The third argument is the event flag. It is false for all the rows, which is why
        // ShowEvent is refused further down although the wall is ready.
        sdk->Ready(c.id, c.wall, false, c.code);
        world->Frames(1);
        EXPECT_EQ(tr->IsSurveyWallAvailable("tokens"), c.available);
        EXPECT_EQ(available, c.available ? 1 : 0);
    }
    // The partner reports the id "tok", while listeners are given the configured name "tokens".
    EXPECT_EQ(named, std::vector<std::string>{"tokens"});
    EXPECT_FALSE(tr->ShowEvent("tokens")) << "a wall without an event";
    EXPECT_TRUE(tr->ShowSurveyWall("tokens"));
    EXPECT_TRUE(sdk->Logged("ShowSurveyWall tok"));

    sdk->OpenWall("tok");
    world->Frames(1);
    EXPECT_TRUE(TR::IsShowing());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(tr->IsSurveyWallAvailable("tokens")) << "not again until the partner says it is ready";
    sdk->DismissWall("tok");
    // Two rewards for "coin" arrive under the name "coins", each as its own event and in order: 5,
    // then 7. The 9 belongs to an id that is not in the settings and reaches no listener.
    sdk->Rewards({{"t1", "coin", "Coins", 5}, {"t2", "coin", "Coins", 7}, {"t3", "elsewhere", "Coins", 9}});
    world->Frames(1);
    EXPECT_FALSE(TR::IsShowing());
    EXPECT_EQ(closed, std::vector<std::string>{"tokens"});
    EXPECT_EQ(rewards, (std::vector<std::pair<int, std::string>>{{5, "coins"}, {7, "coins"}}));

    sdk->Ready("coin", true, true);
    // Opening the wall used up its readiness, so "tok" has to be reported again before the shop
    // can show it below.
    sdk->Ready("tok");
    world->Frames(1);
    EXPECT_TRUE(tr->IsEventAvailable("coins"));
    sdk->Expire("coin");
    world->Frames(1);
    EXPECT_FALSE(tr->IsSurveyWallAvailable("coins"));

    // The shop's survey wall comes after the privacy step; the shop's action runs once and its input
    // switch is left as it was.
    world->Add<TapResearchController>("TapResearchController");
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // Input is switched off beforehand, so finding it off afterwards shows that the earlier state
    // was restored and not simply switched on.
    UIMain::EventSystemEnabled(false);
    int told = 0;
    TapResearchController::ShowSurveyWall("tokens", [&] { ++told; });
    world->Frames(5);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(UIMain::IsEventSystemEnabled());
    // One line comes from the direct ShowSurveyWall call above and one from the controller.
    EXPECT_EQ(std::count(sdk->log.begin(), sdk->log.end(), "ShowSurveyWall tok"), 2);
    UIMain::EventSystemEnabled(true);

    // After a revoke nothing is offered.
    EXPECT_TRUE(tr->IsSurveyWallAvailable("tokens"));
    // No frame runs between the revoke and the checks, so the offer has to be withdrawn at once
    // and not at the next update.
    flow->_SetConsentState(State::ConsentDenied);
    EXPECT_FALSE(tr->IsSurveyWallAvailable("tokens"));
    EXPECT_FALSE(TR::WallOffered());
    EXPECT_FALSE(tr->ShowSurveyWall("tokens"));
}

TEST_F(SurveyWallTest, TheControllerSwitchesTheWallOnOnlyByRemoteConfiguration) {
    // Both passes send the same "tapResearch2" value; only the second adds "enableTR". The
    // difference in the last state of the wrapper is therefore due to that one key.
    for (bool remote : {false, true}) {
        SCOPED_TRACE(remote);
        Relaunch();
        Install();
        auto service = std::make_unique<platform::ScriptedRemoteConfigService>();
        // The JSON sets a single field. The placement name, the 10 puzzles and the home screen
        // count of 1 checked below must come through as defaults, not be blanked by the partial
        // object.
        std::map<std::string, std::string> values = {{"tapResearch2", R"({"canShowEvents": true})"}};
        if (remote) values["enableTR"] = "true";
        service->SetActiveValues(values);
        platform::RemoteConfigService::Install(std::move(service));
        world->Add<Common::FrbsRemoteConfig>("FrbsRemoteConfig");
        world->Add<RemoteConfig>("RemoteConfig");
        world->Frames(3);
        Privacy(State::ConsentGiven);
        // Disabled before a frame can run, so set-up has not begun. If the component is enabled
        // and initialised later, the controller did it.
        AddTR()->Enabled(false);
        auto* controller = world->Add<TapResearchController>("TapResearchController");
        world->Frames(3);
        // The values have been read by now, so the service can go before the checks and does not
        // remain installed for the next pass or test.
        platform::RemoteConfigService::Install(nullptr);
        EXPECT_TRUE(controller->config.canShowEvents);
        EXPECT_EQ(controller->config.placementName, "tokens");
        EXPECT_EQ(controller->config.minPuzzles, 10);
        EXPECT_EQ(controller->config.minHomeScreenShowCount, 1);
        EXPECT_EQ(tr->Enabled(), remote);
        EXPECT_EQ(tr->isInitialised(), remote);
        EXPECT_FALSE(controller->QuietMoment()) << "no home screen";
    }
}

// Two token rewards and a coin reward are paid tokens, coins, tokens, 0.75 s of real time apart; what is
// still queued at a quit is paid by the next launch, once.
TEST_F(SurveyWallTest, TheListenerPaysInTurnAndKeepsTheQueueAcrossAQuit) {
    auto* currency = world->Add<Currency>("Currency");
    world->Add<TapResearchRewardListener>("TapResearchRewardListener");
    world->Frames(1);
    // Balances are compared with these starting amounts, so the test does not depend on what a new
    // player is given.
    const int coins = currency->coins(), tokens = currency->tokens();
    TR::OnReceivedRewardEvent.Raise({2, "tokens"});
    TR::OnReceivedRewardEvent.Raise({3, "coins"});
    TR::OnReceivedRewardEvent.Raise({4, "tokens"});
    TR::OnReceivedRewardEvent.Raise({9, "elsewhere"});
    // At 60 frames a second this is about 0.53 s. The first payment falls at 0.5 s and the next
    // two at 1.25 s and 2 s, so only the 2 tokens have arrived.
    world->Frames(32); // past the first half second
    EXPECT_EQ(currency->tokens() - tokens, 2);
    EXPECT_EQ(currency->coins() - coins, 0);
    // 77 frames in all, about 1.28 s: just past the second payment and well before the third.
    world->Frames(45);
    EXPECT_EQ(currency->coins() - coins, 3);
    EXPECT_EQ(currency->tokens() - tokens, 2);
    // 127 frames in all, about 2.12 s, so the last 4 tokens are in: 2 + 4 = 6. The reward for the
    // unknown placement has added nothing.
    world->Frames(50);
    EXPECT_EQ(currency->tokens() - tokens, 6);
    EXPECT_EQ(currency->coins() - coins, 3);

    TR::OnReceivedRewardEvent.Raise({5, "tokens"});
    TR::OnReceivedRewardEvent.Raise({6, "tokens"});
    // Long enough for the 5 but not for the 6 behind it: 6 + 5 = 11, with one reward left in the
    // queue.
    world->Frames(45);
    EXPECT_EQ(currency->tokens() - tokens, 11);
    Relaunch(); // the quit, before the second
    // The relaunch replaced the world, so the old pointer must not be used. The balance is saved,
    // which is why the starting amount taken before the quit still serves: 11 + 6 = 17.
    currency = world->Add<Currency>("Currency");
    world->Add<TapResearchRewardListener>("TapResearchRewardListener");
    world->Frames(120);
    EXPECT_EQ(currency->tokens() - tokens, 17);
    // A further wait with no new reward shows that the restored entry left the queue once it was
    // paid.
    world->Frames(120);
    EXPECT_EQ(currency->tokens() - tokens, 17);
}

// The desktop partner: its placements get ready after configure, a finished survey is kept in its file
// at once, and a game that ends with the wall open gets that reward at the next launch's configure.
TEST_F(SurveyWallTest, TheDesktopPartnerKeepsAFinishedSurveyUntilTheGameHasIt) {
    const auto file = data.path / "SurveyWall.json";
    const auto sample = platform::LocalSurveyWallService::LoadSample();
    ASSERT_FALSE(sample.surveys.empty());
    // Read from the sample, so the test keeps up with changes to it. The at call throws if the
    // first survey pays no "Tokens".
    const int amount = sample.surveys[0].reward.at("Tokens");
    // Declared outside the loop so that it gathers rewards from both launches, and a reward paid
    // twice would show up as a second entry.
    std::vector<int> heard;
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        if (launch) Relaunch();
        // Each launch builds a new partner on the same file, so the file is the only way for the
        // finished survey to reach the second one.
        auto owned = std::make_unique<platform::LocalSurveyWallService>(file);
        auto* partner = owned.get();
        platform::SurveyWallService::Install(std::move(owned));
        Privacy(State::ConsentGiven);
        world->Add<Common::AF>("AF");
        tr = world->Add<TR>("TR"); // the shipped settings
        TR::OnReceivedRewardEvent.Subscribe(tr, [&](const TR::Reward& r) {
            if (r.placementName == "tokens") heard.push_back(r.amount);
        });
        // The placements become ready a fixed number of frames after configure; the three extra
        // frames cover the set-up before it and the delivery after it.
        world->Frames(platform::LocalSurveyWallService::ReadyFrames + 3);
        ASSERT_TRUE(tr->IsSurveyWallAvailable("tokens"));
        if (launch == 0) {
            ASSERT_TRUE(tr->ShowSurveyWall("tokens"));
            world->Frames(2);
            EXPECT_TRUE(TR::IsShowing());
            partner->StartSurvey(0);
            // Every question gets its first answer, and the last of them completes the survey.
            for (std::size_t q = 0; q < sample.surveys[0].questions.size(); ++q)
                partner->Answer(0);
            // Checked while the wall is still open: the reward must be on disk before the game has
            // heard of it, or ending the game here would lose it.
            EXPECT_NE(
                engine::Files::ReadText(file).value_or("").find("\"amount\": " + std::to_string(amount)),
                std::string::npos);
            // The game ends here, with the wall open.
        }
    }
    // Exactly one entry: the first launch hears nothing because its wall never closes, and the
    // second hears the kept reward once.
    EXPECT_EQ(heard, std::vector<int>{amount});
    // Once delivered, the reward is gone from the file, so a third launch would have nothing to
    // pay again.
    EXPECT_EQ(engine::Files::ReadText(file).value_or("").find("\"amount\""), std::string::npos);
}

// The partner's file holds numbers no partner sends: the game reads it without tripping over them and
// pays no more than any outside grant.
TEST_F(SurveyWallTest, HostileNumbersInThePartnersFileAreHeldToTheCap) {
    struct Case {
        const char* number;
        std::vector<int> paid;
    };
    // Values above the cap become 100000, including those too large for an int. A negative amount
    // becomes 0 but is still announced, and 250 passes unchanged.
    const Case cases[] = {
        {"1e30", {100000}}, {"1e300", {100000}}, {"2147483647", {100000}}, {"-1", {0}}, {"250", {250}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Relaunch();
        const auto file = data.path / "SurveyWall.json";
        // The number is used twice, as the transaction counter and as the pending amount. For 250
        // the text starts {"transactions":250,"pending":[ and ends "amount":250}]}. It is written
        // before the partner is created, so the partner finds it there.
        engine::Files::WriteText(
            file, std::string(R"({"transactions":)") + c.number +
                      R"(,"pending":[{"transactionIdentifier":"t","placementIdentifier":"tok",)"
                      R"("currencyName":"Tokens","amount":)" +
                      c.number + "}]}");
        platform::SurveyWallService::Install(std::make_unique<platform::LocalSurveyWallService>(file));
        Privacy(State::ConsentGiven);
        world->Add<Common::AF>("AF");
        auto* object = engine::GameObject::Create("TR");
        object->SetActive(false);
        tr = object->AddComponent<TR>();
        TR::Settings settings;
        // The pending entry names "tok", so the settings must map that id or the reward would be
        // dropped before its amount could be checked.
        settings.placements = {{"tokens", "tok"}};
        tr->settingsOverride = settings;
        object->SetActive(true);
        std::vector<int> heard;
        TR::OnReceivedRewardEvent.Subscribe(tr, [&](const TR::Reward& r) { heard.push_back(r.amount); });
        world->Frames(platform::LocalSurveyWallService::ReadyFrames + 3);
        EXPECT_EQ(heard, c.paid);
    }
}

// Settings switched off for this platform: an inactive wrapper whose page says so.
TEST_F(SurveyWallTest, DisabledSettingsLeaveAnInactiveWrapper) {
    Privacy(State::ConsentGiven);
    auto* object = engine::GameObject::Create("TR");
    object->SetActive(false);
    tr = object->AddComponent<TR>();
    TR::Settings off;
    off.disabled = true;
    // A placement is configured and consent is given, so the disabled flag alone accounts for the
    // missing wall.
    off.placements = {{"tokens", "tok"}};
    tr->settingsOverride = off;
    object->SetActive(true);
    world->Frames(3);
    EXPECT_TRUE(tr->isDummy());
    EXPECT_FALSE(sdk->configured);
    EXPECT_FALSE(tr->IsSurveyWallAvailable("tokens"));
    engine::GuiContext gui{800, 1000};
    // The page is drawn through a registered drawer so that it runs inside a real interface frame,
    // whose contents Find can search afterwards.
    const auto token = engine::Gui::AddDrawer([this] { tr->Draw(engine::Rect(0, 0, 800, 1000)); });
    gui.Frame(1.0f / 60);
    // The drawer captures this test object, so it has to be removed before the test ends.
    engine::Gui::RemoveDrawer(token);
    EXPECT_NE(gui.Find("Disabled"), nullptr);
}

} // namespace
