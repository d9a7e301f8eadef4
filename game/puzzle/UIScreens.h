#pragma once
// Switches between the three full screens of the main scene: the home screen, the crossword screen and
// the split-word screen. Which one shows is the screens' own state; this only slides them.
#include "foundation/Singleton.h"

#include "engine/core/Object.h"

class UIHomeScreen;
class UIPuzzleScreen;
class UIPuzzleScreen2;

class UIScreens : public Singleton<UIScreens> {
public:
    // Set in the scene.
    engine::Ref<UIHomeScreen> homeScreen;
    engine::Ref<UIPuzzleScreen> puzzleScreen;
    engine::Ref<UIPuzzleScreen2> puzzleScreen2;

    // The scene's home screen, quietly none when the screens or the screen are missing.
    static UIHomeScreen* FindHomeScreen() {
        UIScreens* screens = Find();
        return screens ? screens->homeScreen.Get() : nullptr;
    }

    void ShowHomeScreen();
    void ShowHomeScreenThenShowBonusPuzzlesPopup();
    void ShowPuzzleScreen();
    void ShowPuzzleScreen2();
};
