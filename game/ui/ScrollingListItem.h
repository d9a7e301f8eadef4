#pragma once
// One entry of a ScrollingList: it tells the list its extent along the list's axis and may update
// itself before it is placed. An item whose size changes asks its list to lay out again.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ScrollingListItem : public engine::Component {
public:
    // Bound by the owning list to its Refresh while the item is in that list.
    engine::Event<> listRefreshRequired;

    ScrollingListItem() = default;
    // A clone belongs to no list yet.
    ScrollingListItem(const ScrollingListItem& other) : engine::Component(other) {}

    // Extent along the list's axis, in the content's units.
    virtual float GetSize() = 0;
    // Brings the item up to date right before the list places it.
    virtual void Refresh() = 0;
    virtual void OnAddedToList() {}
    virtual void OnInsertedIntoList() {}
    virtual void OnRemovedFromList() {}

    void ListRefreshRequired() {
        if (!listRefreshRequired.Empty()) listRefreshRequired.Raise();
    }
};
