#pragma once
// An item of the classic map's list: a chapter, the "more" item at the top, or the note that some
// chapters are English only.
#include "ui/ScrollingListItem.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

class UIMapScrollingListItem : public ScrollingListItem {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(canvasGroup); }
};
