// The tracking permission's wrapper: every answer is NotDetermined, and its debug page shows the
// advertising identifier, asks again when shown and on its button.
#include "telemetry/ATT.h"

#include "game/config/ConfigFixture.h"
#include "game/support/GuiPress.h"

#include "platform/os/ScriptedOsServices.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"

namespace {

class ATTTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        auto owned = std::make_unique<platform::ScriptedOsServices>();
        os = owned.get();
        os->advertisingId = "ID-1";
        platform::OsServices::Install(std::move(owned));
        att = world->Add<Common::ATT>("ATT");
        world->Frames(1);
    }
    // The drawer calls into the component, so it is removed before the world is reset. The service
    // goes after the world, so it is still there while the components are destroyed. A test that
    // added no drawer passes the default token.
    void TearDown() override {
        engine::Gui::RemoveDrawer(token);
        world.reset();
        platform::OsServices::Install(nullptr);
        ConfigFixture::TearDown();
    }

    platform::ScriptedOsServices* os = nullptr;
    Common::ATT* att = nullptr;
    engine::GuiContext gui{800, 1000};
    engine::GuiDrawerToken token{};
};

} // namespace

TEST_F(ATTTest, AnswersNotDeterminedAFrameLater) {
    using Status = Common::ATT::AuthorizationStatus;
    EXPECT_EQ(Common::ATT::Instance(), att);
    EXPECT_EQ(att->GetAuthorizationStatus(), Status::NotDetermined);
    std::vector<Status> answers;
    att->StartCoroutine(att->RequestTrackingAuthorization([&](Status s) { answers.push_back(s); }));
    EXPECT_TRUE(answers.empty()) << "the answer waits a frame";
    world->Frames(1);
    EXPECT_EQ(answers, std::vector<Status>{Status::NotDetermined});
    // Two frames carry the request past the point where it would have answered.
    att->StartCoroutine(att->RequestTrackingAuthorization(nullptr)); // no callback: nothing to call
    world->Frames(2);
}

TEST_F(ATTTest, ThePageShowsTheIdentifierAndAsksAgain) {
    att->Init();
    EXPECT_EQ(att->idfa, "ID-1");
    token = engine::Gui::AddDrawer([this] { att->Draw(engine::Rect(0, 0, 800, 1000)); });
    gui.Frame(1.0f / 60);
    EXPECT_TRUE(gui.Find("Authorization status: NotDetermined"));
    EXPECT_TRUE(gui.Find("IDFA: ID-1"));

    // A new identifier and a planted Denied make both effects visible: showing the page must read
    // the identifier again and overwrite the status. Without them, stale values would pass.
    os->advertisingId = "ID-2";
    att->authorizationStatus = Common::ATT::AuthorizationStatus::Denied;
    att->OnShow();
    EXPECT_EQ(att->authorizationStatus, Common::ATT::AuthorizationStatus::NotDetermined);
    EXPECT_EQ(att->idfa, "ID-2");

    os->advertisingId = "ID-3";
    att->authorizationStatus = Common::ATT::AuthorizationStatus::Denied;
    PressGuiControl(gui, "Request tracking authorization");
    // The button's request is given a frame to answer, whereas the result of OnShow is checked at
    // once.
    world->Frames(1);
    EXPECT_EQ(att->authorizationStatus, Common::ATT::AuthorizationStatus::NotDetermined);
    EXPECT_EQ(att->idfa, "ID-3");
}
