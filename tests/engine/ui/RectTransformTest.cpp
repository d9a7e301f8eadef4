/*
 * Checks rect geometry, canvas scaling, reparenting, the draw list and text sizing on a headless
 * canvas. The rect tests build objects under the fixture's root and read results straight back
 * without stepping a frame, so getters have to reflect the setters called just before them. World
 * positions are screen pixels, which equal canvas units while the screen keeps its 1080 x 1920
 * size. The scaler test needs no scene and feeds screen sizes to a bare CanvasScaler.
 */
#include "UITestScene.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <cmath>

using namespace engine;
using uitest::UIScene;

namespace {

using RectTransformTest = UIScene;

// Compares x and y only; the corner's z is ignored. The label tells the cases of a loop apart when
// one fails.
void ExpectNear(Vector3 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(RectTransformTest, WorldCornersFollowAnchorsPivotAndTheScaler) {
    // A 540 x 960 screen: the 1080 x 1920 reference canvas is scaled by 0.5.
    Display::Size({540, 960});
    // No frame runs in this test, so the root canvas is brought up to date by hand before its
    // scale is read.
    Canvas::UpdateRootCanvases();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    auto* panel = MakeRect("Panel", nullptr, {0, 0}, {1000, 1800}); // centred in the canvas

    struct Case {
        const char* name;
        // Anchors are fractions of the parent's rect, pos offsets the pivot from the anchor, and
        // size is added to the span between the anchors. In the top-left case the pivot lands at
        // (-500 + 10, 900 - 20) = (-490, 880) from the centre; adding (540, 960) gives (50, 1840),
        // and halving that gives the screen's upper-left corner (25, 920).
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        Vector2 lowerLeft, upperRight; // world (screen) corners
    };
    // Panel spans canvas x -500..500, y -900..900 around the canvas centre (540, 960 in canvas units).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {220, 455}, {320, 505}},
        {"pivot lower-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {200, 100}, {270, 480}, {370, 530}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {25, 895}, {75, 920}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {45, 80}, {495, 880}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 120}, {20, 50}, {520, 110}},
    };
    for (const auto& c : cases) {
        auto* rt = MakeRect(c.name, panel->gameObject());
        rt->Set(c.anchorMin, c.anchorMax, c.pivot, c.pos, c.size);
        auto corners = rt->GetWorldCorners();
        // Corners run clockwise from the lower left, so entries 1 and 3 mix the coordinates of the
        // two expected corners.
        ExpectNear(corners[0], c.lowerLeft, c.name);
        ExpectNear(corners[1], {c.lowerLeft.x, c.upperRight.y}, c.name);
        ExpectNear(corners[2], c.upperRight, c.name);
        ExpectNear(corners[3], {c.upperRight.x, c.lowerLeft.y}, c.name);
    }
}

TEST(CanvasScalerTest, ScaleFollowsWidthHeightOrBetween) {
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    struct Case {
        Vector2 screen;
        float match, expected;
    };
    // Match 0 takes the width ratio and 1 the height ratio. Between them the blend is logarithmic:
    // for 1080 x 2340 the ratios are 1 and 1.21875, and 1.21875 to the power 0.55 is 1.1149, where
    // a linear mix would give 1.1203.
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f},       {{540, 960}, 1.0f, 0.5f},       {{1080, 2340}, 0.0f, 1.0f},
        {{1080, 2340}, 1.0f, 1.21875f}, {{1080, 2340}, 0.55f, 1.1149f}, {{1536, 2048}, 0.0f, 1.4222f},
    };
    for (const auto& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-3f)
            << c.screen.x << "x" << c.screen.y;
    }
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2.0f;
    EXPECT_EQ(scaler.ComputeScaleFactor({100, 100}), 2.0f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndScreenPointsRoundTrip) {
    auto* parent = MakeRect("Parent", nullptr, {0, 0}, {400, 300});
    auto* child = MakeRect("Child", parent->gameObject());
    child->Set({0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {-40, 50});
    EXPECT_FLOAT_EQ(child->Width(), 360.0f);
    child->SetSizeWithCurrentAnchors(Axis::Horizontal, 100.0f);
    EXPECT_FLOAT_EQ(child->Width(), 100.0f);
    // The anchors span the parent's 400, so a width of 100 is stored as 100 - 400 = -300.
    // Vertically the anchors coincide, and there the delta is the height itself.
    EXPECT_FLOAT_EQ(child->SizeDelta().x, -300.0f);
    child->SetSizeWithCurrentAnchors(Axis::Vertical, 80.0f);
    EXPECT_FLOAT_EQ(child->Height(), 80.0f);

    // The parent's size change reaches the stretched child.
    parent->SizeDelta({600, 300});
    EXPECT_FLOAT_EQ(child->Width(), 300.0f);

    // Turning and scaling the parent makes the round trip below undo both; the child's RotationZ
    // then reports the inherited 90 degrees.
    parent->LocalRotationZ(90.0f);
    parent->LocalScale({2, 2, 1});
    Vector2 local{12, -7};
    Vector2 screen = child->LocalToScreenPoint(local);
    Vector2 back = child->ScreenPointToLocal(screen);
    EXPECT_NEAR(back.x, local.x, 1e-3f);
    EXPECT_NEAR(back.y, local.y, 1e-3f);
    EXPECT_NEAR(child->RotationZ(), 90.0f, 1e-4f);
}

TEST_F(RectTransformTest, ReparentKeepsWorldPlacementOrLocalValues) {
    auto* a = MakeRect("A", nullptr, {-200, 0}, {100, 100});
    a->LocalScale({2, 2, 1});
    a->LocalRotationZ(30);
    auto* b = MakeRect("B", nullptr, {300, 100}, {100, 100});
    auto* item = MakeRect("Item", a->gameObject(), {10, 20}, {50, 50});
    Vector3 world = item->Position();
    Vector3 lossy = item->LossyScale();

    // B is neither scaled nor turned, so Item's own scale and rotation must absorb what it used to
    // inherit from A.
    item->SetParent(b, true);
    EXPECT_EQ(item->gameObject()->Parent(), b->gameObject());
    EXPECT_NEAR(item->Position().x, world.x, 1e-3f);
    EXPECT_NEAR(item->Position().y, world.y, 1e-3f);
    EXPECT_NEAR(item->LossyScale().x, lossy.x, 1e-4f);
    EXPECT_NEAR(item->RotationZ(), 30.0f, 1e-3f);

    item->SetParent(a, false);
    item->AnchoredPosition({0, 0});
    EXPECT_NEAR(item->Position().x, a->Position().x, 1e-3f);
    EXPECT_NEAR(item->Position().y, a->Position().y, 1e-3f);
}

TEST_F(RectTransformTest, DrawListFollowsSiblingOrderAndCarriesAlphaAndClip) {
    auto* back = MakePanel("Back", nullptr, {0, 0}, {300, 300});
    auto* front = MakePanel("Front", nullptr, {0, 0}, {300, 300});
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    front->gameObject()->GetComponent<Image>()->color = {1, 0, 0, 0.8f};
    auto list = Canvas::FrameDrawList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].graphic->gameObject(), back->gameObject());
    EXPECT_EQ(list[1].graphic->gameObject(), front->gameObject());
    EXPECT_NEAR(list[1].color.a, 0.4f, 1e-5f);

    front->SetAsFirstSibling();
    back->gameObject()->AddComponent<RectMask2D>();
    // Inner is drawn after its parent, which puts it third, and its clip is Back's 300 width
    // rather than its own 1000.
    auto* inner = MakePanel("Inner", back->gameObject(), {0, 0}, {1000, 1000});
    (void)inner;
    list = Canvas::FrameDrawList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].graphic->gameObject(), front->gameObject());
    EXPECT_TRUE(list[2].clipped);
    EXPECT_NEAR(list[2].clip.width, 300.0f, 1e-3f);

    back->gameObject()->SetActive(false);
    EXPECT_EQ(Canvas::FrameDrawList().size(), 1u);
}

TEST_F(RectTransformTest, TextBestFitAndRichTextRuns) {
    auto* rt = MakeRect("Label", nullptr, {0, 0}, {200, 40});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->text = "Hello <color=#FF0000>red</color> <size=20>big</size>";
    auto runs = text->Runs();
    // The plain space between the two tags is a run of its own, which makes "big" the fourth.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].text, "red");
    ASSERT_TRUE(runs[1].color);
    EXPECT_EQ(*runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[3].size, 20);
    EXPECT_EQ(text->PlainText(), "Hello red big");

    // Headless metrics: 0.5 x size per character, 1.15 x size per line; best fit keeps a pixel spare.
    text->text = "ABCDEFGHIJ"; // 10 characters
    text->bestFit = true;
    text->minSize = 8;
    text->maxSize = 60;
    text->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    EXPECT_EQ(text->ResolvedFontSize(), 33); // 10 x 17 = 170 wide would be 40; height 39 / 1.15 = 33.9
    rt->SizeDelta({60, 400});
    EXPECT_EQ(text->ResolvedFontSize(), 11); // width-bound: 10 x 5.5 = 55 fits 59, 10 x 6 = 60 doesn't
    text->bestFit = false;
    EXPECT_EQ(text->ResolvedFontSize(), text->fontSize);

    // A malformed tag stays as written.
    text->text = "a <size=x>b";
    EXPECT_EQ(text->PlainText(), "a <size=x>b");
}

} // namespace
