/*
 * Builds the home and split-word screens under the canvas, then a switcher object that points to
 * all three screens. The crossword screen is passed in ready-made and only gets moved and linked.
 * A null crossword screen, or a split-word screen that didn't load, reaches the switcher as null.
 */
#include "scenes/Screens.h"

#include "scenes/HomeScreenLayout.h"
#include "scenes/SceneBuilding.h"

#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIPuzzleScreen2.h"
#include "puzzle/UIScreens.h"
#include "ui/UIHomeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

Screens BuildScreens(engine::GameObject* canvas, UIPuzzleScreen* puzzleScreen) {
    Screens out;
    out.homeScreen = HomeScreenLayout::Build(canvas);
    if (engine::GameObject* second = scenes::FromTemplate("Puzzle/PuzzleScreen2", canvas))
        out.puzzleScreen2 = second->GetComponent<UIPuzzleScreen2>();
    // The crossword screen was laid out in place; like the second one it slides in from the right.
    if (puzzleScreen && out.puzzleScreen2)
        if (auto* rt = engine::RectTransform::Of(puzzleScreen->gameObject()))
            rt->AnchoredPosition(
                engine::RectTransform::Of(out.puzzleScreen2->gameObject())->AnchoredPosition());
    // The switcher is created whichever screens exist, so its screen pointers may be null.
    out.screens = engine::GameObject::Create("UIScreens", canvas)->AddComponent<UIScreens>();
    out.screens->homeScreen = out.homeScreen;
    out.screens->puzzleScreen = puzzleScreen;
    out.screens->puzzleScreen2 = out.puzzleScreen2;
    return out;
}
