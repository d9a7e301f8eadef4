#pragma once
// One row of the album list: holds a group view under its canvas group; its height is its own rect's.
#include "economy/UIStickerCollectionScrollingListItem.h"
#include "economy/UIStickerGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Transform.h"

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
        if (auto* t = engine::Transform::Of(view->gameObject())) {
            t->SetParent(engine::Transform::Of(parent), false);
            t->LocalPosition({});
        }
    }
};
