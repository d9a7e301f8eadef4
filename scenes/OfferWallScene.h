#pragma once
// The offer wall's managers in the main scene: the partner's wrapper, the placements it keeps ready and
// the game's side of the wall.
namespace scenes {

void BuildOfferWallManagers();

} // namespace scenes
