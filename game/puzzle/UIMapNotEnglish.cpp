/*
 * Fills the note from the string table on each refresh; a missing entry gives an empty text.
 */
#include "puzzle/UIMapNotEnglish.h"

#include "foundation/text/StringTable.h"

#include "engine/ui/Text.h"

void UIMapNotEnglish::RemapReferences(const engine::CloneMap& map) {
    UIMapScrollingListItem::RemapReferences(map);
    map.Remap(message);
}

void UIMapNotEnglish::Refresh() {
    if (engine::Text* t = message.Get()) t->text = StringTable::Get("english_only_puzzles").value_or("");
}
