/*
 * Ties a button to the MoreGames catalogue: the button can be pressed only while the catalogue is
 * loaded, and a tap opens it and resets its notification count.
 */
#include "puzzle/UIMap2More.h"

#include "foundation/audio/Sfx.h"
#include "foundation/text/StringTable.h"
#include "online/MoreGames.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UIMap2More::RemapReferences(const engine::CloneMap& map) {
    UIMapScrollingListItem::RemapReferences(map);
    map.Remap(button);
    map.Remap(message);
}

void UIMap2More::Init() {
    // Refresh reads the loaded state itself, so a load that finished before this subscription is
    // picked up at the next refresh.
    MoreGames::onLoadSucceeded.Subscribe(this, [this] { Refresh(); });
    if (engine::Button* b = button.Get()) b->onClick.Subscribe(this, [this] { OnButton(); });
}

void UIMap2More::OnButton() {
    // Checked again at the tap, since the button's state dates from the last refresh.
    if (!MoreGames::isLoaded()) return;
    if (Sfx* sfx = Sfx::Find()) sfx->Play("ButtonForward");
    MoreGames::Show();
    MoreGames::ResetNotificationCount();
}

void UIMap2More::Refresh() {
    if (engine::Button* b = button.Get()) b->Interactable(MoreGames::isLoaded());
    if (engine::Text* t = message.Get()) {
        t->text = StringTable::Get("more_puzzles").value_or("");
        t->gameObject()->SetActive(false);
    }
}
