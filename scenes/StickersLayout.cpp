/*
 * Instantiates the found overlay and gives the album a reference to it. With a null album the
 * overlay is still built and returned; without an overlay the album's reference stays untouched.
 */
#include "scenes/StickersLayout.h"

#include "scenes/SceneBuilding.h"

#include "economy/StickerCollection.h"
#include "economy/UIStickerFound.h"

#include "engine/core/GameObject.h"

namespace scenes::StickersLayout {

UIStickerFound* FoundOverlay(engine::GameObject* parent, StickerCollection* album) {
    engine::GameObject* root = FromTemplate("Stickers/StickerFound", parent);
    auto* overlay = root ? root->GetComponent<UIStickerFound>() : nullptr;
    if (overlay && album) album->uiStickerFound = engine::Ref<UIStickerFound>(overlay);
    return overlay;
}

} // namespace scenes::StickersLayout
