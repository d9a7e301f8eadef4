/*
 * Drives the sign-in widgets, the connection behind them and the backend's log format against a
 * scripted social service, so the answer and its delay are chosen by the test. Launch builds the
 * cloud, wires the widgets into the connection and runs the start; a test then clicks a button or
 * calls a wrapper, moves time on with Frames, and reads modes, events and analytics.
 * FacebookConnect's state and events and the analytics log are reached through static calls, not
 * through the fixture, so subscriptions are dropped by hand before the locals they write to go
 * away.
 */
#include "game/online/CloudWorld.h"

#include "ads/AdWrapper.h"
#include "online/UIFacebookConnect.h"
#include "online/UIFacebookPopup.h"
#include "telemetry/Analytics.h"
#include "ui/UISIWA.h"

#include "game/LogCapture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Mode = UIFacebookConnect::Mode;
using Outcome = platform::ScriptedSocialService::Outcome;

// Puts the button and its text on one child of the widget's object, so that Shown can judge
// visibility from the button's object and its parents.
template <class T> T* Widget(World& world, const char* name) {
    auto* widget = world.Add<T>(name);
    engine::GameObject* button = engine::GameObject::Create("Button", widget->gameObject());
    widget->button = button->AddComponent<engine::Button>();
    widget->text = button->AddComponent<engine::Text>();
    return widget;
}

struct SignIn : ::testing::Test {
    CloudWorld w;
    UIFacebookConnect* ui1 = nullptr;
    UIFacebookConnect* ui2 = nullptr;
    UISIWA* siwa = nullptr;
    AdWrapper* adverts = nullptr;

    // The order matters: loggedIn is set before the cloud is built, and the widgets, the switch
    // and the AdWrapper are in place before StartBonus. A test may call this repeatedly on the
    // same world, and the widget pointers then refer to the newest set.
    void Launch(bool signedIn, bool disabled = false) {
        w.social->loggedIn = signedIn;
        w.BuildCloud();
        ui1 = Widget<UIFacebookConnect>(*w.world, "ui1");
        ui2 = Widget<UIFacebookConnect>(*w.world, "ui2");
        siwa = Widget<UISIWA>(*w.world, "siwa");
        w.connect->ui1 = ui1;
        w.connect->ui2 = ui2;
        w.connect->uiSiwa = siwa;
        w.connect->isDisabled = disabled;
        adverts = w.world->Add<AdWrapper>("AdWrapper");
        w.StartBonus();
    }
    template <class T> static bool Shown(T* w) { return w->button->gameObject()->ActiveInHierarchy(); }
    // Searches from the newest event backwards and compares only the end of the name, so a prefix
    // doesn't matter. The size test comes first because the subtraction would wrap round for a
    // name shorter than the suffix. Gives null when nothing matches; read the result before
    // anything more is logged.
    const Analytics::LoggedEvent* Last(const std::string& suffix) {
        const auto& events = Analytics::LoggedEvents();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name.size() >= suffix.size() &&
                it->name.compare(it->name.size() - suffix.size(), suffix.size(), suffix) == 0)
                return &*it;
        return nullptr;
    }
};

// Each row: who is signed in at start and whether the switch is on, and the three buttons it gives.
TEST_F(SignIn, TheButtonsFollowWhoIsSignedIn) {
    struct Case {
        bool signedIn, disabled;
        Mode ui1, ui2, siwa;
        FacebookConnect::State state;
        const char* text;
    };
    // The switch matters only to a signed-out player: the two signed-in rows expect the same
    // result, while the signed-out rows go from three Connect buttons to none.
    const Case cases[] = {
        {true, false, Mode::Disconnect, Mode::None, Mode::None, FacebookConnect::State::Connected,
         "Sign out"},
        {true, true, Mode::Disconnect, Mode::None, Mode::None, FacebookConnect::State::Connected, "Sign out"},
        {false, false, Mode::Connect, Mode::Connect, Mode::Connect, FacebookConnect::State::Disconnected,
         nullptr},
        {false, true, Mode::None, Mode::None, Mode::None, FacebookConnect::State::Disconnected, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.signedIn) + " " + std::to_string(c.disabled));
        Launch(c.signedIn, c.disabled);
        ASSERT_TRUE(w.connect->initialised);
        EXPECT_EQ(ui1->GetMode(), c.ui1);
        EXPECT_EQ(ui2->GetMode(), c.ui2);
        // UISIWA has a Mode type of its own, so the two are compared as numbers. This relies on
        // None and Connect having the same values in both enums.
        EXPECT_EQ(static_cast<int>(siwa->GetMode()), static_cast<int>(c.siwa));
        EXPECT_EQ(FacebookConnect::state(), c.state);
        EXPECT_EQ(Shown(ui1), c.ui1 != Mode::None);
        // A non-null text only selects this check; the expected words come from the string table.
        if (c.text) {
            EXPECT_EQ(ui1->text->text, *StringTable::Get("sign_out"));
        }
        if (c.ui1 == Mode::Connect) {
            EXPECT_EQ(ui1->text->text, *StringTable::Get("sign_in_with_facebook"));
            EXPECT_EQ(siwa->text->text, *StringTable::Get("sign_in_with_apple"));
        }
    }
}

// Each row: how the social network answers a press of the sign-in button. Banners are held back for the
// attempt and released once, whatever the outcome; a sign-in that never answers fails after a minute.
TEST_F(SignIn, AnAttemptEndsOnceWithItsOutcome) {
    struct Case {
        Outcome outcome;
        int frames;
        bool success;
    };
    // The answers arrive after three frames, so five are enough to see the end. Never needs 61 *
    // 60 = 3660 frames, which at 60 frames a second is 61 seconds, just past the minute.
    const Case cases[] = {
        {Outcome::Success, 5, true},    {Outcome::Cancel, 5, false},      {Outcome::Error, 5, false},
        {Outcome::EmptyBody, 5, false}, {Outcome::Never, 61 * 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Launch(false);
        w.social->loginOutcome = c.outcome;
        // The delay keeps the attempt open after the click, so the Connecting state and the
        // held-back banners can be checked before any frame runs.
        w.social->delayFrames = 3;
        std::vector<bool> attempts;
        // Subscribed after Launch, so nothing raised during the start is counted. The handler
        // writes to a local of this loop pass and must be unsubscribed before the pass ends.
        auto token = FacebookConnect::onConnectAttemptDone.Subscribe([&](bool s) { attempts.push_back(s); });
        ui1->button->Click();
        EXPECT_EQ(ui1->GetMode(), Mode::Connecting);
        EXPECT_EQ(FacebookConnect::state(), FacebookConnect::State::Connecting);
        EXPECT_TRUE(adverts->SupressBanners);
        w.Frames(c.frames);
        FacebookConnect::onConnectAttemptDone.Unsubscribe(token);
        // Comparing the whole list checks the count as well as the result: a second call would
        // give two entries and fail.
        EXPECT_EQ(attempts, std::vector<bool>{c.success});
        EXPECT_FALSE(adverts->SupressBanners);
        EXPECT_EQ(ui1->GetMode(), c.success ? Mode::Disconnect : Mode::Connect);
        // A success leaves the same modes as a launch while signed in: ui1 offers the sign-out and
        // ui2 goes away.
        EXPECT_EQ(ui2->GetMode(), c.success ? Mode::None : Mode::Connect);
        EXPECT_EQ(w.social->IsLoggedIn(), c.success);
        const auto* signIn = Last("SignIn");
        // Must be an ASSERT, because the next lines read through the pointer. It ends the whole
        // test, not just this row.
        ASSERT_NE(signIn, nullptr);
        EXPECT_EQ(signIn->parameters.at("which"), "facebook");
        EXPECT_EQ(signIn->parameters.at("facebook.success"), c.success ? "True" : "False");
    }
}

TEST_F(SignIn, SigningOutHidesTheButtonsUntilTheSettingsShowWithoutARecord) {
    Launch(true);
    // Gives the backend sign-in time to finish. Without a current player here, the null check
    // after signing out would prove nothing.
    w.Frames(30);
    ASSERT_NE(PlayFabPlayer::CurrentPlayer(), nullptr);
    int done = 0;
    auto token = FacebookConnect::onDisconnectDone.Subscribe([&] { ++done; });
    ui1->button->Click();
    w.Frames(3);
    FacebookConnect::onDisconnectDone.Unsubscribe(token);
    EXPECT_EQ(done, 1);
    // Signing out leaves ui1 at None, whereas a launch while signed out with the switch off puts
    // it at Connect.
    EXPECT_EQ(ui1->GetMode(), Mode::None);
    EXPECT_EQ(PlayFabPlayer::CurrentPlayer(), nullptr);
    EXPECT_EQ(Last("SignOut")->parameters.at("which"), "facebook");
}

TEST_F(SignIn, TheAppleButtonFailsAtOnce) {
    Launch(false);
    std::vector<bool> attempts;
    auto token = FacebookConnect::onConnectAttemptDone.Subscribe([&](bool s) { attempts.push_back(s); });
    // No frame runs between this click and the checks, so the failure has to be reported from
    // within the click. It comes through the same event as a Facebook attempt, and only the
    // parameter names tell the two apart in the log.
    siwa->button->Click();
    FacebookConnect::onConnectAttemptDone.Unsubscribe(token);
    EXPECT_EQ(attempts, std::vector<bool>{false});
    EXPECT_EQ(siwa->GetMode(), UISIWA::Mode::Connect);
    EXPECT_EQ(Last("SignIn")->parameters.at("siwa.success"), "False");
}

TEST_F(SignIn, ProgressUpdatedFlagsNothingUntilTheCloudIsSignedIn) {
    Launch(false);
    FacebookConnect::ProgressUpdated();
    EXPECT_FALSE(w.cloud->needToUpdateCurrentUser);
    // Signs in behind the buttons' back: the flag on the service is changed directly and the
    // following frames let the cloud notice it.
    w.social->loggedIn = true;
    w.Frames(30);
    ASSERT_TRUE(FacebookConnectAssistant::canDoPlayFabOps());
    // Cleared by hand so that the last check can only be met by the ProgressUpdated call or the
    // focus change before it, not by something left from signing in.
    w.cloud->needToUpdateCurrentUser = false;
    w.world->player.ApplicationFocus(true);
    FacebookConnect::ProgressUpdated();
    EXPECT_TRUE(w.cloud->needToUpdateCurrentUser);
}

// Each row: a graph answer and what the wrapper makes of it.
TEST_F(SignIn, GraphAnswersThatDoNotReadAreFailures) {
    struct Case {
        Outcome outcome;
        const char* raw;
        bool ok;
    };
    // The second row is an answer that arrives but is cut off in the middle of the JSON, so the
    // request succeeds and the reading fails. The remaining failures are an empty body, a cancel
    // and no answer.
    const Case cases[] = {
        {Outcome::Success, R"({"id":"U1","name":"Ada"})", true},
        {Outcome::Success, R"({"id":"U1",)", false},
        {Outcome::EmptyBody, "", false},
        {Outcome::Cancel, "", false},
        {Outcome::Never, "", false},
    };
    Launch(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        w.social->loggedIn = true;
        w.social->apiOutcome = c.outcome;
        w.social->graph = {{"/me", c.raw}};
        // Starts empty so that a callback that never ran can be told from one that reported false.
        std::optional<bool> ok;
        std::string name;
        w.facebook->StartCoroutine(w.facebook->GetMe([&](bool s, const FacebookAssistant::MeObject& me) {
            ok = s;
            name = me.name;
        }));
        // The callback holds references to ok and name, so the request has to end within this
        // pass. 3660 frames are enough even for the row where the service stays silent.
        w.Frames(61 * 60);
        ASSERT_TRUE(ok.has_value());
        EXPECT_EQ(*ok, c.ok);
        EXPECT_EQ(name, c.ok ? "Ada" : "");
        // The busy mark has to be cleared after a failure too, including the request that got no
        // answer.
        EXPECT_FALSE(w.facebook->IsDoingAPI());
    }
    // Three results are kept apart: granted gives true, any listed refusal such as declined gives
    // false, and a permission missing from the list gives nullopt.
    FacebookAssistant::PermissionsObject permissions;
    permissions.data = {{"public_profile", "granted"}, {"email", "declined"}};
    EXPECT_EQ(FacebookAssistantExtensions::IsPermissionGranted(permissions, "public_profile"), true);
    EXPECT_EQ(FacebookAssistantExtensions::IsPermissionGranted(permissions, "email"), false);
    EXPECT_EQ(FacebookAssistantExtensions::IsPermissionGranted(permissions, "user_friends"), std::nullopt);
}

TEST_F(SignIn, TheBackendKeepsItsIdOnlyWhileSignedInAndLogsErrorsInOneFormat) {
    Launch(false);
    EXPECT_FALSE(PlayFabAssistant::PlayFabId());
    w.social->loggedIn = true;
    w.Frames(30);
    // The scripted backend's id is the social token with P- in front, which ties the id to the
    // account that signed in.
    EXPECT_EQ(PlayFabAssistant::PlayFabId(), "P-" + w.social->token);
    w.playFab->ForgetAllCredentials();
    EXPECT_FALSE(PlayFabAssistant::PlayFabId());

    // Created only now, so that the captured lines are those of the two LogError calls and none
    // from the sign-in.
    LogCapture log;
    platform::GameBackendError error;
    error.error = platform::GameBackendErrorCode::ServiceUnavailable;
    error.errorMessage = "down";
    error.httpCode = 503;
    error.httpStatus = "Service Unavailable";
    PlayFabAssistant::LogError(error);
    // Turns the missing details into an empty list, then adds one entry with a list and one
    // without, so the second call goes through both forms of a detail.
    error.errorDetails.emplace();
    error.errorDetails->push_back({"key", std::vector<std::string>{"a"}});
    error.errorDetails->push_back({"none", std::nullopt});
    PlayFabAssistant::LogError(error);
    std::vector<std::string> lines;
    for (const auto& l : log.lines)
        lines.push_back(l.text);
    // The first seven lines belong to the error without details, the other ten to the same error
    // with two. A missing list is written out as null instead of being skipped.
    const std::vector<std::string> expected = {"[PlayFabHelper] Error",
                                               "Error (code): ServiceUnavailable",
                                               "ErrorMessage: down",
                                               "HttpCode: 503",
                                               "HttpStatus: Service Unavailable",
                                               "ErrorDetails:",
                                               "ErrorDetails is null",
                                               "[PlayFabHelper] Error",
                                               "Error (code): ServiceUnavailable",
                                               "ErrorMessage: down",
                                               "HttpCode: 503",
                                               "HttpStatus: Service Unavailable",
                                               "ErrorDetails:",
                                               "Detail: [key, list]",
                                               "List item: a",
                                               "Detail: [none, null]",
                                               "list is null"};
    EXPECT_EQ(lines, expected);
    // The social token never reaches a log line.
    for (const auto& l : log.lines)
        EXPECT_EQ(l.text.find(w.social->token), std::string::npos);
}

TEST_F(SignIn, TheSignInPopupClosesWithTheAttemptsOutcomeAndLogsIt) {
    Launch(false);
    auto* popup = w.world->Add<UIFacebookPopup>("FacebookPopup");
    w.Frames(2);
    std::vector<int> results;
    // The action is set before Show and stays in place after the first result, so one popup can
    // report more than once.
    popup->SetAction([&](int code) { results.push_back(code); });
    popup->Show();
    popup->InvokeAction(UIPopup::CLOSE);
    EXPECT_EQ(Last("Facebook")->parameters.at("popup"), "close");
    w.social->loginOutcome = Outcome::Success;
    // The attempt starts from ui2, outside the popup and after it was closed, yet its outcome
    // still reaches the popup's action as a second code.
    ui2->button->Click();
    w.Frames(2);
    EXPECT_EQ(results, (std::vector<int>{UIPopup::CLOSE, UIFacebookPopup::CONNECT_SUCCEEDED}));
    EXPECT_EQ(Last("Facebook")->parameters.at("popup"), "connect.success");
}

} // namespace
