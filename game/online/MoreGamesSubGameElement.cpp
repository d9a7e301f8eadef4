/*
 * Fills a grid tile with an app's values and keeps its id for GameId.
 */
#include "online/MoreGamesSubGameElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

// Covers the same references as Fields; one added there belongs here as well.
void MoreGamesSubGameElement::RemapReferences(const engine::CloneMap& map) {
    map.Remap(canvasGroup);
    map.Remap(button);
    map.Remap(image);
    map.Remap(text);
    map.Remap(playIcon);
    map.Remap(alertIcon);
}

void MoreGamesSubGameElement::Init(std::string id, std::shared_ptr<engine::Texture> icon,
                                   const std::string& title, bool installed, bool alert) {
    gameId = std::move(id);
    // References are tested one by one, so a tile without some part still gets the others filled.
    if (engine::RawImage* i = image.Get()) i->texture = std::move(icon);
    if (engine::Text* t = text.Get()) t->text = title;
    if (engine::GameObject* o = playIcon.Get()) o->SetActive(installed);
    if (engine::GameObject* o = alertIcon.Get()) o->SetActive(alert);
}
