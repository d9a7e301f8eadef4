/*
 * Shows whether one app is installed and passes presses on with its game. The tick is decided
 * once, in Start, and stays hidden when there is no table.
 */
#include "online/UIMoreGamesPopupItem.h"

#include "foundation/audio/Sfx.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void UIMoreGamesPopupItem::RemapReferences(const engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(tick);
}

void UIMoreGamesPopupItem::Start() {
    const CrossPromo* table = CrossPromo::Find();
    if (engine::GameObject* t = tick.Get()) t->SetActive(table && table->IsGameInstalled(game));
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(this, [this] { OnButton(); });
}

void UIMoreGamesPopupItem::OnButton() {
    // Listeners run before the sound plays.
    onButtonClick.Raise(game);
    if (Sfx* sfx = Sfx::Find()) sfx->Play("ButtonForward");
}
