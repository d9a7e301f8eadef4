/*
 * Runs the small test-scene components in a simulated world and checks them by what they log and
 * by the state of the objects they act on. Each test builds its own World, adds components, steps
 * a given number of frames and then looks at the result, so the frame counts belong to the
 * expected values. The animation tests assume about 60 frames a second. Where a GUI drawer or a
 * key-value store is installed, the test takes it out again at its end, since both are registered
 * outside the world.
 */
#include "devtools/testscenes/AssertTest.h"
#include "devtools/testscenes/AssetBundleTest.h"
#include "devtools/testscenes/PopupBug.h"
#include "devtools/testscenes/PrefsTest.h"
#include "devtools/testscenes/RandomTest.h"
#include "devtools/testscenes/RenderSpritesAndText.h"
#include "devtools/testscenes/Rotate.h"
#include "devtools/testscenes/Tweening.h"
#include "ui/UIPopupContent.h"

#include "game/LogCapture.h"
#include "game/support/GuiPress.h"
#include "game/support/RecordingStore.h"
#include "game/support/World.h"

#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiContext.h"
#include "engine/io/KeyValueStore.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Transform.h"

#include <gtest/gtest.h>

namespace {

TEST(TestSceneComponentsTest, EachDoesItsOneThing) {
    // Declared before the world, so it is listening when the first component starts and is
    // destroyed only after the world has gone.
    LogCapture log;
    World world;
    world.Add<RandomTest>("RandomTest");
    world.Add<AssetBundleTest>("AssetBundleTest");
    auto* rotate = world.Add<Rotate>("Rotate");
    rotate->gameObject()->AddComponent<engine::Transform>();
    rotate->speed = 2;
    world.Frames(3);
    // the two runs of seed 1 log the same draws
    std::vector<std::string> runs;
    for (const auto& line : log.lines)
        if (line.text.find(" - ") != std::string::npos) runs.push_back(line.text);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], runs[1]);
    // rfind with position 0 asks whether the line starts with the text.
    EXPECT_EQ(runs[0].rfind("1 - ", 0), 0u);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0); // no bundle to load: only the two path lines
    auto* t = rotate->gameObject()->GetComponent<engine::Transform>();
    ASSERT_NE(t, nullptr);
    // Three frames could turn it by up to 6 degrees; the bound asks for just one turning frame, so
    // it holds even if the component doesn't turn in its first frames.
    EXPECT_GE(t->LocalEulerAngles().z, 2); // 2 degrees a frame

    engine::KeyValueStore::Install(std::make_unique<RecordingStore>());
    PrefsTest::SetString("k", "v");
    EXPECT_TRUE(PrefsTest::HasKey("k"));
    EXPECT_EQ(PrefsTest::GetString("k", "x"), "v");
    PrefsTest::DeleteKey("k");
    EXPECT_EQ(PrefsTest::GetString("k", "x"), "x");
    // Takes the recording store away again, so later tests don't write into it.
    engine::KeyValueStore::Install(nullptr);
}

// Compares the whole text, so a longer line that merely contains it isn't counted. Each comparison
// adds 0 or 1.
int Lines(const LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& line : log.lines)
        n += line.text == text;
    return n;
}

// Makes a named object with a RectTransform and returns that component; callers reach the object
// itself through gameObject(), for instance to pass it as the next parent.
engine::RectTransform* Rect(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

TEST(TestSceneComponentsTest, AssertChecksLogOnlyWhenTheyFail) {
    LogCapture log;
    World world;
    auto* test = world.Add<AssertTest>("AssertTest");
    world.Frames(3);
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
    EXPECT_GE(test->r, 0);
    EXPECT_LE(test->r, 9);

    int asked = 0;
    // The comma expression counts the call and then yields the string, so asked would be 1 if a
    // passing check built its text.
    AssertTest::CheckF(true, [&] { return ++asked, std::string("never"); });
    EXPECT_EQ(asked, 0); // the text is only made for a failure
    AssertTest::CheckF(false, [] { return std::string("it failed"); });
    // A known r makes the logged text predictable. F returns its text for CheckF to log, while A
    // logs by itself, which gives two lines "r is 7" and, with "it failed", three errors in all.
    test->r = 7;
    AssertTest::CheckF(false, [test] { return test->F(); });
    int ran = 0;
    // The action runs only when the check fails, so of these two calls just the second raises ran.
    // That failure logs nothing by itself, which is why the error count below stays at 3.
    AssertTest::CheckA(true, [&] { ++ran; });
    AssertTest::CheckA(false, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    AssertTest::CheckA(false, [test] { test->A(); });
    EXPECT_EQ(log.Count(engine::LogType::Error), 3);
    EXPECT_EQ(Lines(log, "it failed"), 1);
    EXPECT_EQ(Lines(log, "r is 7"), 2);
}

// The tree is Screen (canvas), Popup (the component under test), Body (canvas group), Content
// (popup content). The component must find Body's group without being told, and must end up with a
// canvas group for Content although none is added here.
TEST(TestSceneComponentsTest, PopupBugShowThenHideAtOnceEndsEachAnimation) {
    World world;
    engine::RectTransform* screen = Rect("Screen");
    screen->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* root = Rect("Popup", screen->gameObject());
    // This is the resting place of the hidden popup: showing moves it to 0, and hiding brings it
    // back to -900.
    root->AnchoredPosition({0, -900});
    auto* bug = root->gameObject()->AddComponent<PopupBug>();
    engine::RectTransform* body = Rect("Body", root->gameObject());
    auto* group = body->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* panel = Rect("Content", body->gameObject());
    panel->gameObject()->AddComponent<UIPopupContent>();
    world.Frames(3);
    ASSERT_EQ(bug->canvasGroup.Get(), group);
    ASSERT_TRUE(bug->contentCanvasGroup);
    EXPECT_FALSE(body->gameObject()->ActiveSelf()); // hidden one frame after start
    EXPECT_FALSE(bug->contentCanvasGroup->blocksRaycasts);

    // Shown alone: in full view, the content takes taps.
    bug->Show();
    world.Frames(3);
    EXPECT_GT(panel->LocalScale().x, 1.0f); // the pop swells it mid-fade
    // Eighteen frames in all are enough for the show to finish. The exact float comparisons below
    // require the animation to land on its end values, not just near them.
    world.Frames(15);
    EXPECT_TRUE(body->gameObject()->ActiveSelf());
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(panel->LocalScale().x, 1.0f);
    EXPECT_EQ(root->AnchoredPosition().x, 0.0f);
    EXPECT_EQ(root->AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(bug->contentCanvasGroup->blocksRaycasts);

    // Both at once: neither stops the other. The show ends first (content takes taps again), then the
    // hide puts the body away.
    int done = 0;
    // The hide starts before the show has run a single frame. Its callback must still come exactly
    // once.
    bug->Show();
    bug->Hide([&] { ++done; });
    world.Frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(body->gameObject()->ActiveSelf());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(panel->LocalScale().x, 1.0f);
    EXPECT_EQ(root->AnchoredPosition().y, -900.0f);
    // Unlike the first hidden state after the start, the content group still blocks raycasts here,
    // although the body is inactive.
    EXPECT_TRUE(bug->contentCanvasGroup->blocksRaycasts);
}

TEST(TestSceneComponentsTest, TweeningKinds) {
    LogCapture log;
    World world;
    auto* tweening = world.Add<Tweening>("Tweening");
    engine::RectTransform* picture = Rect("Image");
    tweening->image = picture->gameObject()->AddComponent<engine::Image>();
    // The curve goes from 1 at time 0 to 2 at time 1. Thirty frames are about half a second, so
    // the scale is then near 1.5; after 65 frames the curve has ended and "done" has been logged.
    tweening->curve.keys = {{0, 1}, {1, 2}};

    tweening->Animate(3); // nothing
    world.Frames(2);
    EXPECT_EQ(engine::TweenService::Instance()->ActiveCount(), 0u);

    // Kind 2: the curve by hand, on all three axes.
    tweening->Animate(2);
    world.Frames(30);
    EXPECT_NEAR(picture->LocalScale().x, 1.5f, 0.05f);
    EXPECT_EQ(picture->LocalScale().z, picture->LocalScale().x);
    EXPECT_EQ(Lines(log, "done"), 0);
    world.Frames(35);
    EXPECT_EQ(Lines(log, "done"), 1);
    EXPECT_GT(picture->LocalScale().x, 1.9f);

    // Kind 1: down to 0 and back in 2 s, "done", then up to 1.25 and back.
    picture->LocalScale({1, 1, 1});
    tweening->Animate(1);
    // Frame 61 is just past one second, the lowest point. With 63 more, 124 frames pass the
    // two-second mark and log the second "done", the first being kind 2's. Another 15 catch the
    // scale on its way to or from 1.25, and 30 more bring it back to 1.
    world.Frames(61);
    EXPECT_NEAR(picture->LocalScale().x, 0.0f, 0.05f);
    world.Frames(63);
    EXPECT_EQ(Lines(log, "done"), 2);
    world.Frames(15);
    EXPECT_GT(picture->LocalScale().x, 1.15f);
    world.Frames(30);
    EXPECT_NEAR(picture->LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(engine::TweenService::Instance()->ActiveCount(), 0u);
}

TEST(TestSceneComponentsTest, RenderSpritesAndTextPageSwitchesEachPart) {
    World world;
    // Starts from 30 so that the 60 checked below can only have been set by the page.
    world.player.TargetFrameRate(30);
    engine::RectTransform* canvasRect = Rect("Canvas");
    auto* page = world.Add<RenderSpritesAndText>("Page");
    page->canvas = canvasRect->gameObject()->AddComponent<engine::Canvas>();
    page->background =
        Rect("Background", canvasRect->gameObject())->gameObject()->AddComponent<engine::Image>();
    engine::GameObject* scroll = Rect("Scroll", canvasRect->gameObject())->gameObject();
    page->scrollRect = scroll->AddComponent<engine::ScrollRect>();
    page->image = scroll->AddComponent<engine::Image>();
    page->mask = scroll->AddComponent<engine::RectMask2D>();
    page->content = Rect("Content", scroll);
    world.Frames(1);
    EXPECT_EQ(world.player.TargetFrameRate(), 60);

    engine::GuiContext gui{800, 1000};
    engine::GuiDrawerToken token =
        engine::Gui::AddDrawer([page] { page->Draw(engine::Rect(0, 0, 800, 1000)); });
    // A toggle that isn't found records a failure as well as returning false, so a wrong name
    // can't pass for a disabled one.
    auto enabled = [&](const char* text) {
        gui.Frame(1.0f / 60);
        const engine::GuiItem* item = gui.Find(text, engine::GuiItem::Kind::Toggle);
        EXPECT_NE(item, nullptr) << text;
        return item && item->enabled;
    };
    for (const char* name : {"Canvas", "Background", "ScrollRect", "Image", "Mask", "Content"})
        EXPECT_TRUE(enabled(name)) << name;

    PressGuiControl(gui, "Image", false);
    EXPECT_FALSE(page->image->Enabled());
    PressGuiControl(gui, "Mask", false);
    EXPECT_FALSE(page->mask->Enabled());
    PressGuiControl(gui, "Content", false);
    EXPECT_FALSE(page->content->gameObject()->ActiveSelf());

    // The scroll object also carries the image and the mask and is the parent of Content, so
    // switching it off disables those three toggles. Background is its sibling and stays enabled.
    PressGuiControl(gui, "ScrollRect", false);
    EXPECT_FALSE(scroll->ActiveSelf());
    for (const char* below : {"Image", "Mask", "Content"})
        EXPECT_FALSE(enabled(below)) << below;
    EXPECT_TRUE(enabled("Background"));

    PressGuiControl(gui, "Canvas", false);
    EXPECT_FALSE(canvasRect->gameObject()->ActiveSelf());
    for (const char* below : {"Background", "ScrollRect", "Image", "Mask", "Content"})
        EXPECT_FALSE(enabled(below)) << below;
    // The canvas comes back with the scroll object still inactive, so ScrollRect can be pressed
    // again while the toggles below it remain disabled.
    PressGuiControl(gui, "Canvas", false);
    EXPECT_TRUE(canvasRect->gameObject()->ActiveSelf());
    EXPECT_TRUE(enabled("ScrollRect"));
    PressGuiControl(gui, "Image", false); // still greyed out: the scroll rect is off
    // The image was switched off earlier, so a press that got through would have switched it on
    // again.
    EXPECT_FALSE(page->image->Enabled());
    engine::Gui::RemoveDrawer(token);
}

} // namespace
