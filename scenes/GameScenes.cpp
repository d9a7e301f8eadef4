/*
 * Gives the scene manager a builder function under each scene's name, so "Boot" and "Main" aren't
 * built here; Register does this before installing the start-up hooks on the player.
 */
#include "scenes/GameScenes.h"

#include "scenes/BootScene.h"
#include "scenes/MainScene.h"
#include "scenes/MoreGamesScene.h"

#include "foundation/StartupHooks.h"
#include "ui/GameComponents.h"

#include "engine/core/SceneManager.h"

namespace scenes {

void GameScenes::RegisterScenes() {
    GameComponents::Register();
    engine::SceneManager::Register(BootSceneName, BuildBootScene);
    engine::SceneManager::Register(MainSceneName, BuildMainScene);
    RegisterMoreGamesScene();
}

void GameScenes::Register(engine::Player& player) {
    RegisterScenes();
    StartupHooks::Install(player);
}

} // namespace scenes
