/*
 * Builds the game's popups in a UI test scene, opens them through PopupAssistant's static calls
 * and reads the widgets back. The fixture puts a scripted support desk behind the service first
 * and keeps a raw pointer to it, so a test can see which help page was asked for. Tests show a
 * popup, step frames until it has settled, then compare texts, sizes or recorded calls. The open
 * popup is tracked in the static UIPopup::activePopup, which outlives a single test.
 */
#include "scenes/Popups.h"

#include "economy/AskForReview.h"
#include "foundation/text/StringTable.h"
#include "online/HSX.h"
#include "telemetry/Analytics.h"
#include "ui/PopupAssistant.h"
#include "ui/UIAskForReviewPopup.h"
#include "ui/UIBasicPopup.h"
#include "ui/UIConsentPopup.h"
#include "ui/UIPopups.h"
#include "ui/UITouchBox.h"

#include "platform/supportdesk/ScriptedSupportDesk.h"

#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"

#include <optional>

namespace {

using PA = PopupAssistant;

class PopupsSceneTest : public uitest::UIScene {
protected:
    UIPopups* popups = nullptr;
    HSX* desk = nullptr;
    // Borrowed: Install takes the ownership, so this is valid only until TearDown installs
    // nullptr.
    platform::ScriptedSupportDesk* sdk = nullptr;

    void SetUp() override {
        uitest::UIScene::SetUp();
        engine::GameObject::Create("StringTable")->AddComponent<StringTable>()->Init("english");
        auto scripted = std::make_unique<platform::ScriptedSupportDesk>();
        sdk = scripted.get();
        platform::SupportDeskService::Install(std::move(scripted));
        desk = engine::GameObject::Create("HSX")->AddComponent<HSX>();
        engine::GameObject::Create("AskForReview")->AddComponent<AskForReview>();
        popups = BuildPopups(root);
        Step(3);
    }
    void TearDown() override {
        // Reset before the scene goes, so the next test doesn't start with a popup of this one
        // still marked as active.
        UIPopup::activePopup.Reset();
        uitest::UIScene::TearDown();
        platform::SupportDeskService::Install(nullptr);
    }
    void Settle() { Step(20); }
    static bool On(engine::GameObject* o) { return o->ActiveSelf(); }
};

TEST_F(PopupsSceneTest, EveryPopupStartsHiddenAndLabelsComeFromTheTable) {
    UIBasicPopup* basic = popups->basicPopup.Get();
    ASSERT_TRUE(basic);
    EXPECT_TRUE(basic->CanShow());
    PA::ShowBasicPopup("Saved.", 1, false, std::nullopt, std::nullopt, {});
    Settle();
    EXPECT_EQ(basic->messageText->text, "Saved.");
    EXPECT_EQ(basic->okText->text, StringTable::Get("ok").value());
    EXPECT_FALSE(On(basic->cancelButton.Get()));
    EXPECT_FALSE(On(basic->xButton.Get()));
}

TEST_F(PopupsSceneTest, TheBasicPanelFollowsItsHeightFactorAndReturnsToItsLaidOutSize) {
    UIBasicPopup* basic = popups->basicPopup.Get();
    // Read before the first show, because the 1.5 factor applies to this height. If the factor
    // stuck or compounded, the second show would not come back to it.
    float authored = basic->panelImage->Height();
    int authoredFont = basic->messageText->fontSize;
    // The extra leading bool picks the yes/no labels. The 2 brings the cancel button and the next
    // true the x button; the call without that bool gets "ok" and "cancel".
    PA::ShowBasicPopup("A long story.", true, 2, true, 1.5f, 30, {});
    Settle();
    EXPECT_FLOAT_EQ(basic->panelImage->Height(), 1.5f * authored);
    EXPECT_EQ(basic->messageText->fontSize, 30);
    EXPECT_EQ(basic->okText->text, StringTable::Get("yes").value());
    EXPECT_EQ(basic->cancelText->text, StringTable::Get("no").value());
    EXPECT_TRUE(On(basic->cancelButton.Get()));
    EXPECT_TRUE(On(basic->xButton.Get()));
    basic->OnButtonClick(UIPopup::CLOSE);
    Settle();
    PA::ShowBasicPopup("Short.", 2, false, std::nullopt, std::nullopt, {});
    Settle();
    EXPECT_FLOAT_EQ(basic->panelImage->Height(), authored);
    EXPECT_EQ(basic->messageText->fontSize, authoredFont);
    EXPECT_EQ(basic->cancelText->text, StringTable::Get("cancel").value());
}

TEST_F(PopupsSceneTest, TheConsentPrivacyLineOpensItsHelpPageAndLeavesThePopupOpen) {
    UIConsentPopup* consent = UIConsentPopup::popup.Get();
    ASSERT_TRUE(consent);
    PA::ShowConsentPopup({});
    Settle();
    consent->privacyPolicyTouchBox->onTouchEnded.Raise();
    ASSERT_FALSE(sdk->displays.empty());
    EXPECT_EQ(sdk->displays.back().id, UIConsentPopup::PrivacyFaq);
    EXPECT_EQ(UIPopup::activePopup.Get(), consent);
}

TEST_F(PopupsSceneTest, TheReviewPopupLogsItsAnswerUnderTheRewardCurrency) {
    // Emptied first, so that back() can only be an event this test caused.
    Analytics::ClearLoggedEvents();
    PA::ShowAskForReviewPopup({});
    Settle();
    popups->askForReviewPopup->OnButtonClick(UIPopup::CLOSE);
    ASSERT_FALSE(Analytics::LoggedEvents().empty());
    const auto& event = Analytics::LoggedEvents().back();
    EXPECT_EQ(event.name, "dev.AskForReviewPopup"); // not a store install
    // The answer is the value and the currency is the key, so a lookup by a fixed "answer" key
    // would find nothing.
    EXPECT_EQ(event.parameters.at("coins"), "CLOSE");
    EXPECT_NE(popups->askForReviewPopup->messageText->text.find("200"), std::string::npos);
}

} // namespace
