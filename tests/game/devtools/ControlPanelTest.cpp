/*
 * Drives the in-game control panel through a test world and an off-screen GUI context, checking
 * when it opens, what it lists, how it lays pages out and what it restores on closing. Small page
 * components record what the panel does to them, so a test can compare the panel's own state with
 * what its pages saw. World frames let components start and the panel react to input; GUI frames
 * run the drawers and produce the items that the tests look up by caption. Time scale, input and
 * the panel's events are shared by the whole process, so each is put back before the next test.
 */
#include "game/config/ConfigFixture.h"
#include "game/support/GuiPress.h"

#include "devtools/ApplicationControlPanel.h"
#include "devtools/CP.h"
#include "devtools/ControlPanel.h"
#include "devtools/ControlPanelCreator.h"
#include "devtools/ControlPanelScrollView.h"
#include "ui/GameComponents.h"

#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"
#include "engine/io/Folders.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIServices.h"

#include <cmath>

namespace {

// A page that notes what the panel told it.
class NotingPage : public engine::Component, public IControlPanelDrawer, public IControlPanelEventHandler {
public:
    // A count, not a flag, so that a test can tell a page set up once from one set up again by a
    // later search.
    void Init() override { ++inits; }
    void Draw(const engine::Rect& rect) override {
        drawnIn = rect;
        // Several pages of this type are listed at once; the object's name in the text tells which
        // one is drawn.
        engine::Gui::Label("page of " + gameObject()->Name());
    }
    // Keeps the order and repeats, so a test can compare the whole sequence and notice a missing
    // or doubled event.
    void OnEvent(ControlPanelEvent e) override { events.push_back(e); }
    int inits = 0;
    engine::Rect drawnIn;
    std::vector<ControlPanelEvent> events;
};

// Handles no panel events, unlike NotingPage, and gives lookups by type a second type to tell
// apart.
class PlainPage : public engine::Component, public IControlPanelDrawer {
public:
    void Init() override {}
    void Draw(const engine::Rect&) override {}
};

// A page wider than a small window: a caption and a row of eight cells, each a fifth of the page wide.
class WidePage : public engine::Component, public IControlPanelDrawer {
public:
    void Init() override {}
    void Draw(const engine::Rect& rect) override {
        drawnIn = rect;
        engine::Gui::Label("Pick a puzzle", CP::LO(1, 0));
        engine::Gui::BeginHorizontal();
        // Eight cells of 0.2 take 1.6 page widths before any spacing, so the row overflows
        // whatever the page's size. Numbering starts at 1 because 0 in clicked means that no cell
        // was pressed.
        for (int i = 1; i <= 8; ++i)
            if (engine::Gui::Button("cell " + std::to_string(i), CP::LO(0.2f, 0.05f))) clicked = i;
        engine::Gui::EndHorizontal();
    }
    engine::Rect drawnIn;
    int clicked = 0;
};

class ControlPanelTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        GameComponents::Register();
        engine::Time::TimeScale(1);
        engine::Input::Instance()->Reset();
        engine::UIServices::Install(world->player);
    }
    void TearDown() override {
        // The resets follow the base teardown, so nothing that happens to time scale or input
        // during it reaches the next test.
        ConfigFixture::TearDown();
        engine::Time::TimeScale(1);
        engine::Input::Instance()->Reset();
    }
    // The frames after Create let the panel set itself up and search for pages. Tests therefore
    // add the pages they want listed before calling this; a page added later waits for another
    // search.
    ControlPanel* MakePanel(const ControlPanelSettings* settings = nullptr) {
        ControlPanel* panel = ControlPanel::Create(settings);
        world->Frames(3);
        return panel;
    }
    void Frame() {
        world->Frames(1);
        gui.Frame(1.0f / 60);
    }
    void Press(std::string_view text) { PressGuiControl(gui, text); }
    // The test's own pages (the analytics wrappers of the fixture are pages too).
    static std::size_t TestPages(const ControlPanel* panel) {
        // Counts by type because the list also holds pages of the fixture. The conditional binds
        // more loosely than ||, so a drawer of either type adds 1 and any other adds 0.
        std::size_t n = 0;
        for (const auto& d : panel->Drawers())
            n += dynamic_cast<NotingPage*>(d.cpDrawer) || dynamic_cast<PlainPage*>(d.cpDrawer) ? 1 : 0;
        return n;
    }
    // Picks out the list's entries by the type tag in their captions, which leaves out BACK, HIDE
    // and the fixture's pages. The pointers lead into the context's items, so read them before the
    // next GUI frame.
    std::vector<const engine::GuiItem*> Buttons() {
        std::vector<const engine::GuiItem*> out;
        for (const auto& item : gui.Items())
            if (item.kind == engine::GuiItem::Kind::Button &&
                (item.text.find("<NotingPage>") != std::string::npos ||
                 item.text.find("<PlainPage>") != std::string::npos))
                out.push_back(&item);
        return out;
    }

    // Round sizes make shares easy to check: 0.07 of the height is 70 pixels and 0.005 of the
    // width is 4.
    engine::GuiContext gui{800, 1000};
};

// Each case first tries to open the panel by input alone, then calls Show and Hide itself, so
// every case ends closed and the next one starts from the same state.
TEST_F(ControlPanelTest, OpensPausedAndClosesToTheTimeScaleItFound) {
    struct Case {
        const char* name;
        float timeScale;
        int touches;
        bool f12;
        bool opens;
    };
    const Case cases[] = {
        {"three touches", 1.0f, 3, false, true}, {"three touches, slowed", 0.5f, 3, false, true},
        {"two touches", 1.0f, 2, false, false},  {"four touches", 1.0f, 4, false, false},
        {"developer key", 0.5f, 0, true, true},
    };
    ControlPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsSetUp());
    int shows = 0, hides = 0;
    auto showToken = ControlPanel::onShow.Subscribe([&] { ++shows; });
    auto hideToken = ControlPanel::onHide.Subscribe([&] { ++hides; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shows = hides = 0;
        engine::Time::TimeScale(c.timeScale);
        auto* input = engine::Input::Instance();
        // All fingers go down before a world frame runs, so the panel sees them together;
        // otherwise four touches would pass through three on the way.
        for (int t = 1; t <= c.touches; ++t)
            input->PointerDown(t, {10.0f * t, 10});
        if (c.f12) input->DeveloperKey();
        world->Frames(2);
        for (int t = 1; t <= c.touches; ++t)
            input->PointerUp(t, {10.0f * t, 10});
        world->Frames(1);
        EXPECT_EQ(panel->visible(), c.opens);
        EXPECT_EQ(engine::Gui::HasDrawers(), c.opens); // the GUI pass runs only while the panel shows
        EXPECT_EQ(engine::Time::TimeScale(), c.opens ? 0.0f : c.timeScale);
        panel->Show(); // twice: nothing more happens
        panel->Hide();
        panel->Hide();
        EXPECT_FALSE(panel->visible());
        EXPECT_FALSE(engine::Gui::HasDrawers());
        // In the slowed case this is 0.5, not 1: the scale goes 0.5, 0, 0.5. The repeated Show
        // must not take the paused 0 for the scale to restore, and the second Hide must not change
        // it again.
        EXPECT_EQ(engine::Time::TimeScale(), c.timeScale);
        // One of each in every case. Where the input opened the panel, the explicit Show did
        // nothing; where it did not, that Show is the one counted.
        EXPECT_EQ(shows, 1);
        EXPECT_EQ(hides, 1);
    }
    // The events are static and the handlers capture local counters by reference, so they have to
    // go before this function returns.
    ControlPanel::onShow.Unsubscribe(showToken);
    ControlPanel::onHide.Unsubscribe(hideToken);
}

TEST_F(ControlPanelTest, ASecondPanelStepsAsideAndCreateReturnsTheFirst) {
    ControlPanel* first = MakePanel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ControlPanel::Create(), first);
    // One made another way (a template instantiated twice) removes itself with an error.
    auto* second = world->Add<ControlPanel>("Second");
    // The reference turns false when its object is destroyed, whereas the raw pointer would be
    // left dangling; second is not used after the frames below.
    engine::Ref<ControlPanel> secondRef(second);
    world->Frames(3);
    EXPECT_TRUE(log.Contains("[ControlPanel] A ControlPanel instance already exists"));
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ControlPanel::Instance(), first);
    // A scale other than 1 shows that the second panel's coming and going left the first one's
    // pause and restore intact.
    engine::Time::TimeScale(0.5f);
    first->Show();
    first->Hide();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    engine::GameObject::Destroy(first->gameObject());
    world->Frames(1);
    EXPECT_EQ(ControlPanel::Instance(), nullptr);
    EXPECT_EQ(ControlPanel::onShow.Count(), 0u); // its handlers went with it
}

TEST_F(ControlPanelTest, ListsFivePagesInTwoColumnsAndOpensOne) {
    // Deliberately unsorted. The vector pages keeps this order, so pages[4] is Charlie, while the
    // panel lists Alpha, Bravo, Charlie, Delta, Echo.
    const char* names[] = {"Echo", "Alpha", "Delta", "Bravo", "Charlie"};
    std::vector<NotingPage*> pages;
    for (const char* name : names)
        pages.push_back(world->Add<NotingPage>(name));
    world->Add<PlainPage>("Foxtrot")->gameObject()->SetActive(false); // inactive: not listed
    ControlPanel* panel = MakePanel();
    ASSERT_EQ(TestPages(panel), 5u);
    // A label is the object's name, a line break and the type in angle brackets; presses must give
    // that whole caption.
    EXPECT_EQ(panel->Drawers().front().label, "Alpha\n<NotingPage>"); // sorted by label
    for (NotingPage* page : pages)
        EXPECT_EQ(page->inits, 1);

    panel->Show();
    gui.Frame(1.0f / 60);
    auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 5u);
    const float W = 800;
    // 0.4525 of 800 is 362 pixels, so two buttons and the 4-pixel gap between them take 728 and
    // leave room at the sides.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_NEAR(buttons[i]->rect.width, 0.4525f * W, 0.5f) << i;
    // rows of 2, 2 and 1, the two of a row 0.005 W apart
    EXPECT_FLOAT_EQ(buttons[0]->rect.y, buttons[1]->rect.y);
    EXPECT_LT(buttons[1]->rect.y, buttons[2]->rect.y);
    EXPECT_FLOAT_EQ(buttons[2]->rect.y, buttons[3]->rect.y);
    EXPECT_LT(buttons[3]->rect.y, buttons[4]->rect.y);
    EXPECT_NEAR(buttons[1]->rect.x - buttons[0]->rect.xMax(), 0.005f * W, 0.5f);
    // BACK is drawn only while a page is open, and so far only the list shows.
    EXPECT_EQ(gui.Find("BACK"), nullptr);

    Press("Charlie\n<NotingPage>");
    ASSERT_NE(panel->currentDrawer(), nullptr);
    EXPECT_EQ(panel->currentDrawer()->name, "Charlie");
    // The press changes the current page; this frame draws it, which is when its label appears and
    // drawnIn is filled.
    gui.Frame(1.0f / 60);
    EXPECT_TRUE(gui.Find("page of Charlie"));
    EXPECT_TRUE(gui.Find("BACK", engine::GuiItem::Kind::Button));
    // the page rectangle: under the navigation bar, the rest of the screen
    EXPECT_FLOAT_EQ(pages[4]->drawnIn.y, (0.07f + 0.01f) * 1000);
    EXPECT_FLOAT_EQ(pages[4]->drawnIn.height, (1 - 0.07f - 0.01f) * 1000);
    // every page heard Show and ChangePage, open or not
    using E = ControlPanelEvent;
    // Comparing whole vectors also proves that showing the list sent no ChangePage of its own: the
    // single one comes from opening Charlie.
    for (NotingPage* page : pages)
        EXPECT_EQ(page->events, (std::vector<E>{E::Show, E::ChangePage}));

    // Subscribed after Charlie opened, so the count covers BACK alone. Returning to the list is a
    // page change too, with a null current drawer.
    int changes = 0;
    auto token = ControlPanel::onChangePage.Subscribe([&] { ++changes; });
    Press("BACK");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(panel->currentDrawer(), nullptr);
    ControlPanel::onChangePage.Unsubscribe(token);

    Press("Alpha\n<NotingPage>");
    Press("HIDE");
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    panel->Show(); // reopens on the page it showed
    EXPECT_EQ(panel->currentDrawer()->name, "Alpha");
}

// A 768-pixel-high screen gives a 388 x 691 window: the panel lays out as on the window it was made for,
// so its text keeps a readable size, and what lies past the window's edge scrolls into view.
TEST_F(ControlPanelTest, ASmallWindowKeepsReadableTextAndScrollsAWidePage) {
    auto* wide = world->Add<WidePage>("Wide");
    ControlPanel* panel = MakePanel();
    // A context of its own, as the fixture's gui is wide enough to need no sideways scrolling.
    engine::GuiContext small{388, 691};
    panel->Show();
    small.Frame(1.0f / 60);
    const engine::GuiItem* hide = small.Find("HIDE", engine::GuiItem::Kind::Button);
    ASSERT_NE(hide, nullptr);
    EXPECT_LE(hide->rect.xMax(), 388); // the navigation bar and the list fit the window's width
    PressGuiControl(small, "Wide\n<WidePage>");
    ASSERT_NE(panel->currentDrawer(), nullptr);
    small.Frame(1.0f / 60);
    // The page is told the minimum layout width rather than the window's, so shares of the width,
    // and the text with them, do not shrink with the window.
    EXPECT_EQ(wide->drawnIn.width, ControlPanel::MinLayoutWidth);
    const engine::GuiItem* caption = small.Find("Pick a puzzle");
    ASSERT_NE(caption, nullptr);
    EXPECT_GE(caption->rect.height, 14) << "the caption's line, as tall as its text";
    // Seven cells of 0.2 come before this one, so it starts about 1.4 page widths in.
    const engine::GuiItem* last = small.Find("cell 8");
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->rect.x, 388) << "the row reaches past the window";

    // Shift and the wheel move the page sideways until its last cell shows; a tap on it acts.
    small.PointerPosition({200, 400});
    small.Modifiers(false, true);
    // Twenty turns are meant to reach the end of the row with some to spare. The two bounds below
    // then catch both failures: too little scrolling leaves the cell past 388, and running on past
    // the end would take it below 0.
    for (int i = 0; i < 20; ++i) {
        small.Scroll(-3);
        small.Frame(1.0f / 60);
    }
    small.Modifiers(false, false);
    // Looked up again because the earlier pointer belongs to a frame drawn before the scrolling.
    last = small.Find("cell 8");
    ASSERT_NE(last, nullptr);
    EXPECT_LE(last->rect.xMax(), 388);
    EXPECT_GE(last->rect.x, 0);
    PressGuiControl(small, "cell 8");
    EXPECT_EQ(wide->clicked, 8);

    // Another page opens at its start.
    PressGuiControl(small, "BACK");
    PressGuiControl(small, "Wide\n<WidePage>");
    small.Frame(1.0f / 60);
    EXPECT_LT(small.Find("cell 1")->rect.x, 10);
    panel->Hide();
}

TEST_F(ControlPanelTest, SearchListsAPageOnceAndDropsPagesThatWent) {
    auto* a = world->Add<NotingPage>("A");
    ControlPanel* panel = MakePanel();
    ASSERT_EQ(TestPages(panel), 1u);
    // Added after the panel's first search, so only the search that follows the scene load can
    // list it.
    auto* b = world->Add<NotingPage>("B");
    engine::SceneManager::LoadScene("Test", true); // an additive load: both listed, A once
    world->Frames(1);
    EXPECT_EQ(TestPages(panel), 2u);
    // Still 1 after two searches: a page already listed is recognised and not initialised again.
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(b->inits, 1);
    EXPECT_TRUE(panel->DoesControlPanelDrawerExist<NotingPage>());
    EXPECT_FALSE(panel->DoesControlPanelDrawerExist<PlainPage>());
    engine::SceneManager::LoadScene("Test"); // a single load: the scene's pages went, the panel stays
    world->Frames(1);
    EXPECT_EQ(ControlPanel::Instance(), panel);
    EXPECT_EQ(TestPages(panel), 0u);
}

TEST_F(ControlPanelTest, GroupedListFoldsAndUnfolds) {
    world->Add<NotingPage>("A");
    world->Add<PlainPage>("B");
    ControlPanelSettings settings;
    settings.showGroups = true;
    ControlPanel* panel = MakePanel(&settings);
    // The pages of this test and those of the fixture all fall into one group, whose heading is
    // the [Common] pressed below.
    ASSERT_EQ(panel->Groups().size(), 1u);
    panel->Show();
    gui.Frame(1.0f / 60);
    // Groups start folded, so only headings are drawn. Each press on a heading flips its group,
    // and Buttons reads the items that the press left in gui.
    EXPECT_TRUE(Buttons().empty());
    Press("[Common]");
    EXPECT_EQ(Buttons().size(), 2u);
    Press("[Common]");
    EXPECT_TRUE(Buttons().empty());
    panel->Hide();
}

TEST_F(ControlPanelTest, LayoutSharesOfThePage) {
    ControlPanel* panel = MakePanel();
    // The CP helpers take their shares from this rectangle, so setting it by hand fixes the
    // results without drawing a frame.
    panel->drawerRect = engine::Rect(0, 0, 1080, 1500);
    engine::GuiOptions full = CP::LO(1, 0);
    EXPECT_FLOAT_EQ(full.width, 1080);
    // A share of 0 leaves that dimension at 0, meaning not fixed, instead of asking for an element
    // of no height.
    EXPECT_EQ(full.height, 0);
    EXPECT_EQ(full.minHeight, 0);
    engine::GuiOptions part = CP::LO(0.33f, 0.05f);
    // 0.33 of 1080 is 356.4 and 0.05 of 1500 is 75; the first share applies to the width, the
    // second to the height.
    EXPECT_NEAR(part.width, 356.4f, 1e-3);
    EXPECT_NEAR(part.height, 75, 1e-3);
    engine::GuiOptions free = CP::LO(0, 0);
    EXPECT_EQ(free.width, 0);
    EXPECT_EQ(free.height, 0);
    // PH takes its share of the height, 0.02 of 1500, and PW of the width, 0.25 of 1080.
    EXPECT_FLOAT_EQ(CP::PH(0.02f), 30);
    EXPECT_FLOAT_EQ(CP::PW(0.25f), 270);
}

// Holds the two kinds of value that display text and saved JSON write differently: a string with
// quotes and an enumeration. Both writers visit it through the same Fields template.
struct Shown {
    std::string text = "say \"hi\"";
    engine::LogType type = engine::LogType::Warning;
    template <class V> void Fields(V& v) {
        v("text", text);
        v("type", type);
    }
};

TEST_F(ControlPanelTest, ObjectToJsonShowsQuotesPlainlyAndEnumerationsByName) {
    // The inner quotes stay unescaped, so this text is for reading on screen and cannot be parsed
    // back; saving needs Json::Write, as the last check shows.
    EXPECT_EQ(CP::ObjectToJson(Shown{}, false), R"({"text":"say "hi"","type":"Warning"})");
    EXPECT_EQ(CP::ObjectToJson(Shown{}, true), "{\n  \"text\": \"say \"hi\"\",\n  \"type\": \"Warning\"\n}");
    EXPECT_EQ(engine::Json::Write(Shown{}), R"({"text":"say \"hi\"","type":1})"); // saves keep integers
}

TEST_F(ControlPanelTest, LogViewStampsLinesClearsAtOnceAndKeepsABoundedTail) {
    // A fixed clock makes the stamp predictable. Log puts it before the line, while WriteLine adds
    // the text as it is.
    SetLocalNow(2026, 5, 1, 9, 3, 7);
    ControlPanelScrollView view;
    view.Log("abc");
    EXPECT_EQ(view.ShownText(), "[09:03:07.000] abc\n");
    view.Clear();
    EXPECT_EQ(view.ShownText(), "") << "cleared on screen at once";
    view.WriteLine("x");
    EXPECT_EQ(view.ShownText(), "x\n");

    // A long session keeps only its latest lines, each whole.
    for (int i = 0; i < 20000; ++i)
        view.WriteLine("line " + std::to_string(i));
    const std::string& shown = view.ShownText();
    EXPECT_LE(shown.size(), ControlPanelScrollView::MaxShownChars);
    // The lower bound guards against trimming that keeps the limit by throwing nearly everything
    // away.
    EXPECT_GT(shown.size(), ControlPanelScrollView::MaxShownChars / 2);
    EXPECT_TRUE(shown.ends_with("line 19999\n"));
    // Every line written in the loop begins this way, so a cut in the middle of a line would show
    // here.
    EXPECT_TRUE(shown.starts_with("line ")) << shown.substr(0, 20);
    EXPECT_EQ(shown.find("line 0\n"), std::string::npos);
}

TEST_F(ControlPanelTest, CreatorMakesThePanelInDevelopmentBuildsOnly) {
    auto* creator = world->Add<ControlPanelCreator>("ControlPanelCreator");
    bool made = false;
    // An entry pairs a name with a function that adds a page to the object it is given; made
    // records whether the creator called it.
    creator->systemControlPanels.push_back({"Stock", [&](engine::GameObject* object) {
                                                made = true;
                                                object->AddComponent<PlainPage>();
                                            }});
    world->Frames(4);
#if PICTOGRID_DEVELOPMENT_BUILD
    ASSERT_NE(ControlPanel::Instance(), nullptr);
    EXPECT_TRUE(made);
    // The page counts only if the panel's search found it, so this covers the way from the
    // creator's entry to the panel's list.
    EXPECT_EQ(TestPages(ControlPanel::Instance()), 1u);
    int shown = 0;
    creator->OnShow.Subscribe([&] { ++shown; });
    ControlPanel::Instance()->Show();
    EXPECT_EQ(shown, 1);
    ControlPanel::Instance()->Hide();
#else
    EXPECT_EQ(ControlPanel::Instance(), nullptr);
    EXPECT_FALSE(made);
#endif
}

TEST_F(ControlPanelTest, ApplicationPageCapturesTheScreenIntoTheDataFolder) {
    // Two digits each for year, month, day, hour, minute and second, so 4 March 2025 at 09:05:07
    // gives 250304090507.
    EXPECT_EQ(ApplicationControlPanel::ScreenshotName(
                  engine::DateTime(2025, 3, 4, 9, 5, 7, 0, engine::DateTimeKind::Local)),
              "250304090507.png");
    std::vector<std::filesystem::path> asked;
    EXPECT_FALSE(engine::ScreenCapture::CanCapture()); // nothing draws: the button is off
    // Stands in for the renderer: it notes the requested path and reports success without writing
    // a file.
    engine::ScreenCapture::Install([&](const std::filesystem::path& file) {
        asked.push_back(file);
        return true;
    });
    SetLocalNow(2026, 1, 2, 3, 4, 5);
    world->Add<ApplicationControlPanel>("ApplicationControlPanel");
    ControlPanel* panel = MakePanel();
    // Set before the page is drawn, so 60 is the rate in force and 30 is left as one that can be
    // chosen.
    world->player.TargetFrameRate(60);
    panel->Show();
    Press("ApplicationControlPanel\n<ApplicationControlPanel>");
    gui.Frame(1.0f / 60);
    // the rate in force is not offered again
    EXPECT_FALSE(gui.Find("Set targetFrameRate\n60", engine::GuiItem::Kind::Button)->enabled);
    Press("Set targetFrameRate\n30");
    EXPECT_EQ(world->player.TargetFrameRate(), 30);
    Press("Capture screenshot");
    EXPECT_FALSE(panel->visible());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], engine::Folders::PersistentDataPath() / "260102030405.png");
    // The installed function refers to the local vector asked, so it is removed before that vector
    // goes out of scope.
    engine::ScreenCapture::Install({});
}

} // namespace
