#pragma once
// One row of the album list: holds a group view under its canvas group; its height is its own rect's.
#include "economy/UIStickerCollectionScrollingListItem.h"
#include "economy/UIStickerGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

#include <algorithm>

class UIStickerGroupScrollingListItem : public UIStickerCollectionScrollingListItem {
public:
    float size = 0;
    engine::Ref<UIStickerGroup> uiStickerGroup;

    template <class V> void Fields(V& v) { v("canvasGroup", canvasGroup); }

    void Awake() override {
        if (auto* rt = engine::RectTransform::Of(gameObject())) size = rt->Height();
    }
    float GetSize() override { return size; }
    void Refresh() override {
        if (UIStickerGroup* g = uiStickerGroup.Get()) g->Refresh();
    }
    // Takes the group view under its canvas group; the album's rows offer collect.
    void Init(UIStickerGroup* view) {
        uiStickerGroup = engine::Ref<UIStickerGroup>(view);
        if (!view) return;
        view->canShowCollectButton = true;
        engine::GameObject* parent = canvasGroup ? canvasGroup->gameObject() : gameObject();
        auto* rt = engine::RectTransform::Of(view->gameObject());
        if (!rt) return;
        rt->SetParent(engine::Transform::Of(parent), false);
        // The view hangs from the row's top edge (its anchors and pivot are there), centred in the row's
        // height: placed at the row's middle it would hang half a row below the list's end, where the
        // last group can't be scrolled to.
        rt->AnchoredPosition({0, -std::max(0.0f, size - rt->Height()) / 2});
    }
};
