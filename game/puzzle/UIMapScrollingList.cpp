#include "puzzle/UIMapScrollingList.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void UIMapScrollingList::Refresh() {
    ScrollingList::Refresh();
    if (engine::RectTransform* content = Content(); content && bottomPadding > 0)
        content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, content->Height() + bottomPadding);
    if (engine::ScrollRect* view = scrollRect.Get())
        if (auto* rt = engine::RectTransform::Of(view->gameObject())) worldRect = rt->WorldRect();
}

void UIMapScrollingList::AnimateProgress(const UIMapChapter::PuzzleCompleted& completed) {
    ForEachItem([&completed](UIMapScrollingListItem* item) {
        if (auto* chapter = dynamic_cast<UIMapChapter*>(item)) chapter->AnimateProgress(completed);
    });
}
