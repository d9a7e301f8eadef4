#include "scenes/Screens.h"

#include "scenes/HomeScreenLayout.h"

#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIPuzzleScreen2.h"
#include "puzzle/UIScreens.h"
#include "scenes/PopupsKit.h"
#include "ui/UIHomeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace PopupsKit;

namespace {

constexpr float kScreenWidth = 1080;

// Screen > Body (canvas group, hidden) > Background.
template <class S> S* BareScreen(const char* name, engine::GameObject* canvas, float hiddenX) {
    auto* root = Fill(name, canvas);
    root->AnchoredPosition({hiddenX, 0});
    auto* body = Fill("Body", root->gameObject());
    body->gameObject()->AddComponent<engine::CanvasGroup>();
    AddImage(Fill("Background", body->gameObject())->gameObject(), "background");
    body->gameObject()->SetActive(false);
    return root->gameObject()->AddComponent<S>();
}

} // namespace

Screens BuildScreens(engine::GameObject* canvas, UIPuzzleScreen* puzzleScreen) {
    Screens out;
    out.homeScreen = HomeScreenLayout::Build(canvas);
    out.puzzleScreen2 = BareScreen<UIPuzzleScreen2>("PuzzleScreen2", canvas, kScreenWidth);
    // The crossword screen was laid out in place; it slides in from the right.
    if (puzzleScreen)
        if (auto* rt = engine::RectTransform::Of(puzzleScreen->gameObject()))
            rt->AnchoredPosition({kScreenWidth, 0});
    out.screens = engine::GameObject::Create("UIScreens", canvas)->AddComponent<UIScreens>();
    out.screens->homeScreen = out.homeScreen;
    out.screens->puzzleScreen = puzzleScreen;
    out.screens->puzzleScreen2 = out.puzzleScreen2;
    return out;
}
