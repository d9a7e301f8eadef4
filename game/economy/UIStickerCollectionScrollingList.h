#pragma once
// The album's vertical list of group rows.
#include "economy/UIStickerCollectionScrollingListItem.h"
#include "ui/ScrollingList.h"

class UIStickerCollectionScrollingList : public ScrollingList<UIStickerCollectionScrollingListItem> {
public:
    template <class V> void Fields(V& v) { ListFields(v); }
};
