#pragma once
// The classic map's vertical list of items; it records the world rectangle of its view at every refresh.
#include "puzzle/UIMapChapter.h"
#include "puzzle/UIMapScrollingListItem.h"
#include "ui/ScrollingList.h"

#include "engine/math/Rect.h"

class UIMapScrollingList : public ScrollingList<UIMapScrollingListItem> {
public:
    engine::Rect worldRect;
    // Room left under the last item, so the lowest chapter's badge isn't cut by the screen's edge.
    float bottomPadding = 0;
    template <class V> void Fields(V& v) {
        ListFields(v);
        v("bottomPadding", bottomPadding);
    }

    void Refresh() override;
    // Each chapter item's part of the animation, top to bottom.
    void AnimateProgress(const UIMapChapter::PuzzleCompleted& completed);
};
