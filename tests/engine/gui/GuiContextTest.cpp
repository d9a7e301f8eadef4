#include "engine/gui/GuiContext.h"
#include "engine/core/Debug.h"
#include "engine/gui/Gui.h"

#include <gtest/gtest.h>
#include <imgui.h>

using namespace engine;

namespace {

// A debug page like the sound pages: state shown as labels, buttons that act on it.
struct SoundPage {
    float volume = 0.5f;
    bool muted = false;
    int clip = 0;
    bool canPlay = false;
    int plays = 0;
    std::string name = "Theme";
    Vector2 scroll;

    void Draw() {
        float w = Gui::ScreenWidth(), h = Gui::ScreenHeight();
        Gui::BeginArea(Rect(0, h * 0.1f, w, h * 0.9f));
        Gui::Label("Volume: " + std::to_string(volume), GuiOptions::Size(w, h * 0.04f));
        Gui::BeginHorizontal();
        if (Gui::Button("Mute", GuiOptions::Size(w * 0.49f, h * 0.05f))) muted = true;
        if (Gui::Button("Unmute", GuiOptions::Size(w * 0.49f, h * 0.05f))) muted = false;
        Gui::EndHorizontal();
        Gui::Enabled(canPlay);
        if (Gui::Button("Play", GuiOptions::Size(w, h * 0.05f))) ++plays;
        Gui::Enabled(true);
        clip = Gui::SelectionGrid(clip, {"HintAdd", "HintBin", "PuzzleKeyboard", "CoinRewardShort"}, 3,
                                  GuiOptions::Width(w));
        name = Gui::TextField(name, GuiOptions::Size(w, h * 0.04f));
        scroll = Gui::BeginScrollView(scroll, GuiOptions::Height(h * 0.2f), true);
        for (int i = 0; i < 40; ++i)
            Gui::Label("line " + std::to_string(i));
        Gui::EndScrollView();
        Gui::EndArea();
    }
};

struct HeadlessGui : ::testing::Test {
    GuiContext gui{400, 800};
    SoundPage page;
    GuiDrawerToken token = Gui::AddDrawer([this] { page.Draw(); });
    ~HeadlessGui() override { Gui::RemoveDrawer(token); }

    void Frame() { gui.Frame(1.0f / 60.0f); }
    const GuiItem& Item(std::string_view text) {
        const GuiItem* item = gui.Find(text);
        if (!item) throw std::runtime_error("no control " + std::string(text));
        return *item;
    }
    // Down on the control's centre in one frame, up in the next, as a finger would.
    void Tap(std::string_view text) {
        Vector2 c = Item(text).rect.Center();
        gui.PointerPosition(c);
        gui.PointerDown(true);
        Frame();
        gui.PointerDown(false);
        Frame();
    }
};

} // namespace

TEST_F(HeadlessGui, LaysOutControlsInTheAreaWithTheirFixedSizes) {
    Frame();
    const GuiItem& label = Item("Volume: 0.500000");
    EXPECT_EQ(label.rect, Rect(0, 80, 400, 32));
    const GuiItem& mute = Item("Mute");
    const GuiItem& unmute = Item("Unmute");
    EXPECT_FLOAT_EQ(mute.rect.width, 196);
    EXPECT_FLOAT_EQ(mute.rect.height, 40);
    EXPECT_FLOAT_EQ(unmute.rect.y, mute.rect.y); // one row
    EXPECT_GT(unmute.rect.x, mute.rect.xMax());
    EXPECT_GT(mute.rect.y, label.rect.yMax() - 0.5f);
    EXPECT_GT(Item("Play").rect.y, mute.rect.yMax());
    EXPECT_FALSE(Item("Play").enabled);
    // three clips to a row
    EXPECT_FLOAT_EQ(Item("HintAdd").rect.y, Item("PuzzleKeyboard").rect.y);
    EXPECT_GT(Item("CoinRewardShort").rect.y, Item("HintAdd").rect.y);
    EXPECT_TRUE(Item("HintAdd").selected);
}

TEST_F(HeadlessGui, InjectedTapsPressButtonsButNotDisabledOnes) {
    Frame();
    Tap("Mute");
    EXPECT_TRUE(page.muted);
    Tap("Unmute");
    EXPECT_FALSE(page.muted);
    Tap("Play");
    EXPECT_EQ(page.plays, 0);
    page.canPlay = true;
    Frame();
    Tap("Play");
    EXPECT_EQ(page.plays, 1);
    Tap("CoinRewardShort");
    EXPECT_EQ(page.clip, 3);
}

TEST_F(HeadlessGui, PressingDownOnOneButtonAndReleasingOnAnotherPressesNeither) {
    Frame();
    gui.PointerPosition(Item("Mute").rect.Center());
    gui.PointerDown(true);
    Frame();
    gui.PointerPosition(Item("Unmute").rect.Center());
    Frame();
    gui.PointerDown(false);
    Frame();
    EXPECT_FALSE(page.muted);
}

TEST_F(HeadlessGui, TextFieldTakesTypedTextAndScrollViewFollowsItsCaller) {
    Frame();
    gui.PointerPosition(Item("Theme").rect.Center());
    gui.PointerDown(true);
    Frame();
    gui.PointerDown(false);
    Frame();
    gui.Key(GuiKey::End, true);
    Frame();
    gui.Key(GuiKey::End, false);
    gui.InputText("Song");
    Frame();
    Frame();
    EXPECT_EQ(page.name, "ThemeSong");

    EXPECT_EQ(page.scroll, Vector2::Zero());
    page.scroll = {0, 50};
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(page.scroll.y, 50);
    const GuiItem* view = nullptr;
    for (const auto& item : gui.Items())
        if (item.kind == GuiItem::Kind::ScrollView) view = &item;
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->rect.height, 160);
}

TEST(Gui, ADrawerThatThrowsOrLeavesGroupsOpenIsLoggedAndTheNextDrawerStillDraws) {
    GuiContext gui(300, 300);
    std::vector<LogType> logged;
    auto t = Debug::logMessageReceived.Subscribe(
        [&](const std::string&, const std::string&, LogType type) { logged.push_back(type); });
    Debug::SetConsoleEnabled(false);
    auto a = Gui::AddDrawer([] {
        Gui::BeginArea(Rect(10, 10, 100, 100));
        Gui::BeginHorizontal();
        throw std::runtime_error("page fault");
    });
    auto b = Gui::AddDrawer([] { Gui::BeginScrollView({}); });
    bool drew = false;
    auto c = Gui::AddDrawer([&] {
        Gui::Label("after", GuiOptions::Width(50));
        drew = true;
    });
    gui.Frame(0.016f);
    gui.Frame(0.016f);
    Gui::Label("outside a pass");
    Gui::RemoveDrawer(a);
    Gui::RemoveDrawer(b);
    Gui::RemoveDrawer(c);
    Debug::SetConsoleEnabled(true);
    Debug::logMessageReceived.Unsubscribe(t);
    EXPECT_TRUE(drew);
    ASSERT_NE(gui.Find("after"), nullptr);
    EXPECT_EQ(gui.Find("after")->rect.x, 0); // not inside the first drawer's area
    // per pass: the throw, then each drawer's open groups; then the call outside a pass
    EXPECT_EQ(logged,
              (std::vector<LogType>{LogType::Exception, LogType::Error, LogType::Error, LogType::Exception,
                                    LogType::Error, LogType::Error, LogType::Assert}));
    gui.Frame(0.016f);
    EXPECT_EQ(gui.DrawData(), nullptr); // nothing left to draw
}

// A drawer that is hidden (a closed panel) or draws nothing leaves no pass and no picture behind, so the
// window can tell an unchanged frame.
TEST(Gui, HiddenOrEmptyDrawersLeaveNoPass) {
    GuiContext gui(300, 300);
    bool shown = false;
    int draws = 0;
    auto panel = Gui::AddDrawer(
        [&] {
            ++draws;
            Gui::Label("Panel", GuiOptions::Width(100));
        },
        [&] { return shown; });
    gui.Frame(0.016f);
    EXPECT_FALSE(Gui::HasDrawers());
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(gui.DrawData(), nullptr);
    EXPECT_EQ(gui.Find("Panel"), nullptr);

    shown = true;
    gui.Frame(0.016f);
    EXPECT_EQ(draws, 1);
    EXPECT_NE(gui.DrawData(), nullptr);
    ASSERT_NE(gui.Find("Panel"), nullptr);

    shown = false;
    auto empty = Gui::AddDrawer([] {});
    gui.Frame(0.016f);
    EXPECT_TRUE(Gui::HasDrawers());
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(gui.DrawData(), nullptr);
    Gui::RemoveDrawer(empty);
    Gui::RemoveDrawer(panel);
}

// A tap lands where the pointer jumped to in that frame, and a press released before the next pass (a
// quick tap, a script's one-frame press) still presses.
TEST_F(HeadlessGui, ATapCountsWhereItLandsEvenWhenItEndsBeforeThePass) {
    Frame();
    gui.PointerPosition(Item("Play").rect.Center());
    Frame(); // the pointer rests elsewhere first
    page.canPlay = true;
    Frame();
    gui.PointerPosition(Item("Mute").rect.Center());
    gui.PointerDown(true);
    gui.PointerDown(false);
    Frame();
    Frame();
    EXPECT_TRUE(page.muted);
    EXPECT_EQ(page.plays, 0);

    gui.PointerPosition(Item("Play").rect.Center());
    gui.PointerDown(true);
    gui.PointerDown(false);
    gui.PointerDown(true); // down again before the pass: held, not released
    Frame();
    Frame();
    EXPECT_EQ(page.plays, 0);
    gui.PointerDown(false);
    Frame();
    EXPECT_EQ(page.plays, 1);
}

// Renderers upload the atlas from what FontPixels makes: every pixel white, the glyphs' coverage in
// alpha, and the solid texel shapes are filled from fully opaque.
TEST(Gui, TheFontAtlasComesOutWhiteWithItsGlyphsInTheAlpha) {
    GuiContext gui{400, 800};
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba = gui.FontPixels(&w, &h);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    ASSERT_EQ(rgba.size(), std::size_t(w) * std::size_t(h) * 4);
    std::size_t covered = 0, notWhite = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        notWhite += rgba[i] != 255 || rgba[i + 1] != 255 || rgba[i + 2] != 255;
        covered += rgba[i + 3] != 0;
    }
    EXPECT_EQ(notWhite, 0u);
    EXPECT_GT(covered, std::size_t(w) * std::size_t(h) / 50); // glyphs, not a blank sheet
    ImGui::SetCurrentContext(gui.Imgui());
    ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    std::size_t at = (std::size_t(white.y * float(h)) * std::size_t(w) + std::size_t(white.x * float(w))) * 4;
    EXPECT_EQ(rgba[at + 3], 255);
}
