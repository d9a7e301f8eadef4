/*
 * Drives the sign-in page by pressing its drawn buttons over the scripted social service. A press
 * starts a request, a few world frames let the reply arrive, and the next GUI frame shows the
 * result. Logging out must empty the cached text.
 */
#include "game/online/CloudWorld.h"
#include "game/support/GuiPress.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"

#include <gtest/gtest.h>

namespace {

TEST(FacebookAssistantPageTest, SignsInAndCachesWhatItFetched) {
    CloudWorld w;
    w.BuildCloud();
    w.Frames(4);
    FacebookAssistant* page = w.facebook;
    engine::GuiContext gui{800, 1000};
    auto token = engine::Gui::AddDrawer([page] { page->Draw(engine::Rect(0, 0, 800, 1000)); });
    // Draws a fresh frame before searching, so the result reflects the page's present state; a
    // button that is not drawn comes back as null.
    auto button = [&](const char* text) {
        gui.Frame(1.0f / 60);
        return gui.Find(text, engine::GuiItem::Kind::Button);
    };
    ASSERT_TRUE(FacebookAssistant::IsInitialized());
    EXPECT_FALSE(button("Initialise")->enabled);
    EXPECT_EQ(button("Get me"), nullptr); // signed out: no graph buttons
    PressGuiControl(gui, "Login with\npublic_profile");
    w.Frames(3);
    ASSERT_TRUE(FacebookAssistant::IsLoggedIn());
    PressGuiControl(gui, "Get me");
    w.Frames(3);
    EXPECT_EQ(page->DebugScrollText(), "Getting me... Succeeded");
    PressGuiControl(gui, "Show me");
    EXPECT_NE(page->DebugScrollText().find("\"name\": \"Ada\""), std::string::npos);
    for (const auto& item : gui.Items())
        EXPECT_EQ(item.text.find(w.social->token), std::string::npos) << item.text; // never the token
    PressGuiControl(gui, "Logout");
    EXPECT_TRUE(page->DebugScrollText().empty());
    engine::Gui::RemoveDrawer(token);
}

} // namespace
