/*
 * Drives the debug page as a tester would, pressing its buttons by label in a CloudWorld. The
 * custom id gates the sign-in button, and the sign-in gates reading user data. After a press the
 * world needs frames for the reply, then the GUI needs a frame to show it.
 */
#include "game/online/CloudWorld.h"
#include "game/support/GuiPress.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayFabPageTest, CustomIdSignInByHandNeverShowsTheTicket) {
    CloudWorld w;
    w.BuildCloud();
    w.Frames(2);
    PlayFabAssistant* page = w.playFab;
    engine::GuiContext gui{800, 1000};
    page->Init();
    auto token = engine::Gui::AddDrawer([page] { page->Draw(engine::Rect(0, 0, 800, 1000)); });
    auto enabled = [&](const char* text) {
        gui.Frame(1.0f / 60);
        const engine::GuiItem* item = gui.Find(text, engine::GuiItem::Kind::Button);
        EXPECT_NE(item, nullptr) << text;
        return item && item->enabled;
    };
    page->debugCustomId.clear();
    EXPECT_FALSE(enabled("Login with custom id"));
    page->debugCustomId = "tester-7";
    EXPECT_TRUE(enabled("Login with custom id"));
    EXPECT_FALSE(enabled("Get user data")); // not signed in yet
    PressGuiControl(gui, "Login with custom id");
    w.Frames(4);
    gui.Frame(1.0f / 60);
    ASSERT_TRUE(PlayFabAssistant::IsClientLoggedIn());
    EXPECT_NE(page->Debug_Log()->ShownText().find("Did login with custom id tester-7"), std::string::npos);
    EXPECT_TRUE(gui.Find("Session ticket: true"));
    std::string ticket = PlayFabAssistant::SessionTicket().value_or("");
    // An empty ticket would be found at position 0 of every text, so the search below needs a real
    // one.
    ASSERT_FALSE(ticket.empty());
    for (const auto& item : gui.Items())
        EXPECT_EQ(item.text.find(ticket), std::string::npos) << item.text;
    PressGuiControl(gui, "Set user data");
    w.Frames(4);
    EXPECT_NE(page->Debug_Log()->ShownText().find("Did set user data"), std::string::npos);
    // The drawer keeps a bare pointer to the page, so it goes before w does.
    engine::Gui::RemoveDrawer(token);
}

} // namespace
