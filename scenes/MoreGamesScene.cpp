/*
 * Registers a builder for the cross-promotion scene, which runs when that scene is loaded, and
 * separately creates the managers that live in the main scene.
 */
#include "scenes/MoreGamesScene.h"

#include "scenes/SceneBuilding.h"

#include "online/CrossPromo.h"
#include "online/MoreGames.h"
#include "online/MoreGamesAssistant.h"
#include "online/MoreGamesDev.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace scenes {

namespace {
// Over the game's screens, popups and the tutorial; under the boot overlay.
constexpr int MoreGamesSortingOrder = 60;
} // namespace

void RegisterMoreGamesScene() {
    engine::SceneManager::Register(MoreGames::SceneName, [](engine::Scene&) {
        FromTemplate("MoreGames/MoreGames", MakeCanvas("MoreGamesCanvas", MoreGamesSortingOrder));
    });
}

void BuildCrossPromoManagers() {
    engine::GameObject::Create("CrossPromo")->AddComponent<CrossPromo>();
    // The loader and its test page share one object, so each can find the other with GetComponent.
    auto* loader = engine::GameObject::Create("MoreGamesAssistant");
    loader->AddComponent<MoreGamesAssistant>();
    loader->AddComponent<MoreGamesDev>();
}

} // namespace scenes
