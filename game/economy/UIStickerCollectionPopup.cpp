/*
 * Builds the sticker album's rows on first opening and scrolls to a reward that can be collected.
 * Show starts OpenCR, which waits for the list to become active, calls Build and Refresh, and then
 * looks for a complete group whose reward hasn't been taken. Build does its work once; later
 * openings reuse the rows and just refresh them.
 */
#include "economy/UIStickerCollectionPopup.h"

#include "economy/StickerCollection.h"
#include "economy/UIStickerCollectionScrollingList.h"
#include "economy/UIStickerGroup.h"
#include "economy/UIStickerGroupScrollingListItem.h"
#include "ui/UIMain.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

void UIStickerCollectionPopup::Start() {
    UIPopup::Start();
    // The rows (and the pictures they decode) are made when the album first opens, not at start.
    StickerCollection::onStickerGroupRewardReceived.Subscribe(this, [](const StickerGroup&) {});
}

void UIStickerCollectionPopup::OnDestroy() {
    UIPopup::OnDestroy();
}

void UIStickerCollectionPopup::Build() {
    UIStickerCollectionScrollingList* list = scrollingList.Get();
    StickerCollection* album = StickerCollection::Find();
    // A missing list or album leaves built_ false, so the next opening tries again.
    if (built_ || !list || !album) return;
    built_ = true;
    engine::ScrollRect* view = list->scrollRect.Get();
    engine::RectTransform* content = view ? view->content.Get() : nullptr;
    // Rows go under the scroll view's content, or under the list itself when there is none.
    engine::GameObject* parent = content ? content->gameObject() : list->gameObject();
    for (const StickerGroup& group : album->Groups()) {
        engine::GameObject* view = engine::ObjectTemplate::Instantiate(stickerGroupTemplate, parent);
        engine::GameObject* row = engine::ObjectTemplate::Instantiate(scrollingListItemTemplate, parent);
        UIStickerGroup* groupView = view ? view->GetComponent<UIStickerGroup>() : nullptr;
        auto* item = row ? row->GetComponent<UIStickerGroupScrollingListItem>() : nullptr;
        if (!groupView || !item) {
            engine::Debug::LogError("[UIStickerCollectionPopup] The album's row templates can't be built");
            return;
        }
        // The group is set before the list refreshes, because a group view without one draws
        // nothing. Init then moves the view from the shared parent into its own row.
        groupView->SetStickerGroup(group);
        item->Init(groupView);
        list->Add(item);
    }
    list->Refresh();
}

void UIStickerCollectionPopup::Refresh() {
    if (UIStickerCollectionScrollingList* list = scrollingList.Get()) list->Refresh();
}

void UIStickerCollectionPopup::Show() {
    UIPopup::Show();
    // A reopened popup drops the earlier scroll, so two coroutines don't both write the list's
    // position.
    if (scroll_) StopCoroutine(scroll_);
    scroll_ = StartCoroutine(OpenCR());
}

// Once the popup's body is up (its rows wake and know their sizes), the rows are made the first time,
// refreshed, and the list moves to the first group waiting to be collected.
engine::Routine UIStickerCollectionPopup::OpenCR() {
    engine::WaitUntil up([this] {
        UIStickerCollectionScrollingList* l = scrollingList.Get();
        // A list that has gone also ends the wait; otherwise the coroutine would wait for good.
        // The null check after Refresh then stops it.
        return !l || l->gameObject()->ActiveInHierarchy();
    });
    co_await up;
    Build();
    Refresh();
    UIStickerCollectionScrollingList* list = scrollingList.Get();
    StickerCollection* album = StickerCollection::Find();
    if (!list || !album) co_return;
    UIStickerCollectionScrollingListItem* waiting = nullptr;
    list->ForEachItem([&](UIStickerCollectionScrollingListItem* item) {
        auto* row = dynamic_cast<UIStickerGroupScrollingListItem*>(item);
        UIStickerGroup* view = row ? row->uiStickerGroup.Get() : nullptr;
        const StickerGroup* g = view ? view->stickerGroup : nullptr;
        // Incomplete groups and those already collected are passed over, as are rows without a
        // view or group.
        if (g && album->IsStickerGroupComplete(*g) && !album->WasStickerGroupRewardReceived(*g)) {
            waiting = item;
            return true;
        }
        return false;
    });
    if (!waiting) co_return;
    const float to = list->GetNormalizedPositionForItem(waiting);
    const float from = list->normalizedPosition();
    for (float t = 0.0f; t < 1.0f;) {
        // Progress grows by 2 a second, so the move takes half a second at any distance. Clamping
        // to 1 makes the last step land exactly on the target: from 1.0 to 0.4, t = 0.5 gives 0.7
        // and t = 1 gives 0.4.
        t = std::min(1.0f, t + 2.0f * engine::Time::DeltaTime());
        // Fetched anew each frame, as the list may go away between frames.
        if ((list = scrollingList.Get())) list->normalizedPosition(from + (to - from) * t);
        co_await engine::NextFrame();
    }
}

void UIStickerCollectionPopup::OnButtonClick(int button) {
    // The info button opens the help entry and stops here, so the base class doesn't see it as a
    // popup result.
    if (button == INFO) {
        if (UIMain* main = UIMain::Find()) main->ShowSingleFAQ("31", "Sticker Collection");
        return;
    }
    UIPopup::OnButtonClick(button);
}
