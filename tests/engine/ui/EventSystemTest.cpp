#include "UITestScene.h"

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"

#include <string>
#include <vector>

using namespace engine;
using uitest::UIScene;

namespace {

std::vector<std::string> log;

// Writes "<object>.<event>" for every press and hover event it takes (like a button: no drag).
struct Tapper : Component,
                PointerDownHandler,
                PointerUpHandler,
                PointerClickHandler,
                PointerEnterHandler,
                PointerExitHandler {
    std::string Tag() const { return gameObject()->Name(); }
    void OnPointerDown(PointerEventData&) override { log.push_back(Tag() + ".down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back(Tag() + ".up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back(Tag() + ".click"); }
    void OnPointerEnter(PointerEventData&) override { log.push_back(Tag() + ".enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back(Tag() + ".exit"); }
};

// A tapper that also drags.
struct Recorder : Tapper, BeginDragHandler, DragHandler, EndDragHandler {
    void OnBeginDrag(PointerEventData& d) override {
        log.push_back(Tag() + ".beginDrag");
        beginAt = d.position;
    }
    void OnDrag(PointerEventData&) override { log.push_back(Tag() + ".drag"); }
    void OnEndDrag(PointerEventData&) override { log.push_back(Tag() + ".endDrag"); }
    Vector2 beginAt;
};

// Only takes clicks (a click handler without a down handler still becomes the pressed object).
struct ClickOnly : Component, PointerClickHandler {
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

struct EventSystemTest : UIScene {
    void SetUp() override {
        UIScene::SetUp();
        log.clear();
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    Input* input = Input::Instance();
};

using V = std::vector<std::string>;

TEST_F(EventSystemTest, RaycastTakesTheTopmostTargetAndSkipsWhatCannotBeHit) {
    auto* low = MakePanel("Low", nullptr, {0, 0}, {400, 400});
    auto* high = MakePanel("High", nullptr, {0, 0}, {200, 200});
    Vector2 centre = Center(high);
    EXPECT_EQ(Canvas::Raycast(centre).gameObject, high->gameObject());
    EXPECT_EQ(Canvas::RaycastAll(centre).size(), 2u);

    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    auto* image = high->gameObject()->GetComponent<Image>();
    auto* group = high->gameObject()->AddComponent<CanvasGroup>();
    const Case cases[] = {
        {"not a raycast target", [&] { image->raycastTarget = false; }, [&] { image->raycastTarget = true; }},
        {"inactive", [&] { high->gameObject()->SetActive(false); },
         [&] { high->gameObject()->SetActive(true); }},
        {"group blocks no raycasts", [&] { group->blocksRaycasts = false; },
         [&] { group->blocksRaycasts = true; }},
        {"graphic disabled", [&] { image->Enabled(false); }, [&] { image->Enabled(true); }},
    };
    for (const auto& c : cases) {
        c.apply();
        EXPECT_EQ(Canvas::Raycast(centre).gameObject, low->gameObject()) << c.what;
        c.undo();
        EXPECT_EQ(Canvas::Raycast(centre).gameObject, high->gameObject()) << c.what;
    }
    // An invisible group still blocks (a popup fading in covers the screen under it).
    group->alpha = 0.0f;
    EXPECT_EQ(Canvas::Raycast(centre).gameObject, high->gameObject());

    // A mask hides the parts of its children outside it from touches.
    auto* viewport = MakeRect("Viewport", nullptr, {0, 600}, {100, 100});
    viewport->gameObject()->AddComponent<RectMask2D>();
    auto* inside = MakePanel("Content", viewport->gameObject(), {0, 0}, {100, 1000});
    EXPECT_EQ(Canvas::Raycast(Center(viewport)).gameObject, inside->gameObject());
    EXPECT_EQ(Canvas::Raycast(Center(viewport) + Vector2{0, 300}).gameObject, nullptr);

    // A nested canvas without a raycaster of its own takes no touches.
    auto* nested = MakeRect("Nested", nullptr, {0, -600}, {100, 100});
    nested->gameObject()->AddComponent<Canvas>();
    MakePanel("InNested", nested->gameObject());
    EXPECT_EQ(Canvas::Raycast(Center(nested)).gameObject, nullptr);
    nested->gameObject()->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(Canvas::Raycast(Center(nested)).gameObject->Name(), "InNested");
}

TEST_F(EventSystemTest, TapGoesToTheFirstHandlerUpFromTheHitInOrder) {
    auto* button = MakeRect("Button");
    button->gameObject()->AddComponent<Recorder>();
    auto* label =
        MakePanel("Label", button->gameObject(), {0, 0}, {80, 40}); // hit, but no handler of its own
    Tap(Center(label));
    EXPECT_EQ(Take(), (V{"Button.enter", "Button.down", "Button.up", "Button.click", "Button.exit"}));

    // A click-only handler still gets its click.
    auto* plain = MakePanel("Plain", nullptr, {300, 0});
    auto* clickOnly = plain->gameObject()->AddComponent<ClickOnly>();
    Tap(Center(plain));
    EXPECT_EQ(clickOnly->clicks, 1);
}

TEST_F(EventSystemTest, ReleaseOffTheTargetGivesUpAndExitButNoClick) {
    auto* a = MakePanel("A", nullptr, {-300, 0});
    a->gameObject()->AddComponent<Tapper>();
    auto* b = MakePanel("B", nullptr, {300, 0});
    b->gameObject()->AddComponent<Tapper>();
    input->PointerDown(0, Center(a));
    Step();
    EXPECT_EQ(Take(), (V{"A.enter", "A.down"}));
    input->PointerMove(0, Center(b));
    Step();
    // A has no drag handler: nothing drags, hover moves over.
    EXPECT_EQ(Take(), (V{"A.exit", "B.enter"}));
    input->PointerUp(0, Center(b));
    Step();
    EXPECT_EQ(Take(), (V{"A.up", "B.exit"}));
}

// A pointer that jumps and presses in one frame presses where it landed; the presses that ended in a
// frame are listed for that frame, a press and its release in one frame included.
TEST_F(EventSystemTest, APressCountsWhereItLandsAndEndedPressesAreListedForTheFrame) {
    auto* a = MakePanel("A", nullptr, {-300, 0});
    a->gameObject()->AddComponent<Tapper>();
    auto* b = MakePanel("B", nullptr, {300, 0});
    b->gameObject()->AddComponent<Tapper>();
    input->PointerMove(0, Center(a)); // the mouse, not down: nothing hears it
    input->PointerMove(0, Center(b));
    input->PointerDown(0, Center(b));
    Step();
    EXPECT_EQ(Take(), (V{"B.enter", "B.down"}));
    EXPECT_EQ(input->GetTouch(0).pressPosition, Center(b));
    EXPECT_TRUE(input->Releases().empty());
    input->PointerUp(0, Center(b));
    Step();
    EXPECT_EQ(Take(), (V{"B.up", "B.click", "B.exit"}));
    ASSERT_EQ(input->Releases().size(), 1u);
    EXPECT_EQ(input->Releases()[0].pressPosition, Center(b));

    // A press and its release in one frame: no touch is left, the release is listed, for one frame.
    Tap(Center(a));
    EXPECT_EQ(Take(), (V{"A.enter", "A.down", "A.up", "A.click", "A.exit"}));
    EXPECT_EQ(input->TouchCount(), 0u);
    ASSERT_EQ(input->Releases().size(), 1u);
    EXPECT_EQ(input->Releases()[0].pressPosition, Center(a));
    EXPECT_EQ(input->Releases()[0].position, Center(a));
    Step();
    EXPECT_TRUE(input->Releases().empty());
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsOnTheDragTargetOffItsRect) {
    auto* a = MakePanel("A", nullptr, {0, 0}, {200, 200});
    auto* rec = a->gameObject()->AddComponent<Recorder>();
    Vector2 start = Center(a);
    input->PointerDown(0, start);
    input->PointerMove(0, start + Vector2{0, 9}); // under the 10 px threshold
    Step();
    EXPECT_EQ(Take(), (V{"A.enter", "A.down"}));
    input->PointerMove(0, start + Vector2{0, 10});
    Step();
    EXPECT_EQ(Take(), (V{"A.beginDrag", "A.drag"}));
    EXPECT_EQ(rec->beginAt, (start + Vector2{0, 10}));
    input->PointerMove(0, start + Vector2{0, 500}); // off its rect
    Step();
    EXPECT_EQ(Take(), (V{"A.exit", "A.drag"}));
    input->PointerUp(0, start + Vector2{0, 500});
    Step();
    // Pressed and dragging the same object: up, no click (released elsewhere), end drag.
    EXPECT_EQ(Take(), (V{"A.up", "A.endDrag"}));
}

TEST_F(EventSystemTest, ReleaseOrderIsUpClickEndDragExit) {
    auto* a = MakePanel("A", nullptr, {0, 0}, {400, 400});
    a->gameObject()->AddComponent<Recorder>();
    Vector2 start = Center(a);
    input->PointerDown(0, start);
    input->PointerMove(0, start + Vector2{30, 0});
    input->PointerUp(0, start + Vector2{30, 0});
    Step();
    EXPECT_EQ(Take(),
              (V{"A.enter", "A.down", "A.beginDrag", "A.drag", "A.up", "A.click", "A.endDrag", "A.exit"}));
}

TEST_F(EventSystemTest, PointersAreIndependentAndTheSwitchStopsEverything) {
    auto* a = MakePanel("A", nullptr, {-300, 0});
    a->gameObject()->AddComponent<Recorder>();
    auto* b = MakePanel("B", nullptr, {300, 0});
    b->gameObject()->AddComponent<Recorder>();
    auto* c = MakePanel("C", nullptr, {0, 400});
    c->gameObject()->AddComponent<Recorder>();
    input->PointerDown(1, Center(a));
    input->PointerDown(2, Center(b));
    input->PointerDown(3, Center(c));
    Step();
    EXPECT_EQ(input->TouchCount(), 3u); // the debug panel's three-finger touch
    EXPECT_EQ(Take(), (V{"A.enter", "A.down", "B.enter", "B.down", "C.enter", "C.down"}));
    input->PointerUp(2, Center(b));
    Step();
    EXPECT_EQ(Take(), (V{"B.up", "B.click", "B.exit"}));
    EXPECT_EQ(input->TouchCount(), 2u);

    // Input off: the objects under the pointers hear them leave; nothing else arrives.
    events->Enabled(false);
    EXPECT_EQ(Take(), (V{"A.exit", "C.exit"}));
    input->PointerUp(1, Center(a));
    input->PointerUp(3, Center(c));
    Tap(Center(b));
    EXPECT_TRUE(Take().empty());
    events->Enabled(true);
    Tap(Center(b), 5);
    EXPECT_EQ(Take(), (V{"B.enter", "B.down", "B.up", "B.click", "B.exit"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractableAndShowsItsState) {
    auto* rt = MakePanel("Ok");
    auto* button = rt->gameObject()->AddComponent<Button>();
    auto* image = rt->gameObject()->GetComponent<Image>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    Tap(Center(rt));
    EXPECT_EQ(clicks, 1);
    input->PointerDown(0, Center(rt));
    Step();
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(image->tint, button->colors.pressedColor);
    input->PointerUp(0, Center(rt));
    Step();
    EXPECT_EQ(clicks, 2);

    button->Interactable(false);
    EXPECT_EQ(image->tint, button->colors.disabledColor);
    Tap(Center(rt));
    button->Click();
    EXPECT_EQ(clicks, 2);

    button->Interactable(true);
    auto* group = root->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(Center(rt));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(image->tint, button->colors.disabledColor); // the frame's refresh saw the group
    group->interactable = true;
    Tap(Center(rt));
    EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, BackKeyPauseAndFocusArriveThroughTheSamePipeline) {
    struct Listener : Component {
        std::vector<std::string> heard;
        void Update() override {
            if (Input::Instance()->BackKeyDown()) heard.push_back("back");
        }
        void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    };
    auto* l = GameObject::Create("L")->AddComponent<Listener>();
    input->BackKey();
    input->ApplicationPause(true);
    input->ApplicationFocus(false);
    Step();
    Step(); // the back key is down for one frame only
    input->ApplicationPause(false);
    Step();
    EXPECT_EQ(l->heard, (V{"pause", "blur", "back", "resume"}));
}

TEST_F(EventSystemTest, HandlerThatSwitchesInputOffMidTapIsSafe) {
    auto* rt = MakePanel("Ok");
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->onClick.Subscribe([&] { events->Enabled(false); });
    auto* other = MakePanel("Other", nullptr, {400, 0});
    other->gameObject()->AddComponent<Recorder>();
    input->PointerDown(0, Center(rt));
    input->PointerUp(0, Center(rt));
    input->PointerDown(1, Center(other)); // same frame, after the switch went off
    Step();
    EXPECT_FALSE(events->Enabled());
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(events->PointerCount(), 0u);
}

} // namespace

namespace {

// Raycasts and drawing skip subtrees by cached bounds; the cache must follow every change below.
TEST_F(EventSystemTest, HitsFollowChildrenThatLeaveTheirParentsRect) {
    auto* parent = MakeRect("Parent", nullptr, {0, 0}, {100, 100});
    Vector2 far = Center(parent) + Vector2{300, 0};
    EXPECT_EQ(Canvas::Raycast(far).gameObject, nullptr); // bounds now cached
    auto* child = MakePanel("Child", parent->gameObject(), {300, 0}, {50, 50});
    EXPECT_EQ(Canvas::Raycast(far).gameObject, child->gameObject());

    auto* grandchild = MakePanel("Grandchild", child->gameObject(), {0, 0}, {20, 20});
    EXPECT_EQ(Canvas::Raycast(far).gameObject, grandchild->gameObject());
    grandchild->AnchoredPosition({0, 400});
    EXPECT_EQ(Canvas::Raycast(far + Vector2{0, 400}).gameObject, grandchild->gameObject());
    EXPECT_EQ(Canvas::Raycast(far).gameObject, child->gameObject());

    // A stretched child grows with its parent.
    auto* fill = MakePanel("Fill", parent->gameObject());
    fill->Stretch();
    Vector2 edge = Center(parent) + Vector2{-400, 0};
    EXPECT_EQ(Canvas::Raycast(edge).gameObject, nullptr);
    parent->SizeDelta({1000, 100});
    EXPECT_EQ(Canvas::Raycast(edge).gameObject, fill->gameObject());

    // Moved to another parent, it is found there; a zero scale hides a subtree from touches.
    grandchild->SetParent(parent, false);
    grandchild->AnchoredPosition({-300, 300});
    EXPECT_EQ(Canvas::Raycast(Center(grandchild)).gameObject, grandchild->gameObject());
    parent->LocalScale({0, 0, 1});
    EXPECT_EQ(Canvas::Raycast(Center(parent)).gameObject, nullptr);
    EXPECT_TRUE(Canvas::FrameDrawList().empty());
}

} // namespace

namespace {

// A handler may destroy what it handles at once; the rest of the tap goes on without it.
TEST_F(EventSystemTest, HandlersMayDestroyTheirObjectsAtOnce) {
    struct Destroyer : Tapper {
        void OnPointerClick(PointerEventData& d) override {
            Tapper::OnPointerClick(d);
            Object::DestroyImmediate(gameObject()->Parent());
        }
    };
    auto* parent = MakeRect("Parent");
    auto* rt = MakePanel("Self", parent->gameObject());
    rt->gameObject()->AddComponent<Destroyer>();
    Tap(Center(rt));
    EXPECT_EQ(Take(), (V{"Self.enter", "Self.down", "Self.up", "Self.click"}));
    EXPECT_EQ(Canvas::Raycast(Center(root->GetComponent<RectTransform>())).gameObject, nullptr);
    Tap({10, 10});
}

} // namespace
