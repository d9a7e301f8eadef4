/*
 * Draws the managers' debug pages in a headless GUI and presses their buttons by label, then
 * checks the manager and the store. Show has to come before Tap, since it registers the page and
 * draws the first frame of controls.
 */
#include "ConfigFixture.h"
#include "game/support/GuiPress.h"

#include "foundation/config/AWSConfig.h"
#include "foundation/config/SegmentTesting.h"
#include "foundation/text/StringTable.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"

namespace {

class DebugPagesTest : public ConfigFixture {
protected:
    void Show(IControlPanelDrawer* page) {
        page->Init();
        token = engine::Gui::AddDrawer([page] { page->Draw(engine::Rect(0, 0, 800, 1000)); });
        gui.Frame(1.0f / 60);
    }
    void TearDown() override {
        // The drawer holds a bare pointer to a page in the world, so it goes before the base class
        // destroys that world.
        engine::Gui::RemoveDrawer(token);
        ConfigFixture::TearDown();
    }
    void Tap(std::string_view text) { PressGuiControl(gui, text); }

    engine::GuiContext gui{800, 1000};
    engine::GuiDrawerToken token{};
};

} // namespace

TEST_F(DebugPagesTest, SegmentButtonsMoveTheInstallation) {
    SetLocalNow(2026, 3, 10, 12, 8, 0); // group A
    auto* segments = world->Add<SegmentTesting>("SegmentTesting");
    world->Frames(1);
    Show(segments);
    // The button of the current group is disabled; minute 8 is even, so that is A.
    EXPECT_FALSE(gui.Find("Set A", engine::GuiItem::Kind::Button)->enabled);
    EXPECT_TRUE(gui.Find("A   1/2   1/3   1/4   1/5   1/10"));
    Tap("Set B");
    EXPECT_TRUE(segments->isB());
    world->Frames(1);
    // Moving to B sets the minute to 1 and leaves the second alone. The frame before this lets the
    // save reach the store.
    EXPECT_EQ(store->GetString("GameSave.SegmentTesting"), R"({"second":0,"minute":1})");
    Tap("Delete key");
    EXPECT_FALSE(store->HasKey("GameSave.SegmentTesting"));
}

TEST_F(DebugPagesTest, StringTablePageLoadsAndListsByID) {
    WriteAsset("Resources/StringTable/english.json", R"({"ids": ["zeta", "alpha"], "strings": ["Z", "A"]})");
    auto* table = world->Add<StringTable>("StringTable");
    Show(table);
    Tap("Init");
    EXPECT_TRUE(table->initialised());
    // Sorted by ID, not in file order, with each ID followed by its quoted string.
    EXPECT_EQ(table->PageLines(), (std::vector<std::string>{"alpha", "\"A\"", "zeta", "\"Z\""}));
    gui.Frame(1.0f / 60);
    EXPECT_TRUE(gui.Find("\"Z\""));
}

TEST_F(DebugPagesTest, AWSConfigPageDropsTheCachedCopy) {
    store->SetString(AWSConfig::CacheKey, R"({"disable_askforreview":true})");
    auto* config = world->Add<AWSConfig>("AWSConfig");
    Show(config);
    EXPECT_TRUE(gui.Find("{\n  \"disable_askforreview\": true\n}"));
    Tap("Delete cached config");
    EXPECT_FALSE(store->HasKey(AWSConfig::CacheKey));
}
