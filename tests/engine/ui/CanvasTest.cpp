#include "UITestScene.h"

#include <functional>
#include <string>

using namespace engine;
using uitest::UIScene;

namespace {

using CanvasTest = UIScene;

// Where a graphic sits in this frame's drawing list, or -1.
int DrawIndex(const char* name) {
    auto list = Canvas::FrameDrawList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].graphic->gameObject()->Name() == name) return static_cast<int>(i);
    return -1;
}

// A second canvas over (or under) the scene's: a panel "Top" at its centre. Whatever changes the canvas
// set takes effect in the same frame, in drawing and in touches, with no frame stepped in between.
TEST_F(CanvasTest, EnablingDisablingAndReparentingShowInTheSameFrame) {
    Display::Size({540, 960}); // the scene's canvas is scaled by 0.5
    auto* under = MakeRect("Under");
    under->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    under->gameObject()->AddComponent<Image>();
    auto* holder = MakeRect("Holder", nullptr, {0, 0}, {1080, 1920})->gameObject();

    auto* overlayObject = GameObject::Create("Overlay");
    overlayObject->AddComponent<RectTransform>();
    auto* overlay = overlayObject->AddComponent<Canvas>();
    auto* ownScaler = overlayObject->AddComponent<CanvasScaler>();
    ownScaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    ownScaler->referenceResolution = {270, 480}; // 2 on its own, 0.5 under the scene's canvas
    overlayObject->AddComponent<GraphicRaycaster>();
    auto* top = MakeRect("Top", overlayObject, {0, 0}, {100, 100});
    top->gameObject()->AddComponent<Image>();
    Step();

    struct Case {
        const char* name;
        std::function<void()> arrange, act;
        bool topBefore, topAfter; // whether "Top" is drawn over "Under" and takes the touch
        float overlayScaleAfter;
    };
    const Case cases[] = {
        {"enabled", [&] { overlay->Enabled(false); }, [&] { overlay->Enabled(true); }, false, true, 2.0f},
        {"disabled", [] {}, [&] { overlay->Enabled(false); }, true, false, 1.0f},
        {"object deactivated", [] {}, [&] { overlayObject->SetActive(false); }, true, false, 1.0f},
        {"object activated", [&] { overlayObject->SetActive(false); },
         [&] { overlayObject->SetActive(true); }, false, true, 2.0f},
        {"sorted below", [] {}, [&] { overlay->sortingOrder = -1; }, true, false, 2.0f},
        {"nested under the scene's canvas", [&] { overlay->sortingOrder = -1; },
         [&] { overlayObject->SetParent(holder); }, false, true, 0.5f},
        {"moved out to the scene root", [&] { overlayObject->SetParent(holder); },
         [&] {
             overlay->sortingOrder = -1;
             overlayObject->SetParent(nullptr);
         },
         true, false, 2.0f},
        {"its own scaler disabled", [] {}, [&] { ownScaler->Enabled(false); }, true, true, 1.0f},
        {"screen resized", [] {},
         [&] {
             Display::Size({1080, 1920});
         },
         true, true, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        overlayObject->SetParent(nullptr);
        overlayObject->SetActive(true);
        overlay->Enabled(true);
        overlay->sortingOrder = 1;
        ownScaler->Enabled(true);
        Display::Size({540, 960});
        c.arrange();
        Step();
        auto topWins = [&] {
            UIServices::ResolveLayout(); // the frame's layout pass, as before drawing
            int t = DrawIndex("Top"), u = DrawIndex("Under");
            bool drawnOver = t >= 0 && t > u;
            GameObject* hit = Canvas::Raycast(Center(top)).gameObject;
            EXPECT_EQ(drawnOver, hit == top->gameObject()) << "drawing and touches disagree";
            return drawnOver;
        };
        EXPECT_EQ(topWins(), c.topBefore);
        c.act();
        EXPECT_EQ(topWins(), c.topAfter);
        if (overlayObject->ActiveInHierarchy() && overlay->Enabled()) {
            EXPECT_FLOAT_EQ(overlay->ScaleFactor(), c.overlayScaleAfter);
        }
    }
}

} // namespace
