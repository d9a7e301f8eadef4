#include "ui/UIMain.h"

#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIPuzzleScreen2.h"
#include "puzzle/UIScreens.h"
#include "ui/UIHomeScreen.h"

#include "engine/ui/EventSystem.h"

void UIMain::EventSystemEnabled(bool enabled) {
    if (engine::EventSystem* current = engine::EventSystem::Current()) eventSystem = current;
    if (engine::EventSystem* system = eventSystem.Get()) system->Enabled(enabled);
}

bool UIMain::IsEventSystemEnabled() {
    if (engine::EventSystem::Current()) return true;
    engine::EventSystem* system = eventSystem.Get();
    return system && system->Enabled();
}

void UIMain::Start() {
    Singleton::Start();
    StartCoroutine(FirstScreenCR());
}

engine::Routine UIMain::FirstScreenCR() {
    co_await engine::WaitForSeconds(FirstScreenDelay);
    UIScreens* screens = UIScreens::InstanceExists() ? UIScreens::Instance() : nullptr;
    if (!screens) co_return;
    if (UIScreen* s = screens->homeScreen.Get()) s->Hide(false);
    if (UIScreen* s = screens->puzzleScreen.Get()) s->Hide(false);
    if (UIScreen* s = screens->puzzleScreen2.Get()) s->Hide(false);
    co_await engine::NextFrame();
    screens->ShowHomeScreen();
}
