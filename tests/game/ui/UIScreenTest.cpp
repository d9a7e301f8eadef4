/*
 * Drives a UIScreen on the fixture's fixed clock and checks where it stands, whether it takes
 * input and what it announces as it is shown and hidden, with and without animation. TestScreen
 * counts the completion hooks, and UIScreenTest builds the screen and reads its state. An animated
 * change waits a quarter second and slides for another, so the tests step to points before, within
 * and after the slide. The last test makes a plain change in the middle of a slide and checks that
 * the later call decides where the screen ends.
 */
#include "UISceneFixture.h"

#include "ui/UIScreen.h"

#include "engine/ui/CanvasGroup.h"

#include <utility>
#include <vector>

namespace {

using engine::Vector2;

struct TestScreen : UIScreen {
    int showsCompleted = 0;
    int hidesCompleted = 0;
    void OnShowCRCompleted() override { ++showsCompleted; }
    void OnHideCRCompleted() override { ++hidesCompleted; }
};

class UIScreenTest : public UISceneFixture {
protected:
    // A screen laid out one screen width to the right, as the game's are.
    TestScreen* MakeScreen(const std::string& name) {
        // The position given here becomes the screen's hiddenPosition, the place a hide sends it
        // back to.
        auto* rt = MakeRect(name.c_str(), nullptr, {1080, 0}, {1080, 1920});
        auto* body = MakeFill("Body", rt->gameObject());
        body->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* screen = rt->gameObject()->AddComponent<TestScreen>();
        Step();
        return screen;
    }
    static Vector2 Position(const UIScreen* s) {
        return engine::RectTransform::Of(s->gameObject())->AnchoredPosition();
    }
    static bool Input(const UIScreen* s) { return s->canvasGroup->blocksRaycasts; }
};

TEST_F(UIScreenTest, AnimatedShowWaitsAQuarterSecondThenSlidesInOverAnother) {
    TestScreen* screen = MakeScreen("Home");
    EXPECT_EQ(screen->hiddenPosition, (Vector2{1080, 0}));
    EXPECT_EQ(Position(screen), (Vector2{0, 0})); // moved on screen when it wakes
    screen->Hide(false);
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(Position(screen), (Vector2{1080, 0}));

    std::vector<std::pair<Vector2, bool>> raised;
    // Declared after the list it fills, so it is destroyed first and the static event never holds
    // a callback into a dead local.
    Subscription sub(UIScreen::onShowScreen, [&](UIScreen* s, bool animate) {
        raised.push_back({Position(s), animate});
    });
    screen->BlocksRaycasts(false); // hidden: ignored
    EXPECT_TRUE(Input(screen));

    screen->Show(true);
    EXPECT_EQ(CustomKey("UIScreen.Show"), "Home (True)");
    EXPECT_EQ(screen->showCount, 1);
    ASSERT_EQ(raised.size(), 1u); // raised at once, before the screen has moved
    EXPECT_EQ(raised[0].first, (Vector2{1080, 0}));
    EXPECT_TRUE(raised[0].second);
    EXPECT_TRUE(screen->visible());
    EXPECT_TRUE(screen->isShowing);
    EXPECT_TRUE(Input(screen)); // the slide-in doesn't switch input off

    StepSeconds(0.25);
    EXPECT_NEAR(Position(screen).x, 1080, 1e-3);
    StepSeconds(0.125);
    // A quarter-second slide is 15 frames of 1080 / 15 = 72 units each; the tolerance is that one
    // frame plus 1, as 0.125 s rounds to 8 frames rather than 7.5.
    EXPECT_NEAR(Position(screen).x, 540, 1080 * 4 / 60.0 + 1); // halfway, within a frame's slide
    StepSeconds(0.125);
    Step();
    EXPECT_EQ(Position(screen), (Vector2{0, 0}));
    EXPECT_FALSE(screen->isShowing);
    EXPECT_EQ(screen->showsCompleted, 1);

    screen->Hide(false);
    screen->Show(false);
    EXPECT_EQ(CustomKey("UIScreen.Show"), "Home (False)");
    EXPECT_EQ(Position(screen), (Vector2{0, 0}));
    EXPECT_TRUE(screen->visible());
}

TEST_F(UIScreenTest, AnimatedHideLeavesInputOffAndAPlainHideLeavesItOn) {
    TestScreen* screen = MakeScreen("Puzzle");
    screen->Show(false);
    int hides = 0;
    Subscription sub(UIScreen::onHideScreen, [&](UIScreen*, bool) { ++hides; });

    screen->Hide(true);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(screen->isHiding);
    EXPECT_FALSE(Input(screen));
    StepSeconds(0.25);
    EXPECT_NEAR(Position(screen).x, 0, 1e-3);
    StepSeconds(0.25);
    Step();
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(Position(screen), (Vector2{1080, 0}));
    EXPECT_FALSE(screen->isHiding);
    EXPECT_EQ(screen->hidesCompleted, 1);
    EXPECT_FALSE(Input(screen));
    EXPECT_EQ(screen->hideCount, 1);

    screen->Show(false);
    EXPECT_TRUE(Input(screen));
    screen->BlocksRaycasts(false);
    EXPECT_FALSE(Input(screen));
    // Input was switched off by hand just above, so this shows that a plain hide switches it on
    // again.
    screen->Hide(false);
    EXPECT_TRUE(Input(screen));
}

TEST_F(UIScreenTest, AShowDuringTheSlideOutEndsOnScreen) {
    TestScreen* screen = MakeScreen("Split");
    screen->Show(false);
    screen->Hide(true);
    // 0.3 s is 18 frames: 15 of waiting and 3 of sliding, so the next call meets a screen already
    // on the move.
    StepSeconds(0.3);
    screen->Show(false);
    // Long enough for the interrupted slide to have run out, so a leftover of it would show in the
    // position.
    StepSeconds(1);
    EXPECT_TRUE(screen->visible());
    EXPECT_EQ(Position(screen), (Vector2{0, 0}));
    EXPECT_TRUE(Input(screen));
    EXPECT_FALSE(screen->isHiding);

    // And the other way round.
    screen->Show(true);
    StepSeconds(0.3);
    screen->Hide(false);
    StepSeconds(1);
    EXPECT_FALSE(screen->visible());
    EXPECT_EQ(Position(screen), (Vector2{1080, 0}));
}

} // namespace
