// The desktop front end on a small headless scene: what the offscreen screenshot shows, and input scripts.
#include "frontend/FrontEnd.h"
#include "frontend/PngFile.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/io/Folders.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WavWriter.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <fstream>

using namespace engine;
using frontend::FrontEnd;
using frontend::PngFile;

namespace {

struct Rgb {
    int r, g, b;
};

// A sprite file: a w x h picture whose colour at each pixel comes from `paint`.
template <typename F> void WriteSprite(const std::filesystem::path& file, int w, int h, F paint) {
    Texture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb c = paint(x, y);
            p.SetPixel(x, y,
                       std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | 255u);
        }
    ASSERT_TRUE(PngFile::Write(file, p));
}

// A 540 x 960 headless screen showing a 1080 x 1920 canvas (half scale), the game's fonts and two sprites.
class FrontEndScene : public ::testing::Test {
protected:
    void SetUp() override {
        Display::Reset();
        auto assets = dir.Path() / "assets";
        std::filesystem::create_directories(assets / "Sprites");
        std::filesystem::copy(std::filesystem::path(PICTOGRID_BINARY_DIR) / "assets" / "Fonts",
                              assets / "Fonts");
        Folders::SetAssetsPath(assets);
        // left half green, right half blue
        WriteSprite(assets / "Sprites" / "Halves.png", 16, 16, [](int x, int) {
            return x < 8 ? Rgb{0, 255, 0} : Rgb{0, 0, 255};
        });
        // a 10-pixel black frame round a yellow middle
        WriteSprite(assets / "Sprites" / "Frame.png", 30, 30, [](int x, int y) {
            bool edge = x < 10 || y < 10 || x >= 20 || y >= 20;
            return edge ? Rgb{0, 0, 0} : Rgb{255, 255, 0};
        });

        root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        root->AddComponent<GraphicRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        front.reset();
        Folders::SetAssetsPath({});
        Display::Reset();
    }

    // An image at canvas position pos (from the centre) of canvas size `size`.
    Image* Add(const char* name, Vector2 pos, Vector2 size, Color color, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? parent : root);
        auto* rt = go->AddComponent<RectTransform>();
        rt->AnchoredPosition(pos);
        rt->SizeDelta(size);
        auto* image = go->AddComponent<Image>();
        image->color = color;
        return image;
    }

    void Start(FrontEnd::Options options = {}) {
        options.headless = true;
        front = std::make_unique<FrontEnd>(player, options);
        ASSERT_TRUE(front->Start());
    }

    // Colour of a screenshot pixel (x right, y down from the top-left of the picture).
    static Rgb At(const Texture& p, int x, int y) {
        std::uint32_t c = p.GetPixel(x, y);
        return {int(c >> 24), int(c >> 16 & 0xff), int(c >> 8 & 0xff)};
    }
    static void ExpectNear(const Texture& p, int x, int y, Rgb want, int tolerance = 12) {
        Rgb got = At(p, x, y);
        EXPECT_TRUE(std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
                    std::abs(got.b - want.b) <= tolerance)
            << "at (" << x << ", " << y << "): got " << got.r << "," << got.g << "," << got.b << " want "
            << want.r << "," << want.g << "," << want.b;
    }

    testsupport::TempFolder dir{"frontend"};
    Player player;
    GameObject* root = nullptr;
    std::unique_ptr<FrontEnd> front;
};

} // namespace

TEST_F(FrontEndScene, ScreenshotShowsPanelSpriteSlicesFillTextGroupAlphaRotationAndClipping) {
    Add("Panel", {0, 500}, {800, 300}, {1, 0, 0, 1}); // no sprite: a red rectangle
    Add("Halves", {-300, -300}, {200, 200}, Color::White())->sprite = "Halves";
    auto* frame = Add("Framed", {300, -300}, {400, 200}, Color::White());
    frame->sprite = "Frame";
    frame->sprite.borderLeft = frame->sprite.borderRight = frame->sprite.borderTop =
        frame->sprite.borderBottom = 10;
    frame->type = Image::Type::Sliced;
    // the same frame named only, as by a view that doesn't know its border: the art manifest has it
    std::ofstream(dir.Path() / "assets" / "Sprites" / "sprites.json")
        << R"({"sprites": {"Frame": {"size": [30, 30], "border": [10, 10, 10, 10]}}})";
    auto* named = Add("Named", {300, -500}, {400, 200}, Color::White());
    named->sprite = "Frame";
    named->type = Image::Type::Sliced;
    auto* bar = Add("Bar", {0, -700}, {400, 100}, Color::White());
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.5f;
    auto* faded = Add("Faded", {-300, 100}, {200, 100}, Color::White());
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* turned = Add("Turned", {300, 100}, {200, 200}, Color::White());
    turned->rectTransform()->LocalRotationZ(45);
    auto* mask = Add("Mask", {0, -100}, {100, 100}, Color::Clear());
    mask->gameObject()->AddComponent<RectMask2D>();
    Add("Masked", {0, 0}, {400, 60}, {0, 0, 1, 1}, mask->gameObject());

    auto* textObject = GameObject::Create("Title", root);
    auto* textRect = textObject->AddComponent<RectTransform>();
    textRect->AnchoredPosition({0, 800});
    textRect->SizeDelta({1000, 200});
    auto* text = textObject->AddComponent<Text>();
    text->text = "<color=#00ff00>WWWW</color> MMMM";
    text->fontSize = 120;
    text->alignment = TextAnchor::MiddleCenter;

    Start();
    player.RunFrames(2);
    auto file = dir.Path() / "shots" / "scene.png";
    ASSERT_TRUE(front->Screenshot(file));
    auto shot = PngFile::Read(file);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->Width(), 540);
    ASSERT_EQ(shot->Height(), 960);

    ExpectNear(*shot, 270, 230, {255, 0, 0});   // panel
    ExpectNear(*shot, 5, 5, {0, 0, 0});         // nothing drawn: background
    ExpectNear(*shot, 90, 630, {0, 255, 0});    // sprite, left half
    ExpectNear(*shot, 150, 630, {0, 0, 255});   // sprite, right half
    ExpectNear(*shot, 322, 630, {0, 0, 0});     // sliced: the 5-pixel frame at half scale...
    ExpectNear(*shot, 332, 630, {255, 255, 0}); // ...and the middle right after it (stretched, it'd be black)
    ExpectNear(*shot, 420, 582, {0, 0, 0});     // top border
    ExpectNear(*shot, 322, 730, {0, 0, 0});     // the frame sliced by the manifest's border...
    ExpectNear(*shot, 332, 730, {255, 255, 0}); // ...as by its own
    ExpectNear(*shot, 200, 830, {255, 255, 255});      // filled half of the bar
    ExpectNear(*shot, 340, 830, {0, 0, 0});            // empty half
    ExpectNear(*shot, 120, 430, {128, 128, 128});      // white at half alpha over black
    ExpectNear(*shot, 420, 430, {255, 255, 255});      // rotated square: its centre...
    ExpectNear(*shot, 420, 430 - 65, {255, 255, 255}); // ...a tip of the diamond, beyond the unturned square
    ExpectNear(*shot, 420 - 45, 430 - 45, {0, 0, 0});  // ...and its old corner, now outside
    ExpectNear(*shot, 270, 530, {0, 0, 255});          // inside the mask
    ExpectNear(*shot, 340, 530, {0, 0, 0});            // the same bar outside the mask: clipped

    // the text: its green run and its white run, inside the text's rect only
    int green = 0, white = 0;
    for (int y = 30; y < 130; ++y)
        for (int x = 20; x < 520; ++x) {
            Rgb c = At(*shot, x, y);
            green += c.g > 200 && c.r < 60 && c.b < 60;
            white += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(green, 200);
    EXPECT_GT(white, 200);
    EXPECT_LT(At(*shot, 270, 75).r + At(*shot, 270, 75).g, 510); // the gap between the words isn't filled
}

TEST_F(FrontEndScene, InputScriptTapsAButtonByNameAndByCanvasPointThenQuits) {
    auto* image = Add("Play", {0, 0}, {300, 120}, Color::White());
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    auto script = dir.Path() / "play.txt";
    std::ofstream(script) << "# tap the play button twice, once by name\n"
                             "2 tap Canvas/Play\n"
                             "5 down 0 540 960\n"
                             "6 up 0 540 960\n"
                             "8 down 0 100 100\n" // off the button
                             "9 up 0 100 100\n"
                             "10 screenshot " +
                                 (dir.Path() / "mid.png").string() +
                                 "\n"
                                 "12 quit\n"
                                 "20 back\n";
    Start({false, dir.Path() / "end.png", script});
    Debug::SetConsoleEnabled(false);
    player.RunFrames(100);
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(player.QuitRequested());
    EXPECT_EQ(Time::FrameCount(), 12);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(front->Finish());
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "mid.png"));
    auto end = PngFile::Read(dir.Path() / "end.png");
    ASSERT_TRUE(end);
    ExpectNear(*end, 270, 480, {255, 255, 255});
}

// A mouse that moves over the debug GUI with no button held only hovers: the click after it presses what
// it lands on. A press counts where it lands, on the game's buttons and the GUI's, when the pointer jumped
// there in the same frame, and a GUI press released in the frame it went down still presses.
TEST_F(FrontEndScene, PressesCountWhereTheyLandAfterHoversAndJumps) {
    auto* image = Add("Play", {0, 0}, {300, 120}, Color::White());
    int plays = 0;
    image->gameObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++plays; });
    std::vector<std::string> pressed;
    auto page = Gui::AddDrawer([&] {
        Gui::BeginArea(Rect(0, 0, 540, 300));
        if (Gui::Button("A", GuiOptions::Size(200, 80))) pressed.push_back("A");
        if (Gui::Button("B", GuiOptions::Size(200, 80))) pressed.push_back("B");
        Gui::EndArea();
    });
    // canvas points: A's centre is (200, 1840), B's (200, 1672), the play button's (540, 960)
    auto script = dir.Path() / "presses.txt";
    std::ofstream(script) << "2 move 0 200 1840\n"
                             "4 move 0 200 1672\n"
                             "6 down 0 200 1672\n"
                             "7 up 0 200 1672\n"
                             "9 move 0 540 960\n"
                             "9 down 0 540 960\n"
                             "10 up 0 540 960\n"
                             "12 down 0 200 1840\n"
                             "12 up 0 200 1840\n"
                             "16 quit\n";
    Start({false, {}, script});
    player.RunFrames(100);
    Gui::RemoveDrawer(page);
    EXPECT_EQ(pressed, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(plays, 1);
}

TEST_F(FrontEndScene, InputScriptTapOnAHiddenWidgetStopsTheRunNamingTheLine) {
    Add("Hidden", {0, 0}, {300, 120}, Color::White())->gameObject()->SetActive(false);
    Add("Play", {0, 300}, {300, 120}, Color::White());
    auto script = dir.Path() / "drifted.txt";
    std::ofstream(script) << "# the screens changed under this script\n"
                             "2 tap Canvas/Play\n"
                             "4 tap Canvas/Hidden\n"
                             "9 quit\n";
    Start({false, {}, script});
    Debug::SetConsoleEnabled(false);
    player.RunFrames(100);
    Debug::SetConsoleEnabled(true);
    EXPECT_TRUE(player.QuitRequested());
    EXPECT_EQ(Time::FrameCount(), 4) << "the run ends on the frame of the bad line";
    ASSERT_TRUE(front->ScriptFailure());
    EXPECT_EQ(*front->ScriptFailure(), "line 3: no active widget \"Canvas/Hidden\" to tap");
}

TEST_F(FrontEndScene, WidgetCentreAndCanvasPointsFollowTheScreen) {
    Add("Corner", {440, 860}, {200, 200}, Color::White());
    Start();
    player.RunFrames(1);
    auto centre = FrontEnd::WidgetCentre("Canvas/Corner");
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 270 + 220, 0.01);
    EXPECT_NEAR(centre->y, 480 + 430, 0.01);
    EXPECT_FALSE(FrontEnd::WidgetCentre("Canvas/Missing"));
    EXPECT_EQ(FrontEnd::CanvasToScreen({1080, 1920}), Vector2(540, 960));
}

TEST_F(FrontEndScene, RawImagesShowTheirPictureAndTheDebugGuiDrawsOverTheUi) {
    auto picture = std::make_shared<Texture>(8, 2); // left half red, right half green
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 2; ++y)
            picture->SetPixel(x, y, x < 4 ? 0xff0000ffu : 0x00ff00ffu);
    auto* go = GameObject::Create("Picture", root);
    auto* rt = go->AddComponent<RectTransform>();
    rt->AnchoredPosition({0, 0});
    rt->SizeDelta({400, 200});
    go->AddComponent<RawImage>()->texture = picture;
    auto* empty = GameObject::Create("NotYetDownloaded", root);
    auto* ert = empty->AddComponent<RectTransform>();
    ert->AnchoredPosition({0, -400});
    ert->SizeDelta({200, 200});
    empty->AddComponent<RawImage>()->color = {0, 0, 1, 1};

    Texture background(1, 1);
    background.SetPixel(0, 0, 0xffff00ffu);
    int presses = 0;
    auto page = Gui::AddDrawer([&] {
        Gui::DrawTexture(Rect(0, 0, 100, 50), background);
        Gui::BeginArea(Rect(0, 900, 540, 60));
        if (Gui::Button("HIDE", GuiOptions::Size(200, 50))) ++presses;
        Gui::EndArea();
    });
    Start();
    player.RunFrames(1);
    auto shot = front->Capture();
    Gui::RemoveDrawer(page);
    ExpectNear(shot, 220, 480, {255, 0, 0});
    ExpectNear(shot, 320, 480, {0, 255, 0});
    ExpectNear(shot, 270, 680, {0, 0, 255});
    ExpectNear(shot, 50, 25, {255, 255, 0}); // the page's background, over the canvas
    Rgb button = At(shot, 100, 910);
    EXPECT_GT(button.r + button.g + button.b, 60); // the button's face isn't the black screen
    ASSERT_NE(front->Gui().Find("HIDE"), nullptr);
}

// Renderers sample the debug GUI's atlas without filtering: a glyph drawn smaller than it was baked loses
// strokes (a small "t" becomes a dot), so every size is drawn from a bake no larger than itself.
TEST_F(FrontEndScene, DebugGuiTextIsNeverShrunkFromALargerBake) {
    auto page = Gui::AddDrawer([] {
        for (float size : {10.0f, 11.0f, 14.0f, 15.0f, 21.0f, 43.0f, 60.0f}) {
            Gui::FontSize(size);
            Gui::Label("t");
        }
    });
    Start();
    player.RunFrames(1);
    Gui::RemoveDrawer(page);
    int atlasWidth = 0, atlasHeight = 0;
    front->Gui().FontPixels(&atlasWidth, &atlasHeight);
    ImDrawData* data = front->Gui().DrawData();
    ASSERT_NE(data, nullptr);
    int glyphs = 0;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        for (int i = 0; i + 3 < list->VtxBuffer.Size; i += 4) { // a glyph is a quad of four corners
            const ImDrawVert& top = list->VtxBuffer[i];
            const ImDrawVert& bottom = list->VtxBuffer[i + 2];
            float drawn = bottom.pos.y - top.pos.y;
            float baked = (bottom.uv.y - top.uv.y) * float(atlasHeight);
            EXPECT_GE(drawn, baked - 0.01f) << "glyph " << glyphs;
            ++glyphs;
        }
    }
    EXPECT_EQ(glyphs, 7);
}

TEST_F(FrontEndScene, TheEnginesScreenCaptureIsWrittenOnceTheFrameIsDrawn) {
    Add("Panel", {0, 0}, {1080, 1920}, {0, 1, 0, 1});
    Start();
    auto file = dir.Path() / "share.png";
    struct Sharer : Component {
        std::filesystem::path file;
        bool asked = false, existedRightAway = true;
        void Update() override {
            if (asked) return;
            asked = ScreenCapture::CaptureScreenshot(file);
            existedRightAway = std::filesystem::exists(file);
        }
    };
    auto* sharer = root->AddComponent<Sharer>();
    sharer->file = file;
    player.RunFrames(1);
    EXPECT_TRUE(sharer->asked);
    EXPECT_FALSE(sharer->existedRightAway);
    auto shot = PngFile::Read(file);
    ASSERT_TRUE(shot);
    ExpectNear(*shot, 10, 10, {0, 255, 0});
    auto picture = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(picture);
    ExpectNear(*picture, 530, 950, {0, 255, 0});

    front.reset(); // nothing draws any more
    Debug::SetConsoleEnabled(false);
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(dir.Path() / "late.png"));
    EXPECT_FALSE(ScreenCapture::CaptureScreenshotAsTexture());
    Debug::SetConsoleEnabled(true);
}

// A damaged font file (random bytes) must not take the game down at start: the debug GUI falls back to
// its built-in font, text to none, with one line saying which file failed.
TEST_F(FrontEndScene, ADamagedFontFallsBackInsteadOfAborting) {
    auto fonts = dir.Path() / "assets" / "Fonts";
    std::ofstream(fonts / "Regular.ttf", std::ios::binary | std::ios::trunc)
        << "GARBAGE FONT " << std::string(4000, '\x7f');
    std::vector<std::string> warnings;
    auto t =
        Debug::logMessageReceived.Subscribe([&](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
    Debug::SetConsoleEnabled(false);
    Start();
    player.RunFrames(2);
    Debug::SetConsoleEnabled(true);
    Debug::logMessageReceived.Unsubscribe(t);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Regular.ttf"), std::string::npos) << warnings[0];
}
