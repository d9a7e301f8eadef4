/*
 * Places the glow in five situations, runs a few frames for each and reads the image's angle to
 * see whether it turned.
 */
#include "puzzle/UIMapBossGlow.h"

#include "game/support/World.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Display.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// The glow turns only where a player can see it: shown, and with its square on the screen.
TEST(UIMapBossGlowTest, TurnsOnlyWhileShownAndOnScreen) {
    struct Case {
        const char* name;
        bool shown;
        engine::Vector2 position; // of the glow's square, 256 x 256, on a 1080 x 1920 screen
        bool turns;
    };
    // The square at -400 can reach no higher than -144, and the one at 2400 no lower than 2144,
    // past the screen's 1920, wherever the pivot lies.
    const Case cases[] = {
        {"shown, on screen", true, {540, 960}, true},
        {"shown, partly on screen", true, {-100, 960}, true},
        {"hidden", false, {540, 960}, false},
        {"shown, scrolled below the screen", true, {540, -400}, false},
        {"shown, scrolled above the screen", true, {540, 2400}, false},
    };
    World world;
    engine::Display::Reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* root = engine::GameObject::Create("BossGlow");
        auto* rt = root->AddComponent<engine::RectTransform>();
        rt->SizeDelta({256, 256});
        rt->AnchoredPosition(c.position);
        auto* glow = root->AddComponent<UIMapBossGlow>();
        auto* shown = engine::GameObject::Create("Glow", root);
        shown->AddComponent<engine::RectTransform>();
        glow->canvasGroup = engine::Ref<engine::CanvasGroup>(shown->AddComponent<engine::CanvasGroup>());
        auto* image = engine::GameObject::Create("Image1", shown);
        glow->image1 = engine::Ref<engine::Transform>(image->AddComponent<engine::RectTransform>());
        if (c.shown)
            glow->Show();
        else
            glow->Hide();
        world.Frames(3);
        float turned = glow->image1->LocalEulerAngles().z;
        // The image is new in each row and starts at angle 0, so any other angle means it turned.
        EXPECT_EQ(turned != 0.0f, c.turns) << turned;
        // A frame runs after Destroy so that the row's objects are gone before the next row builds
        // its own.
        engine::Object::Destroy(root);
        world.Frames(1);
    }
}

} // namespace
