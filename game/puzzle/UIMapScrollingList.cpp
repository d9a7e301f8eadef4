/*
 * Adds two things to the base list: the view's world rectangle, read again after each refresh, and
 * the passing of a completed puzzle to the items that are chapters.
 */
#include "puzzle/UIMapScrollingList.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void UIMapScrollingList::Refresh() {
    ScrollingList::Refresh();
    if (engine::ScrollRect* view = scrollRect.Get())
        if (auto* rt = engine::RectTransform::Of(view->gameObject())) worldRect = rt->WorldRect();
}

void UIMapScrollingList::AnimateProgress(const UIMapChapter::PuzzleCompleted& completed) {
    ForEachItem([&completed](UIMapScrollingListItem* item) {
        // The list also holds items that are not chapters; the cast yields null for them and they
        // are skipped.
        if (auto* chapter = dynamic_cast<UIMapChapter*>(item)) chapter->AnimateProgress(completed);
    });
}
