#pragma once
// The split-word map's vertical list: the "more" item, the chapters from 73 down to 1 and, outside
// English, the note between chapters 47 and 46 (the classic map's item kinds serve here too).
#include "puzzle/UIMapScrollingListItem.h"
#include "ui/ScrollingList.h"

class UIMap2ScrollingList : public ScrollingList<UIMapScrollingListItem> {
public:
    template <class V> void Fields(V& v) { ListFields(v); }

    // Each chapter item's part of the animation, top to bottom.
    void AnimateProgress();
};
