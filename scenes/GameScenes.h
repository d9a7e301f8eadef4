#pragma once
// Puts the game's two scenes and its start-up hooks in place on a player; the front end boots the
// first scene afterwards.
#include "engine/core/Player.h"

namespace scenes {

class GameScenes {
public:
    // Registers "Boot" and "Main" and installs the start-up hooks on the player.
    static void Register(engine::Player& player);
    // The scenes alone (tests that run their own start-up).
    static void RegisterScenes();
};

} // namespace scenes
