/*
 * Switches between the home screen and the two puzzle screens, hiding what is visible before
 * showing the target. Each switch first leaves a line in the log and the crash trail, so a crash
 * during the change shows where the player was heading. A screen that isn't set is skipped.
 */
#include "puzzle/UIScreens.h"

#include "puzzle/Tutorial.h"
#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIPuzzleScreen2.h"
#include "telemetry/CrashReporting.h"
#include "ui/UIHomeScreen.h"

#include "engine/core/Debug.h"

namespace {

// For the crash report's trail, and the log.
void Breadcrumb(const char* text) {
    if (CrashReporting* reporting = CrashReporting::Instance()) reporting->LogMessage(text);
    engine::Debug::Log(text);
}

void HideIfVisible(UIScreen* screen) {
    if (screen && screen->visible()) screen->Hide(true);
}

} // namespace

void UIScreens::ShowHomeScreen() {
    Breadcrumb("[UIScreens] ShowHomeScreen");
    // Either puzzle screen may be the one showing, so both are checked.
    HideIfVisible(puzzleScreen.Get());
    HideIfVisible(puzzleScreen2.Get());
    if (UIHomeScreen* home = homeScreen.Get()) home->Show(true);
    // The tutorial hears of the home screen only after it has been told to show.
    if (Tutorial::isOn)
        if (Tutorial* tutorial = Tutorial::Find()) tutorial->HomeScreenShown();
}

void UIScreens::ShowHomeScreenThenShowBonusPuzzlesPopup() {
    Breadcrumb("[UIScreens] ShowHomeScreenThenShowBonusPuzzlesPopup");
    HideIfVisible(puzzleScreen.Get());
    if (UIHomeScreen* home = homeScreen.Get()) home->ShowThenShowBonusPuzzlesPopup();
}

void UIScreens::ShowPuzzleScreen() {
    Breadcrumb("[UIScreens] ShowPuzzleScreen");
    HideIfVisible(homeScreen.Get());
    if (UIPuzzleScreen* screen = puzzleScreen.Get()) screen->Show(true);
}

void UIScreens::ShowPuzzleScreen2() {
    Breadcrumb("[UIScreens] ShowPuzzleScreen2");
    HideIfVisible(homeScreen.Get());
    if (UIPuzzleScreen2* screen = puzzleScreen2.Get()) screen->Show(true);
}
