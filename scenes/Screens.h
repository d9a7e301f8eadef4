#pragma once
// The full screens of the main scene and their switcher: the home screen and the split-word screen are
// built here from their templates; the crossword screen comes from its own layout and is handed in.
// Both built screens start hidden, off screen to the left (home) and right (split-word), and slide in
// when shown.
namespace engine {
class GameObject;
}
class UIHomeScreen;
class UIPuzzleScreen;
class UIPuzzleScreen2;
class UIScreens;

struct Screens {
    UIScreens* screens = nullptr;
    UIHomeScreen* homeScreen = nullptr;
    UIPuzzleScreen2* puzzleScreen2 = nullptr;
};

// Builds under the canvas (before the top bar and the popups, which draw over the screens).
Screens BuildScreens(engine::GameObject* canvas, UIPuzzleScreen* puzzleScreen);
