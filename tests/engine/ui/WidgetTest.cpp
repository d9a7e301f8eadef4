/*
 * Exercises scroll views, toggles, sliders, layout groups and cloned buttons as a player would
 * meet them. Pointer and wheel input goes into the shared Input, and Step runs the frames in which
 * the widgets react; layouts are recomputed by that same frame or on demand through Rebuild.
 * Expected positions are worked out from the sizes set up in each test and measured mostly
 * relative to the parent's edge. Several tests carry state from one check to the next, so the
 * order of their steps matters.
 */
#include "UITestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>
#include <vector>

using namespace engine;
using uitest::UIScene;

namespace {

using WidgetTest = UIScene;

// A vertical scroll view: a 400 x 600 viewport with a 400 x 2000 content anchored at its top.
struct ScrollView {
    // Sits on the same game object as `viewport`; `content` is its child. The pointers are only
    // borrowed from the scene built in SetUp.
    ScrollRect* scroll;
    RectTransform* viewport;
    RectTransform* content;
};

struct ScrollTest : UIScene {
    ScrollView sv;
    void SetUp() override {
        // The base set-up comes first because the scroll view is parented to the root canvas it
        // creates.
        UIScene::SetUp();
        sv = MakeScrollView();
    }
    ScrollView MakeScrollView() {
        // The view is a panel because its image is what takes touches and wheel input where no
        // child lies; the content has no graphic of its own.
        auto* view = MakePanel("Scroll", nullptr, {0, 0}, {400, 600});
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        view->gameObject()->AddComponent<RectMask2D>();
        auto* content = MakeRect("Content", view->gameObject(), {0, 0}, {0, 2000});
        // Anchored and pivoted at the top edge, the content is as wide as the view and its
        // anchored y is the distance scrolled: 0 at the top, 2000 - 600 = 1400 at the bottom.
        content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
        scroll->content = content;
        scroll->horizontal = false;
        return {scroll, view, content};
    }
};

TEST_F(ScrollTest, DragOnAChildButtonScrollsAndCancelsItsClick) {
    auto* rt = MakePanel("Item", sv.content->gameObject());
    rt->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {300, 100}); // near the top of the content
    auto* button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    Input* input = Input::Instance();

    Vector2 p = Center(rt);
    EXPECT_EQ(sv.scroll->VerticalNormalizedPosition(), 1.0f); // at the top
    input->PointerDown(0, p);
    Step();
    EXPECT_TRUE(button->IsPressed());
    // Past the threshold the drag goes to the scroll view: the button is released without a click.
    input->PointerMove(0, p + Vector2{0, 20});
    Step();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_TRUE(sv.scroll->IsDragging());
    input->PointerMove(0, p + Vector2{0, 320});
    Step();
    // The content follows the pointer from where the drag began (20 px above the press).
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 300.0f, 1e-3f);
    input->PointerUp(0, p + Vector2{0, 320});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(sv.scroll->IsDragging());
    // Inertia carries it on, slowing down, and it never passes the bottom end for long.
    float afterRelease = sv.content->AnchoredPosition().y;
    Step(5);
    EXPECT_GT(sv.content->AnchoredPosition().y, afterRelease);
    // Ten seconds of frames let the motion die out completely, so the velocity can be compared
    // with exactly zero.
    Step(600);
    EXPECT_EQ(sv.scroll->velocity, (Vector2{0, 0}));
    EXPECT_LE(sv.content->AnchoredPosition().y, 1400.0f + 0.5f);

    // A tap without motion still clicks.
    sv.scroll->VerticalNormalizedPosition(1.0f);
    // The view has to be back at the top first: scrolled by 300 or more, the item lies above the
    // viewport and the mask keeps touches from it. Its centre is read after the jump for the same
    // reason.
    Tap(Center(rt));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ElasticEndsSpringBackAndNormalizedPositionsMapToTheEnds) {
    // Normalized positions count from the bottom, so y is (1 - n) x 1400: 0 gives 1400 and 0.5
    // gives 700.
    sv.scroll->VerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 1400.0f, 1e-3f);
    sv.scroll->VerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 700.0f, 1e-3f);
    sv.scroll->VerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 0.0f, 1e-3f);

    // Pulled down past the top: the content lags behind the finger, then springs back after release.
    Input* input = Input::Instance();
    Vector2 p = Center(sv.viewport);
    input->PointerDown(0, p);
    // The first move only crosses the 10 px drag threshold, and the drag counts from there. The
    // second pulls 200 further, so a content that followed the finger fully would stand at -200;
    // the strict bounds below demand less than that but more than nothing.
    input->PointerMove(0, p - Vector2{0, 10});
    input->PointerMove(0, p - Vector2{0, 210});
    Step();
    float pulled = sv.content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f);
    input->PointerUp(0, p - Vector2{0, 210});
    Step(120);
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 0.0f, 0.5f);

    std::vector<float> seen;
    sv.scroll->onValueChanged.Subscribe([&](Vector2 v) { seen.push_back(v.y); });
    sv.scroll->VerticalNormalizedPosition(0.25f);
    // Reading after a frame, and only the last value, leaves open when and how often the change is
    // reported.
    Step();
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 0.25f, 1e-4f);
}

TEST_F(ScrollTest, WheelOverTheViewOrAChildScrollsLikeADragAndStopsAtTheEnds) {
    auto* rt = MakePanel("Item", sv.content->gameObject());
    rt->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {300, 100});
    rt->gameObject()->AddComponent<Button>();
    Input* input = Input::Instance();
    struct Case {
        const char* what;
        bool overButton;
        Vector2 delta;
        // The content's absolute position after this case, not the change it makes. The cases
        // share one scroll view and add up: 0, 300, 300, then 300 + 150 = 450, and finally 1400
        // where the end stops it. Reordering them changes the expected values.
        float expectedY;
    };
    const Case cases[] = {
        {"up, past the top end: stays", true, {0, -80}, 0.0f},
        {"down, over a button", true, {0, 300}, 300.0f},
        {"nothing", false, {0, 0}, 300.0f},
        {"a sideways swipe on a vertical view", false, {150, 0}, 450.0f},
        {"far down: stops at the bottom end", false, {0, 5000}, 1400.0f},
    };
    for (const Case& c : cases) {
        // The button's centre is usable only while the content is near the top; after the 300
        // scroll it has left the viewport, so the later cases aim at the view itself.
        input->Scroll(c.overButton ? Center(rt) : Center(sv.viewport), c.delta);
        Step();
        EXPECT_NEAR(sv.content->AnchoredPosition().y, c.expectedY, 1e-3f) << c.what;
    }
    Step(120);
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 1400.0f, 1e-3f) << "no spring back after a wheel";
    // outside the view nothing scrolls
    input->Scroll(Center(sv.viewport) + Vector2{0, 2000}, {0, -500});
    Step();
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 1400.0f, 1e-3f);
}

TEST_F(WidgetTest, ToggleRaisesOnlyOnChange) {
    auto* rt = MakePanel("Toggle");
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    auto* check = MakePanel("Check", rt->gameObject());
    toggle->graphic = check->gameObject()->GetComponent<Image>();
    std::vector<bool> changes;
    toggle->onValueChanged.Subscribe([&](bool v) { changes.push_back(v); });

    toggle->IsOn(true); // already on
    EXPECT_TRUE(changes.empty());
    Tap(Center(rt));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(check->gameObject()->GetComponent<Image>()->tint.a, 0.0f);
    // Of these four calls only the last one notifies: the first repeats the state left by the tap,
    // the second changes it silently, and the third finds it already on. With the tap's own change
    // that makes two entries, both false.
    toggle->IsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    toggle->IsOn(true);
    toggle->IsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

TEST_F(WidgetTest, SliderJumpsOnTapFollowsDragAndTellsTheEnd) {
    auto* rt = MakePanel("Slider", nullptr, {0, 0}, {400, 40});
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    auto* fill = MakeRect("Fill", rt->gameObject());
    fill->Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    slider->fillRect = fill;
    std::vector<float> values;
    int ends = 0;
    slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    slider->onEndDrag.Subscribe([&] { ++ends; });

    Rect r = rt->WorldRect();
    Tap({r.x + 100, r.y + 20}); // a quarter along
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(fill->Width(), 100.0f, 1e-3f);
    EXPECT_EQ(ends, 0);

    Input* input = Input::Instance();
    input->PointerDown(0, {r.x + 200, r.y + 20});
    // Four pixels are fewer than the event system's usual 10 px threshold, yet they must count:
    // 204 / 400 = 0.51.
    input->PointerMove(0, {r.x + 204, r.y + 20}); // no threshold for sliders
    Step();
    EXPECT_NEAR(slider->Value(), 0.51f, 1e-4f);
    input->PointerMove(0, {r.x + 900, r.y + 20}); // beyond the end: clamped
    input->PointerUp(0, {r.x + 900, r.y + 20});
    Step();
    EXPECT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(ends, 1);
    // One entry for each change: 0.25 from the tap, 0.5 from the press, 0.51 from the short move
    // and 1.0 from the clamped one. The releases add none.
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(WidgetTest, GridLayoutPlacesChildrenRowMajorAndSkipsInactiveOnes) {
    auto* grid = MakeRect("Grid", nullptr, {0, 0}, {500, 500});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100, 50};
    layout->spacing = {10, 5};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->padding = {20, 0, 30, 0};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(MakeRect("Cell", grid->gameObject()));
    Step();
    struct Expect {
        int index;
        Vector2 topLeft; // from the grid's top-left corner, y down
    };
    // With padding 20 on the left and 30 at the top, a cell starts at x = 20 + column x (100 + 10)
    // and y = 30 + row x (50 + 5). Index 4 is column 1, row 1: (130, 85).
    const Expect expect[] = {{0, {20, 30}}, {1, {130, 30}}, {2, {240, 30}}, {3, {20, 85}}, {4, {130, 85}}};
    Rect g = grid->WorldRect();
    for (const auto& e : expect) {
        Rect c = cells[e.index]->WorldRect();
        EXPECT_NEAR(c.x - g.x, e.topLeft.x, 1e-3f) << e.index;
        // World y points up, so distances from the top are taken between the upper edges.
        EXPECT_NEAR(g.yMax() - c.yMax(), e.topLeft.y, 1e-3f) << e.index;
        EXPECT_NEAR(c.width, 100.0f, 1e-3f);
    }
    EXPECT_EQ(layout->RowCount(), 2);
    EXPECT_FLOAT_EQ(layout->PreferredSize(1), 30 + 2 * 50 + 5);

    // A hidden cell leaves no gap, and the next frame's layout notices by itself.
    cells[1]->gameObject()->SetActive(false);
    Step();
    Rect c2 = cells[2]->WorldRect();
    EXPECT_NEAR(c2.x - g.x, 130.0f, 1e-3f);
    cells[4]->SetAsFirstSibling();
    layout->Rebuild(); // on demand, same frame
    EXPECT_NEAR(cells[4]->WorldRect().x - g.x, 20.0f, 1e-3f);
}

// The frame's layout pass follows every kind of change to a group without being asked: a child hidden or
// shown again, added, moved, the group resized.
TEST_F(WidgetTest, LayoutFollowsChangesByTheNextFrame) {
    auto* row = MakeRect("Row", nullptr, {0, 0}, {600, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->childForceExpandWidth = false;
    h->childAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(MakeRect("Item", row->gameObject(), {0, 0}, {100, 50}));
    Step();
    // Measured from the row's left edge, which itself moves when the row is narrowed around its
    // centre.
    auto x = [&](RectTransform* item) { return item->WorldRect().x - row->WorldRect().x; };
    struct Case {
        const char* change;
        std::function<void()> apply;
        int item; // the item looked at
        float x;  // its place in the row after the next frame
    };
    // Each case builds on the one before. The children are packed and centred, so the first starts
    // at (row width - 100 x count) / 2: with two shown in 600 that is 200, with four it is 100,
    // and with four in 400 it is 0.
    const Case cases[] = {
        {"hide the first", [&] { items[0]->gameObject()->SetActive(false); }, 1, 200},
        {"show it again", [&] { items[0]->gameObject()->SetActive(true); }, 1, 250},
        {"add a fourth",
         [&] {
             items.push_back(MakeRect("Item", row->gameObject(), {0, 0}, {100, 50}));
         },
         3, 400},
        {"move the third first", [&] { items[2]->SetAsFirstSibling(); }, 2, 100},
        {"narrow the row",
         [&] {
             row->SizeDelta({400, 100});
         },
         2, 0},
    };
    for (const Case& c : cases) {
        c.apply();
        Step();
        // The item is looked up only after the change, since the fourth does not exist until its
        // case has run.
        EXPECT_NEAR(x(items[c.item]), c.x, 1e-3f) << c.change;
    }

    // A group moved into another is laid out after it in the same pass, in the width the outer gave it.
    auto* inner = MakeRect("Inner", nullptr, {0, 0}, {200, 50});
    auto* ih = inner->gameObject()->AddComponent<HorizontalLayoutGroup>();
    ih->childForceExpandWidth = false;
    ih->childAlignment = TextAnchor::UpperCenter;
    auto* cell = MakeRect("Cell", inner->gameObject(), {0, 0}, {100, 50});
    auto* column = MakeRect("Column", nullptr, {0, 0}, {800, 400});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->childControlWidth = true;
    v->childForceExpandWidth = true;
    Step();
    // Inner has already been laid out at 200 wide, and its group was added before the column's.
    // Centring the cell before the column widens Inner would leave it at (200 - 100) / 2 = 50
    // instead of (800 - 100) / 2 = 350.
    inner->gameObject()->SetParent(column->gameObject());
    Step();
    EXPECT_NEAR(inner->Width(), 800.0f, 1e-3f);
    EXPECT_NEAR(cell->WorldRect().x - inner->WorldRect().x, 350.0f, 1e-3f);
}

TEST_F(WidgetTest, HorizontalAndVerticalLayoutsSpaceTheirChildren) {
    auto* row = MakeRect("Row", nullptr, {0, 0}, {600, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 24;
    h->childForceExpandWidth = false;
    h->childAlignment = TextAnchor::MiddleCenter;
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(MakeRect("Item", row->gameObject(), {0, 0}, {112, 152}));
    h->Rebuild();
    Rect r = row->WorldRect();
    // 3 x 112 + 2 x 24 = 384 wide, centred in 600: starts at 108.
    EXPECT_NEAR(items[0]->WorldRect().x - r.x, 108.0f, 1e-3f);
    EXPECT_NEAR(items[1]->WorldRect().x - r.x, 244.0f, 1e-3f);
    EXPECT_NEAR(items[2]->WorldRect().x - r.x, 380.0f, 1e-3f);
    // The items are taller than the row, 152 against 100, and still centre on it, overhanging by
    // 26 at each edge.
    EXPECT_NEAR(items[0]->WorldRect().Center().y, r.Center().y, 1e-3f);

    auto* column = MakeRect("Column", nullptr, {0, 0}, {200, 600});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->childControlHeight = true;
    v->childControlWidth = true;
    v->childForceExpandHeight = false;
    v->spacing = 10;
    auto* a = MakeRect("A", column->gameObject());
    a->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 50;
    auto* b = MakeRect("B", column->gameObject());
    auto* bl = b->gameObject()->AddComponent<LayoutElement>();
    bl->preferredHeight = 30;
    bl->flexibleHeight = 1; // takes the rest
    v->Rebuild();
    EXPECT_NEAR(a->Height(), 50.0f, 1e-3f);
    // Preferred heights and spacing use 50 + 30 + 10 = 90 of 600; the spare 510 goes to B alone,
    // giving 30 + 510 = 540.
    EXPECT_NEAR(b->Height(), 540.0f, 1e-3f);
    EXPECT_NEAR(a->Width(), 200.0f, 1e-3f);
    EXPECT_NEAR(column->WorldRect().yMax() - b->WorldRect().yMax(), 60.0f, 1e-3f);
}

} // namespace

namespace {

TEST_F(WidgetTest, ClonedButtonTargetsItsOwnImageAndKeepsNoListeners) {
    auto* rt = MakePanel("Cell");
    auto* button = rt->gameObject()->AddComponent<Button>();
    int originalClicks = 0;
    button->onClick.Subscribe([&] { ++originalClicks; });
    GameObject* copy = GameObject::Instantiate(rt->gameObject(), root);
    auto* copyRt = RectTransform::Of(copy);
    // The copy is moved clear of the original, or the two would overlap and one tap point could
    // not tell them apart.
    copyRt->AnchoredPosition({0, 400});
    auto* copyButton = copy->GetComponent<Button>();
    ASSERT_NE(copyButton, nullptr);
    // The reference inside the clone must lead to the clone's own image; otherwise pressing the
    // copy would tint the original.
    EXPECT_EQ(copyButton->targetGraphic.Get(), copy->GetComponent<Image>());
    int copyClicks = 0;
    copyButton->onClick.Subscribe([&] { ++copyClicks; });
    Tap(Center(copyRt));
    EXPECT_EQ(copyClicks, 1);
    EXPECT_EQ(originalClicks, 0);
    Tap(Center(rt));
    EXPECT_EQ(originalClicks, 1);
}

} // namespace
