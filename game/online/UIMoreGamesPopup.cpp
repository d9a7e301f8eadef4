/*
 * Forwards each item's press to the store page; the table is looked up at the press, and without
 * one nothing happens.
 */
#include "online/UIMoreGamesPopup.h"

#include "online/CrossPromo.h"
#include "online/UIMoreGamesPopupItem.h"

void UIMoreGamesPopup::Start() {
    UIPopup::Start();
    for (auto& item : items)
        if (UIMoreGamesPopupItem* i = item.Get())
            i->onButtonClick.Subscribe(this, [](CrossPromo::Game game) {
                if (const CrossPromo* table = CrossPromo::Find()) table->ShowGameInAppStore(game);
            });
}
