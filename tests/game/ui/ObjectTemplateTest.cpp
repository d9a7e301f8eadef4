/*
 * Builds object trees from JSON templates and checks both the trees and the log lines that the
 * loader leaves. The first fixture points the shared assets path at a scratch folder and clears
 * the Resources cache around each test, so a template has to be written before it is instantiated,
 * and a rewritten one needs another clear. Its tests cover property and reference setting, bad
 * components, cycles and missing templates. The later tests load the game's own assets from the
 * source tree instead, and check that they load quietly and that the top bar's layout and tap
 * targets hold.
 */
#include "engine/ui/UITestScene.h"
#include "game/LogCapture.h"

#include "foundation/text/UISetText.h"
#include "puzzle/UITutorial.h"
#include "ui/GameComponents.h"

#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

// Templates written into a scratch assets folder, with a two-sprite manifest.
class ObjectTemplateTest : public uitest::UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        GameComponents::Register();
        // The test's name keeps tests that run at the same time in separate folders. The seed can
        // repeat between runs, so leftovers of a run that never reached TearDown are removed
        // before anything is written.
        dir = std::filesystem::temp_directory_path() /
              ("templates-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Sprites");
        std::filesystem::create_directories(dir / "Resources" / "ObjectTemplate");
        // The temporary stream closes at the end of the statement, so the manifest is complete on
        // disk before anything reads it. The fourth border number is the top one, which the first
        // test reads back as 40.
        std::ofstream(dir / "Sprites" / "sprites.json")
            << R"({"sprites": {"panel": {"size": [90, 90], "border": [30, 20, 30, 40]}, "dot": {"size": [8, 8]}}})";
        previous = Folders::AssetsPath();
        Folders::SetAssetsPath(dir);
        // What an earlier test loaded under the same resource path must not stand in for this
        // folder's files.
        Resources::ClearCache();
    }
    void TearDown() override {
        // The shared path goes back before the folder is deleted, so it never names a folder that
        // is gone.
        Folders::SetAssetsPath(previous);
        Resources::ClearCache();
        std::filesystem::remove_all(dir);
        UIScene::TearDown();
    }
    // Takes the path as Instantiate does, relative to the template folder and without the
    // extension. An existing file is overwritten, and subfolders in the path are created.
    void Write(const std::string& path, const std::string& json) {
        auto file = dir / "Resources" / "ObjectTemplate" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    std::filesystem::path dir, previous;
};

// A component that records what it saw when it woke and whether it started.
struct Probe : Component {
    // One reference is held through Ref and the next as a plain pointer, so both kinds of
    // reference field are covered.
    Ref<Image> image;
    Text* label = nullptr;
    bool sawImageAtWake = false;
    bool started = false;
    // The visitor ties each JSON property name to its field. The two flags are left out, so a
    // template cannot set them and only Awake and Start do.
    template <class V> void Fields(V& v) {
        v("image", image);
        v("label", label);
    }
    void Awake() override { sawImageAtWake = static_cast<bool>(image); }
    void Start() override { started = true; }
};

TEST_F(ObjectTemplateTest, EveryKindOfPropertyAndReferenceIsSetBeforeTheWake) {
    // The name given here is what a template's "type" must say, and it has to be registered before
    // Instantiate meets it.
    ComponentRegistry::Register<Probe>("TestProbe");
    // Item brings a size and a text of its own; Screen's Slot includes it and adds only a
    // position, so the checks can tell which side each value came from.
    Write("Item", R"({"name": "Item", "rect": {"size": [10, 20]},
        "components": [{"type": "Text", "properties": {"text": "inner"}}]})");
    // Reference paths start at the template's root: the button sits on Panel and still names its
    // target "Panel". The probe's references point to children listed after it, so they can be
    // resolved only once the tree exists.
    Write("Screen", R"({
      "name": "Screen", "rect": {"fill": true},
      "components": [{"type": "TestProbe", "properties": {"image": "Panel", "label": "Panel/Label"}}],
      "children": [
        {"name": "Panel", "active": true,
         "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [5, -6], "size": [-20, 300]},
         "components": [
           {"type": "Image", "properties": {"sprite": "panel", "type": "Sliced", "color": "#ff000080", "raycastTarget": false}},
           {"type": "Button", "properties": {"targetGraphic": "Panel"}},
           {"type": "CanvasGroup", "enabled": false, "properties": {"alpha": 0.5}}],
         "children": [
           {"name": "Label", "components": [
             {"type": "Text", "style": "button", "properties": {"alignment": "UpperLeft", "color": "textDark"}},
             {"type": "UISetText", "properties": {"id": "ok"}}]}]},
        {"name": "Hidden", "active": false},
        {"name": "Slot", "template": "Item", "rect": {"position": [1, 2]}}
      ]})");

    GameObject* a = ObjectTemplate::Instantiate("Screen", root);
    GameObject* b = ObjectTemplate::Instantiate("Screen", root);
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);

    auto* probe = a->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    GameObject* panel = a->Find("Panel");
    ASSERT_NE(panel, nullptr);
    auto* image = panel->GetComponent<Image>();
    EXPECT_EQ(probe->image.Get(), image);
    EXPECT_EQ(probe->label, a->Find("Panel/Label")->GetComponent<Text>());
    EXPECT_TRUE(probe->sawImageAtWake);
    // Instantiate runs Awake but not Start, which waits for the first Step.
    EXPECT_FALSE(probe->started);
    Step();
    EXPECT_TRUE(probe->started);

    auto* rt = RectTransform::Of(panel);
    EXPECT_EQ(rt->AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(rt->AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(rt->Pivot(), Vector2(0.5f, 1));
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(5, -6));
    EXPECT_EQ(rt->SizeDelta(), Vector2(-20, 300));
    EXPECT_EQ(image->sprite.borderTop, 40);
    EXPECT_EQ(image->sprite.pixelSize, Vector2(90, 90));
    EXPECT_EQ(image->type, Image::Type::Sliced);
    // The last two hex digits are alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-4);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(panel->GetComponent<Button>()->targetGraphic.Get(), image);
    EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->Enabled());
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.5f);

    auto* label = a->Find("Panel/Label")->GetComponent<Text>();
    // The template names no font; it comes from the "button" style, while the alignment comes from
    // the properties.
    EXPECT_EQ(label->font, "Bold.ttf");
    EXPECT_EQ(label->alignment, TextAnchor::UpperLeft);
    EXPECT_EQ(a->Find("Panel/Label")->GetComponent<UISetText>()->id, "ok");
    EXPECT_FALSE(a->Find("Hidden")->ActiveSelf());
    // The including entry's name wins: the object is found as "Slot", not "Item". Size and text
    // stay Item's, and the position is Screen's.
    GameObject* slot = a->Find("Slot");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetComponent<Text>()->text, "inner");
    EXPECT_EQ(RectTransform::Of(slot)->SizeDelta(), Vector2(10, 20));
    EXPECT_EQ(RectTransform::Of(slot)->AnchoredPosition(), Vector2(1, 2));

    // The second tree is its own: its references point inside it.
    EXPECT_EQ(b->GetComponent<Probe>()->image.Get(), b->Find("Panel")->GetComponent<Image>());
    EXPECT_NE(b->GetComponent<Probe>()->image.Get(), image);
}

TEST_F(ObjectTemplateTest, EachBadPartIsOneLogLineAndTheRestIsBuilt) {
    struct Case {
        const char* name;
        const char* component; // the one bad component of the root object
        const char* expect;    // in the one error line, besides the file
    };
    // The two reference cases fail at different points: "Kept/Nowhere" leads to no object, while
    // "Kept" exists but carries no component that the field can hold.
    const Case cases[] = {
        {"unknown type", R"({"type": "NoSuchThing"})",
         "Bad components[0]: unknown component type \"NoSuchThing\""},
        {"wrong type", R"({"type": "Text", "properties": {"fontSize": "big"}})",
         "Bad components[0] (Text).properties.fontSize"},
        {"unknown property", R"({"type": "Text", "properties": {"fontSise": 3}})",
         "properties.fontSise: no such property"},
        {"missing sprite", R"({"type": "Image", "properties": {"sprite": "nope"}})",
         "no sprite \"nope\" in the sprite manifest"},
        {"broken path", R"({"type": "Button", "properties": {"targetGraphic": "Kept/Nowhere"}})",
         "broken reference \"Kept/Nowhere\": no such object"},
        {"wrong target", R"({"type": "Button", "properties": {"targetGraphic": "Kept"}})",
         "has no component of the field's type"},
        {"unknown style", R"({"type": "Text", "style": "huge"})", "unknown style \"huge\""},
        {"unknown enum", R"({"type": "Text", "properties": {"alignment": "Middle"}})",
         "\"Middle\" is none of"},
        {"bad colour", R"({"type": "Text", "properties": {"color": "#12"}})", "is not a colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad component is spliced in as components[0], the index the expected texts name. A
        // good Text and a child follow it, to show that the loader carries on past the failure.
        Write("Bad",
              std::string(R"({"name": "Bad", "components": [)") + c.component +
                  R"(, {"type": "Text", "properties": {"text": "after"}}], "children": [{"name": "Kept"}]})");
        // Each case rewrites the same path, so a cached "Bad" from the case before would be tested
        // again.
        Resources::ClearCache();
        LogCapture log;
        GameObject* built = ObjectTemplate::Instantiate("Bad", root);
        ASSERT_NE(built, nullptr);
        // This has to stop the test on a wrong count, as back() below needs at least one line. The
        // error must also be the last line logged.
        ASSERT_EQ(log.Count(LogType::Error), 1);
        EXPECT_NE(log.lines.back().text.find("[ObjectTemplate] ObjectTemplate/Bad.json: "), std::string::npos)
            << log.lines.back().text;
        EXPECT_NE(log.lines.back().text.find(c.expect), std::string::npos) << log.lines.back().text;
        EXPECT_NE(built->Find("Kept"), nullptr);
        Text* after = nullptr;
        // Several cases have a Text as the bad component too, so the first Text found need not be
        // the good one; its text tells them apart.
        for (auto* t : built->GetComponents<Text>())
            if (t->text == "after") after = t;
        EXPECT_NE(after, nullptr);
    }
}

TEST_F(ObjectTemplateTest, ATemplateThatIncludesItselfStopsAtTheCycle) {
    Write("A", R"({"name": "A", "children": [{"name": "B", "template": "B"}]})");
    Write("B", R"({"name": "B", "children": [{"name": "A", "template": "A"}]})");
    LogCapture log;
    GameObject* a = ObjectTemplate::Instantiate("A", root);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->Find("B"), nullptr);
    // The entry that would close the cycle A, B, A leaves no object at all, not even an empty one.
    // The error names B.json, the file holding that entry, and the path from the outer root.
    EXPECT_EQ(a->Find("B/A"), nullptr);
    ASSERT_EQ(log.Count(LogType::Error), 1);
    EXPECT_NE(log.lines.back().text.find("ObjectTemplate/B.json: B/A: template \"A\" includes itself"),
              std::string::npos)
        << log.lines.back().text;
}

TEST_F(ObjectTemplateTest, MissingAndMalformedTemplatesAreOneLineEach) {
    // A "children" that is not a list fails the whole template and gives null, whereas Outer's
    // missing nested template costs one log line and its other child is still built.
    Write("Broken", R"({"name": "X", "children": {"no": "list"}})");
    Write("Outer",
          R"({"name": "Outer", "children": [{"name": "Slot", "template": "Gone"}, {"name": "Kept"}]})");
    {
        LogCapture log;
        EXPECT_EQ(ObjectTemplate::Instantiate("Broken", root), nullptr);
        ASSERT_EQ(log.Count(LogType::Error), 1);
        EXPECT_NE(log.lines.back().text.find("children"), std::string::npos) << log.lines.back().text;
    }
    {
        LogCapture log;
        GameObject* outer = ObjectTemplate::Instantiate("Outer", root);
        ASSERT_NE(outer, nullptr);
        EXPECT_NE(outer->Find("Kept"), nullptr);
        ASSERT_EQ(log.Count(LogType::Error), 1);
        EXPECT_NE(log.lines.back().text.find("ObjectTemplate/Outer.json: Outer/Slot: no template \"Gone\""),
                  std::string::npos)
            << log.lines.back().text;
    }
}

// Every template the game ships instantiates headless without a complaint of the loader (its components
// may still miss the managers of a running game, and say so).
class ShippedTemplatesTest : public uitest::UIScene {};

TEST_F(ShippedTemplatesTest, EveryTemplateUnderResourcesInstantiatesCleanly) {
    GameComponents::Register();
    const auto assets = std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets";
    Folders::SetAssetsPath(assets);
    Resources::ClearCache();
    const auto folder = assets / "Resources" / "ObjectTemplate";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Turns a file such as Home/TopBar.json into "Home/TopBar", with forward slashes on every
        // platform.
        auto path = std::filesystem::relative(entry.path(), folder).replace_extension().generic_string();
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_NE(ObjectTemplate::Instantiate(path, root), nullptr);
        // Runs the components' first step while the log is still captured, so loads made there are
        // checked too.
        Step();
        for (const auto& line : log.lines)
            if (line.text.starts_with("[ObjectTemplate]") || line.text.starts_with("[Resources]")) {
                // Compares by the enum's order: only types declared before Warning pass.
                EXPECT_LT(line.type, LogType::Warning) << line.text;
            }
        ++count;
    }
    // Without this, a folder with no templates would pass unnoticed.
    EXPECT_GT(count, 0);
}

// The top bar's controls each have a place of their own: the "+" beside a balance opens that balance's
// shop (a tap on it reaches the counter's button), and the mode button covers neither counter.
TEST_F(ShippedTemplatesTest, TheTopBarsPlusSignsTakeTapsAndTheModeButtonLeavesThemClear) {
    GameComponents::Register();
    Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
    Resources::ClearCache();
    GameObject* bar = ObjectTemplate::Instantiate("Home/TopBar", root);
    ASSERT_NE(bar, nullptr);
    Step();
    // World rectangles and the raycast below depend on the layout, so it is resolved before either
    // is used.
    UIServices::ResolveLayout();
    GameObject* mode = bar->Find("ModeButton");
    ASSERT_NE(mode, nullptr);
    const Rect modeRect = RectTransform::Of(mode)->WorldRect();
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0
    // to 10 and one from 10 to 20 are clear of each other.
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const char* counter : {"CoinsButton", "TokensButton"}) {
        SCOPED_TRACE(counter);
        GameObject* button = bar->Find(counter);
        GameObject* plus = bar->Find(std::string(counter) + "/Plus");
        ASSERT_TRUE(button && plus);
        // The plus is checked apart from its button because a child's rectangle may reach beyond
        // its parent's.
        for (const char* part : {"", "/Plus"}) {
            const Rect rect = RectTransform::Of(bar->Find(std::string(counter) + part))->WorldRect();
            EXPECT_FALSE(overlap(rect, modeRect)) << part;
        }
        const Vector2 centre = RectTransform::Of(plus)->WorldRect().Center();
        // The raycast may hit the plus or something drawn on it. What counts is which object would
        // handle the click, and that must be the counter's button.
        GameObject* hit = Canvas::Raycast(centre).gameObject;
        EXPECT_EQ(ExecuteEvents::GetEventHandler<PointerClickHandler>(hit), button);
    }
}

} // namespace
