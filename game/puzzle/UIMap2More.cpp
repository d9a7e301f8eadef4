#include "puzzle/UIMap2More.h"

#include "foundation/StringTable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void UIMap2More::RemapReferences(const engine::CloneMap& map) {
    UIMapScrollingListItem::RemapReferences(map);
    map.Remap(button);
    map.Remap(message);
}

void UIMap2More::Refresh() {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(false);
    if (engine::Text* t = message.Get()) {
        t->text = StringTable::Get("more_puzzles").value_or("");
        t->gameObject()->SetActive(false);
    }
}
