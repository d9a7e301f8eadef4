#include "ui/UIMain.h"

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
