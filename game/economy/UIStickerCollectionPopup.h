#pragma once
// The sticker album: a scrolling list of every group, each row with its three stickers (silhouettes
// until owned), its coins, a collect button once complete and a tick once collected. It opens scrolled
// to the first group waiting to be collected. Its rows are built the first time it opens.
#include "ui/UIPopup.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>

class UIStickerCollectionScrollingList;

class UIStickerCollectionPopup : public UIPopup {
public:
    static constexpr int INFO = 1;

    // ---- Set in the scene ----
    engine::Ref<UIStickerCollectionScrollingList> scrollingList;
    // The templates each row is made of.
    std::string scrollingListItemTemplate = "Stickers/StickerGroupItem";
    std::string stickerGroupTemplate = "Stickers/StickerGroup";

    template <class V> void Fields(V& v) {
        v("scrollingList", scrollingList);
        v("scrollingListItemTemplate", scrollingListItemTemplate);
        v("stickerGroupTemplate", stickerGroupTemplate);
    }

    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(int button) override;
    void Show() override;
    void Refresh() override;
    // Whether the rows have been made (the album was opened).
    bool IsBuilt() const { return built_; }

private:
    void Build();
    engine::Routine OpenCR();

    bool built_ = false;
    engine::Coroutine scroll_;
};
