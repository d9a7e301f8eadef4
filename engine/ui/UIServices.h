#pragma once
// Plugs the UI, input, tweens and animators into the player's frame:
//   Input phase (100)    drain injected input (back key, pause, focus), size root canvases, route pointers;
//                        the front end pumps its window events into engine::Input earlier in the phase
//   PreLateUpdate phase  animators advance
//   Tween phase          the tween service steps on scaled (or unscaled) time
//   Draw phase (-100)    root canvases sized, layout groups resolved, before the renderer's draw hook
// Install is idempotent. Canvases, event systems, animators and the first tween install it on the
// current player by themselves; a new player gets a fresh install (and the old player's tweens and
// pending input are dropped).
namespace engine {

class Player;

class UIServices {
public:
    static void Install(Player& player);
    // Installs on Player::Current() when that player has no install yet.
    static void EnsureInstalled();
    // The layout pass (also run by tests that read positions mid-frame).
    static void ResolveLayout();
};

} // namespace engine
