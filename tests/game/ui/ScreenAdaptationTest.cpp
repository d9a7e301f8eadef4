/*
 * Checks how the UI adapts to tall screens and to safe areas. The first test calls the pure
 * MatchFor with bare sizes, then runs the component on a real scaler to see its result applied.
 * The second places a button row under two safe areas and compares its position after a frame.
 */
#include "UISceneFixture.h"

#include "ui/ModifyButtonsForSafeArea.h"
#include "ui/ModifyCanvasScaler.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"

#include <optional>

namespace {

using engine::Vector2;

class ScreenAdaptationTest : public UISceneFixture {};

TEST_F(ScreenAdaptationTest, TallScreensMatchCloserToTheHeight) {
    struct Case {
        Vector2 screen;
        std::optional<float> match;
    };
    // The limit is a height to width ratio strictly above 1.8: 1800 / 1000 gives no value, while
    // 1801 / 1000 = 1.801 gives 0.55. Two negative sides also divide to 2.17, yet must give none.
    const Case cases[] = {
        {{1080, 1920}, std::nullopt},                              // 1.78
        {{1080, 2340}, 0.55f},                                     // 2.17
        {{1000, 1800}, std::nullopt},                              // exactly 1.8
        {{1000, 1801}, 0.55f},          {{0, 1920}, std::nullopt}, // no width known yet
        {{-1080, -2340}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModifyCanvasScaler::MatchFor(c.screen), c.match) << c.screen.x << " x " << c.screen.y;

    struct Scene {
        Vector2 screen;
        float match;
    };
    for (Scene s : {Scene{{1080, 2340}, 0.55f}, Scene{{1080, 1920}, 0.25f}}) {
        engine::Display::Size(s.screen);
        auto* object = MakeRect("Canvas2")->gameObject();
        auto* scaler = object->AddComponent<engine::CanvasScaler>();
        // A preset that differs from 0.55, so the 1080 x 1920 scene can show that a screen without
        // a match leaves the scaler's own value alone.
        scaler->matchWidthOrHeight = 0.25f;
        auto* modify = object->AddComponent<ModifyCanvasScaler>();
        EXPECT_EQ(modify->canvasScaler.Get(), scaler);
        Step();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, s.match) << s.screen.y;
    }
}

TEST_F(ScreenAdaptationTest, ButtonsMoveUpOnlyWhenTheSafeAreaIsShorter) {
    struct Case {
        engine::Rect safeArea;
        float y;
    };
    // An area of the full 1920 height leaves y at 50; one 120 shorter raises it to 70. x stays 10
    // in both.
    const Case cases[] = {
        {{0, 0, 1080, 1920}, 50},
        {{0, 60, 1080, 1800}, 70},
    };
    for (const auto& c : cases) {
        engine::Display::SafeArea(c.safeArea);
        auto* rt = MakeRect("Buttons", nullptr, {10, 50});
        rt->gameObject()->AddComponent<ModifyButtonsForSafeArea>();
        Step();
        EXPECT_EQ(rt->AnchoredPosition(), (Vector2{10, c.y})) << c.safeArea.height;
    }
}

} // namespace
