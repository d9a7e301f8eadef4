/*
 * Passes the progress animation to the list's chapter items, skipping other kinds.
 */
#include "puzzle/UIMap2ScrollingList.h"

#include "puzzle/UIMap2Chapter.h"

void UIMap2ScrollingList::AnimateProgress() {
    ForEachItem([](UIMapScrollingListItem* item) {
        if (auto* chapter = dynamic_cast<UIMap2Chapter*>(item)) chapter->AnimateProgress();
    });
}
