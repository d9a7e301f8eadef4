#pragma once
// Base of the album list's items; each item fades through its own canvas group.
#include "ui/ScrollingListItem.h"

#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

class UIStickerCollectionScrollingListItem : public ScrollingListItem {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
};
