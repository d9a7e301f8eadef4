/*
 * Tests the stock control panel pages by drawing them into an 800 by 1000 GUI context, finding
 * their controls by text and pressing them. A test adds a page to the fixture's world, usually
 * shows it with Show, and checks the outcome in the page's fields, the log, the file system or
 * what AppFacts and Application recorded. The data path and the app facts are process-wide, so
 * SetUp saves the one and resets the other, and TearDown puts both back before the next test runs.
 */
#include "game/config/ConfigFixture.h"
#include "game/support/GuiPress.h"

#include "devtools/DeviceControlPanel.h"
#include "devtools/HandheldControlPanel.h"
#include "devtools/PersistentDataControlPanel.h"
#include "devtools/SystemInfoControlPanel.h"
#include "devtools/WebViewControlPanel.h"

#include "engine/app/AppFacts.h"
#include "engine/app/Application.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"
#include "engine/io/Folders.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

class StockPagesTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        previousData = engine::Folders::PersistentDataPath();
        engine::AppFacts::Reset();
    }
    void TearDown() override {
        // The drawer's lambda holds a raw pointer to the page, so it is removed before the base
        // fixture is torn down. A test that never called Show still has the empty token and skips
        // this.
        if (token) engine::Gui::RemoveDrawer(token);
        engine::Folders::SetPersistentDataPath(previousData);
        engine::AppFacts::Reset();
        ConfigFixture::TearDown();
    }
    // Pass false for init when the test has already called Init itself. Only the latest token is
    // kept, so a test that shows a second page has to remove the first drawer beforehand. The
    // closing frame lets the page's controls be found at once.
    void Show(IControlPanelDrawer* page, bool init = true) {
        if (init) page->Init();
        token = engine::Gui::AddDrawer([page] { page->Draw(engine::Rect(0, 0, 800, 1000)); });
        gui.Frame(1.0f / 60);
    }
    // Draws a frame first, so the item reflects fields changed since the last one. The pointer is
    // null when no button carries the text.
    const engine::GuiItem* ButtonItem(std::string_view text) {
        gui.Frame(1.0f / 60);
        return gui.Find(text, engine::GuiItem::Kind::Button);
    }
    // An ofstream doesn't create folders, so the parents are made first. The temporary stream
    // closes at the end of its statement, which leaves the file complete on return.
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    engine::GuiContext gui{800, 1000};
    engine::GuiDrawerToken token{};
    fs::path previousData;
};

// Looks an entry up by its displayed name, which for folders includes the brackets, as in
// "[saves]". The result points into the list passed in, so use it within the same expression, as
// the tests do.
template <class Items> const auto* Named(const Items& items, const std::string& name) {
    for (const auto& item : items)
        if (item.displayName == name) return &item;
    // The cast is needed because the deduced pointer type can't be worked out from a bare nullptr.
    return static_cast<const typename Items::value_type*>(nullptr);
}

TEST_F(StockPagesTest, DataBrowserStaysInsideTheDataFolderAndDeletesLinksNotTargets) {
    TempFolder temp;
    fs::path data = temp.path / "data", outside = temp.path / "outside";
    Write(data / "notes.txt", "n");
    Write(data / "SHOT.PNG", "not really a picture");
    Write(data / "saves" / "a.json", "{}");
    Write(data / "saves" / "deep" / "b.json", "{}");
    Write(outside / "precious.txt", "keep me");
    fs::create_directory_symlink(outside, data / "elsewhere");
    fs::create_directory_symlink(outside, data / "saves" / "escape");
    fs::create_symlink(outside / "precious.txt", data / "link.txt");
    engine::Folders::SetPersistentDataPath(data);

    auto* page = world->Add<PersistentDataControlPanel>("PersistentDataControlPanel");
    page->Init();
    page->Refresh();
    EXPECT_TRUE(page->AtRoot());
    ASSERT_NE(Named(page->files(), "notes.txt"), nullptr);
    EXPECT_FALSE(Named(page->files(), "notes.txt")->image);
    EXPECT_TRUE(Named(page->files(), "SHOT.PNG")->image); // the extension test ignores case
    ASSERT_NE(Named(page->folders(), "[elsewhere]"), nullptr);

    // A link to a folder outside is listed but never opened.
    EXPECT_FALSE(page->Enter(*Named(page->folders(), "[elsewhere]")));
    EXPECT_TRUE(page->AtRoot());
    EXPECT_TRUE(log.Contains("outside the data folder"));

    // Down one level there is a way back up; the root has none.
    Show(page, false);
    EXPECT_EQ(gui.Find("[PARENT]", engine::GuiItem::Kind::Button), nullptr);
    PressGuiControl(gui, "[saves]");
    // Compared in canonical form, since the temporary folder may itself be reached through a link.
    EXPECT_EQ(page->path(), fs::canonical(data / "saves"));
    EXPECT_NE(ButtonItem("[PARENT]"), nullptr);
    EXPECT_FALSE(ButtonItem("View")->enabled); // a.json is no picture

    // Deleting a folder removes what it holds, but only the link inside it, not what the link reaches.
    PressGuiControl(gui, "[PARENT]");
    EXPECT_TRUE(page->AtRoot());
    // Delete returns an error code, which converts to true on failure, so EXPECT_FALSE means that
    // the deletion worked.
    EXPECT_FALSE(page->Delete(*Named(page->folders(), "[saves]")));
    EXPECT_FALSE(fs::exists(data / "saves"));
    EXPECT_FALSE(page->Delete(*Named(page->files(), "link.txt")));
    EXPECT_FALSE(page->Delete(*Named(page->folders(), "[elsewhere]")));
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));
    // symlink_status looks at the link itself, where a plain exists would follow it to the folder
    // outside.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "elsewhere")));

    // An item that isn't an entry of the folder shown is refused with an error code.
    PersistentDataControlPanel::FileItem stray;
    stray.path = outside / "precious.txt";
    EXPECT_EQ(page->Delete(stray), std::make_error_code(std::errc::operation_not_permitted));
    EXPECT_TRUE(fs::exists(outside / "precious.txt"));
    // A missing entry is an error code too, not a throw.
    PersistentDataControlPanel::FileItem gone;
    gone.path = data / "gone.txt";
    EXPECT_TRUE(page->Delete(gone));
}

TEST_F(StockPagesTest, DevicePageParsesSizesAndAsksTheWindowOwner) {
    struct Case {
        const char* text;
        int value;
    };
    // The text counts only as a whole: "12x" gives 0 rather than 12, as do empty and non-numeric
    // texts, while a minus sign is accepted.
    for (Case c : {Case{"720", 720}, Case{"abc", 0}, Case{"", 0}, Case{"12x", 0}, Case{"-3", -3}})
        EXPECT_EQ(DeviceControlPanel::ParseInt(c.text), c.value) << c.text;
    std::vector<engine::Vector2> asked;
    engine::AppFacts::InstallResolutionHandler([&](engine::Vector2 size, bool) {
        asked.push_back(size);
        return true;
    });
    auto* page = world->Add<DeviceControlPanel>("DeviceControlPanel");
    Show(page);
    page->width = 720;
    page->height = 1280;
    // The label is built from the two fields, so the text to look for changes with them; a height
    // of 0 turns it into "720x0" and disables the button.
    PressGuiControl(gui, "Set resolution to\n720x1280");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].x, 720);
    page->height = 0;
    EXPECT_FALSE(ButtonItem("Set resolution to\n720x0")->enabled);
    engine::AppFacts::InstallResolutionHandler({});
    EXPECT_FALSE(engine::AppFacts::SetResolution(720, 1280, true)); // headless: nobody to ask
}

TEST_F(StockPagesTest, HandheldWebViewAndSystemPagesUseTheAppFacts) {
    auto* handheld = world->Add<HandheldControlPanel>("HandheldControlPanel");
    Show(handheld);
    PressGuiControl(gui, "Start activity indicator");
    EXPECT_TRUE(engine::AppFacts::ActivityIndicatorOn());
    EXPECT_FALSE(ButtonItem("Start activity indicator")->enabled);
    PressGuiControl(gui, "Vibrate");
    EXPECT_EQ(engine::AppFacts::Vibrations(), 1);
    PressGuiControl(gui, "Play movie \"demoVid.mp4\"\nCancelOnInput Fill");
    EXPECT_EQ(handheld->movieResult, "Failed");
    // The next Show overwrites the token, and TearDown would then remove only the second drawer.
    engine::Gui::RemoveDrawer(token);

    auto* web = world->Add<WebViewControlPanel>("WebViewControlPanel");
    web->url = "  javascript:alert(1) ";
    Show(web);
    // The label keeps the spaces typed into the field, while the address recorded by Application
    // has lost them.
    PressGuiControl(gui, "Safe browsing create & open url\n  javascript:alert(1) ");
    ASSERT_FALSE(engine::Application::OpenedURLs().empty());
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "javascript:alert(1)"); // recorded, refused
    EXPECT_TRUE(log.Contains("only http and https addresses are opened"));

    // Five entries go on a row, so six give one full row and a second with "f" alone.
    EXPECT_EQ(SystemInfoControlPanel::FormatList("[F]", {"a", "b", "c", "d", "e", "f"}),
              "[F]\na\tb\tc\td\te\nf\n");
    EXPECT_EQ(SystemInfoControlPanel::FormatList("[F]", {}), "[F]\n");
}

} // namespace
