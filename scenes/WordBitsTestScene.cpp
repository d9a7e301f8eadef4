/*
 * Registers a function that fills the scene when it is loaded, not at registration. Texts,
 * catalogue and event system come before the screen, so they are in place when its components
 * appear.
 */
#include "scenes/WordBitsTestScene.h"

#include "scenes/SceneBuilding.h"

#include "foundation/text/Localisation.h"
#include "puzzle/Puzzles.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"

namespace scenes {

void RegisterWordBitsTestScene() {
    engine::SceneManager::Register(WordBitsTestSceneName, [](engine::Scene&) {
        Localisation::Load();
        engine::GameObject::Create("Puzzles")->AddComponent<Puzzles>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        FromTemplate("DevTools/WordBitsTest", MakeCanvas("Canvas", 0));
    });
}

} // namespace scenes
