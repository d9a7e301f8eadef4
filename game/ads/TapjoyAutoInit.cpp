/*
 * Waits frame by frame until TJManager holds a system, then calls its Init once, leaving a dummy
 * alone.
 */
#include "ads/TapjoyAutoInit.h"

#include "ads/TJManager.h"
#include "ads/TJSystem.h"

void TapjoyAutoInit::Start() {
    BaseSceneComponent::Start();
    StartCoroutine(StartCR());
}

engine::Routine TapjoyAutoInit::StartCR() {
    while (!TJManager::system())
        co_await engine::NextFrame();
    if (TJSystem* system = TJManager::system(); !system->isDummy()) system->Init();
}
