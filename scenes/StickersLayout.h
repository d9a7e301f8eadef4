#pragma once
// The sticker album's found overlay, built from its template over the crossword screen.
namespace engine {
class GameObject;
}
class StickerCollection;
class UIStickerFound;

namespace scenes::StickersLayout {

// Under `parent` (the crossword screen's body), handed to the album manager.
UIStickerFound* FoundOverlay(engine::GameObject* parent, StickerCollection* album);

} // namespace scenes::StickersLayout
