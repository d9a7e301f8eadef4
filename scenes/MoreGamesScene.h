#pragma once
// The label's other apps: the app table and the background loader in the main scene, and the scene of
// the cross-promotion screen, which the loader loads on top of the game.
namespace scenes {

// Registers the scene "MoreGames" (the cross-promotion screen over everything but the boot overlay).
void RegisterMoreGamesScene();
// The app table, the loader and the testers' load page, in the scene being built.
void BuildCrossPromoManagers();

} // namespace scenes
