/*
 * Runs the Apple sign-in component against a scripted plug-in whose answers, delays and silences
 * the test chooses. The component starts each operation as a coroutine, listens to the plug-in's
 * events while it waits, then tells both the caller's callback and a static event. Logins may
 * overlap, but a second credential query ends while one is running. The last two tests use the
 * desktop plug-in and an assistant that answers at once.
 */
#include "online/SIWA.h"
#include "online/SIWAAssistant.h"

#include "platform/applesignin/ScriptedSignInWithApple.h"

#include "game/LogCapture.h"
#include "game/support/GuiPress.h"
#include "game/support/World.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"

#include <gtest/gtest.h>

using Common::SIWA;
using platform::ScriptedSignInWithApple;

namespace {

// Holds copies, so a test can look at an answer after the callback's arguments are gone.
struct Answer {
    bool success;
    std::string userId;
};

class SIWATest : public ::testing::Test {
protected:
    SIWATest() {
        // The factory must be in place before SIWA is added, because the component gets its
        // plug-in through it; the captured plugin pointer is how the tests reach that object.
        platform::SignInWithApple::Install([this](engine::GameObject& owner) {
            plugin = owner.AddComponent<ScriptedSignInWithApple>();
            return plugin;
        });
        siwa = world.Add<SIWA>("SIWA");
        world.Frames(1);
        plugin->loginAnswer.userInfo.userId = "001427.abc.0931";
        plugin->loginAnswer.userInfo.idToken = "header.payload.signature";
    }
    // The factory captures this fixture, so it is taken out before the fixture dies.
    ~SIWATest() override { platform::SignInWithApple::Install(nullptr); }

    // The plug-in steps before the world in each round, so with delayFrames at 1 a single round
    // both raises the answer and lets the waiting coroutine handle it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            plugin->Step();
            world.Frames(1);
        }
    }
    // Keeps a reference to the list, which therefore has to outlive the operation.
    SIWA::Callback Record(std::vector<Answer>& into) {
        return [&into](bool success, const SIWA::CallbackArgs& args) {
            into.push_back({success, args.userInfo.userId});
        };
    }

    World world;
    ScriptedSignInWithApple* plugin = nullptr;
    SIWA* siwa = nullptr;
};

TEST_F(SIWATest, ASecondQueryWhileOneRunsEndsAtOnceButASecondLoginStartsAnother) {
    // A query that gets no answer stays open, which leaves time to start the second one.
    plugin->credentialStateOutcome = ScriptedSignInWithApple::Outcome::Never;
    std::vector<Answer> first, second;
    siwa->StartCoroutine(siwa->GetCredentialState("u1", Record(first)));
    siwa->StartCoroutine(siwa->GetCredentialState("u2", Record(second)));
    Frames(3);
    EXPECT_EQ(plugin->calls, std::vector<std::string>{"credentialState u1"});
    EXPECT_TRUE(SIWA::IsDoingGetCredentialState());
    EXPECT_TRUE(first.empty());
    // The refused query does not call its callback, not even with a failure.
    EXPECT_TRUE(second.empty());

    plugin->calls.clear();
    std::vector<Answer> logins;
    siwa->StartCoroutine(siwa->Login(Record(logins)));
    siwa->StartCoroutine(siwa->Login(Record(logins)));
    // Both requests reach the plug-in inside StartCoroutine, before a frame has run, and the still
    // open query does not hold them back.
    EXPECT_EQ(plugin->calls, (std::vector<std::string>{"login", "login"}));
    EXPECT_TRUE(SIWA::IsDoingLogin());
    Frames(2);
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_TRUE(logins[0].success);
    EXPECT_EQ(logins[0].userId, "001427.abc.0931");
    EXPECT_FALSE(SIWA::IsDoingLogin());
}

TEST_F(SIWATest, ALoginsListenersAreGoneOnceItHasAnswered) {
    std::vector<Answer> logins, queries;
    int loginEvents = 0, queryEvents = 0;
    SIWA::OnLoginEvent.Subscribe(siwa, [&](bool, const SIWA::CallbackArgs&) { ++loginEvents; });
    SIWA::OnGetCredentialStateEvent.Subscribe(siwa, [&](bool, const SIWA::CallbackArgs&) { ++queryEvents; });
    siwa->StartCoroutine(siwa->Login(Record(logins)));
    Frames(2);
    ASSERT_EQ(logins.size(), 1u);
    // A listener left behind here would take the later error for a second login answer.
    EXPECT_EQ(plugin->onLogin.Count(), 0u);
    EXPECT_EQ(plugin->onError.Count(), 0u);

    // A query the plug-in doesn't answer, then an error: only the query hears it.
    plugin->credentialStateOutcome = ScriptedSignInWithApple::Outcome::Never;
    siwa->StartCoroutine(siwa->GetCredentialState("001427.abc.0931", Record(queries)));
    SIWA::CallbackArgs error;
    error.error = "The operation couldn't be completed";
    plugin->RaiseError(error);
    Frames(2);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_FALSE(queries[0].success);
    EXPECT_EQ(logins.size(), 1u);
    EXPECT_EQ(loginEvents, 1);
    EXPECT_EQ(queryEvents, 1);
    EXPECT_FALSE(SIWA::IsDoingOperation());
}

TEST_F(SIWATest, ThePageAsksTheStateOnlyAfterALoginGaveAUserId) {
    LogCapture log;
    engine::GuiContext gui{800, 1000};
    siwa->Init();
    auto token = engine::Gui::AddDrawer([this] { siwa->Draw(engine::Rect(0, 0, 800, 1000)); });
    auto enabled = [&](const char* text) {
        gui.Frame(1.0f / 60);
        const engine::GuiItem* item = gui.Find(text, engine::GuiItem::Kind::Button);
        EXPECT_NE(item, nullptr) << text;
        return item && item->enabled;
    };
    EXPECT_TRUE(enabled("Log in"));
    EXPECT_FALSE(enabled("Get credential state"));

    // A login without a user id leaves it off; while a login runs, both are off.
    const std::string userId = plugin->loginAnswer.userInfo.userId;
    // Success alone is not enough: the page needs an id to ask about, and this answer succeeds
    // with an empty one.
    plugin->loginAnswer.userInfo.userId.clear();
    // Three frames of delay keep the login running long enough to see both buttons off.
    plugin->delayFrames = 3;
    PressGuiControl(gui, "Log in");
    EXPECT_FALSE(enabled("Log in"));
    EXPECT_FALSE(enabled("Get credential state"));
    Frames(3);
    EXPECT_TRUE(enabled("Log in"));
    EXPECT_FALSE(enabled("Get credential state"));

    plugin->loginAnswer.userInfo.userId = userId;
    plugin->delayFrames = 1;
    PressGuiControl(gui, "Log in");
    Frames(1);
    EXPECT_TRUE(enabled("Get credential state"));
    PressGuiControl(gui, "Get credential state");
    Frames(1);
    EXPECT_EQ(plugin->calls.back(), "credentialState " + userId);
    EXPECT_TRUE(log.Contains("Login: success=True args=credentialState: Revoked userInfo.userId: " + userId));
    EXPECT_TRUE(log.Contains("GetCredentialState: success=True"));
    // The identity token is never written, on the page or in the log.
    for (const auto& item : gui.Items())
        EXPECT_EQ(item.text.find("header.payload"), std::string::npos) << item.text;
    for (const auto& line : log.lines)
        EXPECT_EQ(line.text.find("header.payload"), std::string::npos) << line.text;
    // The text form says only that a token is present, so the record can be logged without the
    // token itself.
    EXPECT_NE(SIWA::CallbackArgsToString(plugin->loginAnswer).find("userInfo.idToken: (present)"),
              std::string::npos);
    engine::Gui::RemoveDrawer(token);
}

TEST(SIWALocal, TheDesktopPlugInAnswersWithTheCannedRecordAFrameLater) {
    // With no factory installed the desktop plug-in is used.
    platform::SignInWithApple::Install(nullptr);
    World world;
    auto* siwa = world.Add<SIWA>("SIWA");
    world.Frames(1);
    std::vector<std::string> answers;
    siwa->StartCoroutine(siwa->Login([&](bool success, const SIWA::CallbackArgs& args) {
        answers.push_back((success ? "ok " : "failed ") +
                          std::string(args.userInfo.idToken.empty() ? "" : "token"));
        // The query starts inside the login's callback, so its answer comes one frame after the
        // login's.
        siwa->StartCoroutine(
            siwa->GetCredentialState(args.userInfo.userId, [&](bool ok, const SIWA::CallbackArgs& state) {
                answers.push_back((ok ? "ok " : "failed ") +
                                  std::string(platform::ToString(state.credentialState)));
            }));
    }));
    EXPECT_TRUE(answers.empty());
    world.Frames(1);
    ASSERT_EQ(answers, std::vector<std::string>{"ok token"});
    world.Frames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"ok token", "ok Authorized"}));
}

TEST(SIWAAssistantTest, ALoginReportsFalseWithoutWaitingAFrame) {
    struct Host : engine::Component {};
    World world;
    auto* host = world.Add<Host>("FacebookConnect");
    // Starts empty, so a callback that never ran can't pass for an answer of false.
    std::optional<bool> told;
    host->StartCoroutine(SIWAAssistant::Login([&](bool ok) { told = ok; }));
    EXPECT_EQ(told, false); // in the call that started it, no frame needed
    EXPECT_FALSE(SIWAAssistant::IsLoggedIn());
}

} // namespace
