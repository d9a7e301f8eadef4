#pragma once
// A column (or row) of items of different sizes inside a scroll view, laid end to end in list order with
// no spacing; the scroll content is sized to fit them. Adding and removing don't lay out: the owner calls
// Refresh, or an item asks for it through ScrollingListItem::ListRefreshRequired.
//
//   class UIMapList : public ScrollingList<UIMapChapter> { ... };
#include "ui/ScrollingListItem.h"

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

template <class T> class ScrollingList : public engine::Component {
    static_assert(std::is_base_of_v<ScrollingListItem, T>,
                  "ScrollingList items derive from ScrollingListItem");

public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Axis axis = engine::Axis::Vertical;
    template <class V> void ListFields(V& v) { v("scrollRect", scrollRect); }
    // The scroll view's own rectangle (none without a scroll view).
    engine::RectTransform* ScrollViewRect() const {
        engine::ScrollRect* view = scrollRect.Get();
        return view ? engine::RectTransform::Of(view->gameObject()) : nullptr;
    }

    ScrollingList() = default;
    // A clone starts empty; its scroll view is remapped.
    ScrollingList(const ScrollingList& other)
        : engine::Component(other), scrollRect(other.scrollRect), axis(other.axis) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(scrollRect); }

    void Awake() override {}
    void OnDestroy() override {
        for (auto& entry : items)
            if (T* item = entry.item.Get()) item->listRefreshRequired.Unsubscribe(entry.token);
        items.clear();
    }

    virtual void Add(T* item) {
        if (!item) return;
        Enter(items.size(), item);
        item->OnAddedToList();
    }
    virtual void Insert(std::size_t index, T* item) {
        if (!item) return;
        Enter(std::min(index, items.size()), item);
        item->OnInsertedIntoList();
    }
    virtual void Remove(T* item) {
        if (!item) return;
        engine::EventToken token = 0;
        auto it = std::find_if(items.begin(), items.end(), [item](const Entry& e) { return e.item == item; });
        if (it != items.end()) {
            token = it->token;
            items.erase(it);
        }
        Leave(item, token);
    }
    virtual void RemoveAll() {
        auto leaving = std::move(items);
        items.clear();
        for (auto& entry : leaving)
            if (T* item = entry.item.Get()) Leave(item, entry.token);
    }

    // Lays the items out end to end and sizes the content to hold them.
    virtual void Refresh() {
        float sum = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            T* item = items[i].item.Get();
            if (!item) continue;
            item->Refresh();
            float size = item->GetSize();
            if (engine::RectTransform* rt = engine::RectTransform::Of(item->gameObject())) {
                engine::Vector2 p = rt->AnchoredPosition();
                if (axis == engine::Axis::Horizontal)
                    p.x = sum;
                else
                    p.y = -sum;
                rt->AnchoredPosition(p);
            }
            sum += size;
        }
        if (engine::RectTransform* c = Content()) c->SetSizeWithCurrentAnchors(axis, sum);
    }

    int GetNumItems() const { return static_cast<int>(items.size()); }
    T* GetItem(int index) const {
        if (index < 0 || index >= GetNumItems()) return nullptr;
        return items[static_cast<std::size_t>(index)].item.Get();
    }

    // Calls `f` for each item in order. When `f` answers a bool, stops at the first true; the result is
    // then the number of items visited (the found item's index + 1), else the count.
    template <class F> int ForEachItem(F&& f) const {
        int visited = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            T* item = items[i].item.Get();
            if (!item) continue; // destroyed while listed
            ++visited;
            if constexpr (std::is_same_v<std::invoke_result_t<F&, T*>, bool>) {
                if (f(item)) return visited;
            } else {
                f(item);
            }
        }
        return visited;
    }

    // The scroll view's position along the list's axis, 0..1.
    float normalizedPosition() const {
        engine::ScrollRect* view = scrollRect.Get();
        if (!view) return 0;
        return axis == engine::Axis::Horizontal ? view->HorizontalNormalizedPosition()
                                                : view->VerticalNormalizedPosition();
    }
    void normalizedPosition(float value) {
        engine::ScrollRect* view = scrollRect.Get();
        if (!view) return;
        if (axis == engine::Axis::Horizontal)
            view->HorizontalNormalizedPosition(value);
        else
            view->VerticalNormalizedPosition(value);
    }

    // The vertical scroll position that brings the end of `item` to the bottom of the view (all items
    // when it isn't in the list). Content that fits in the view has nowhere to scroll: the top, 1.
    float GetNormalizedPositionForItem(const T* item) const {
        engine::RectTransform* content = Content();
        engine::ScrollRect* view = scrollRect.Get();
        engine::RectTransform* viewRect = view ? engine::RectTransform::Of(view->gameObject()) : nullptr;
        if (!content || !viewRect) return 1;
        float h = content->Height();
        float v = viewRect->Height();
        if (h <= v) return 1;
        float s = 0;
        for (const auto& entry : items) {
            T* each = entry.item.Get();
            if (!each) continue;
            s += each->GetSize();
            if (each == item) break;
        }
        return engine::Mathf::Clamp01(1 - (s - v) / (h - v));
    }

protected:
    struct Entry {
        engine::Ref<T> item;
        engine::EventToken token = 0;
        T* operator->() const { return item.Get(); }
    };
    // The items in list order.
    std::vector<Entry> items;

    engine::RectTransform* Content() const {
        engine::ScrollRect* view = scrollRect.Get();
        return view ? view->content.Get() : nullptr;
    }

private:
    void Enter(std::size_t index, T* item) {
        if (engine::RectTransform* rt = engine::RectTransform::Of(item->gameObject())) {
            rt->SetParent(Content(), false);
            rt->AnchoredPosition({0, 0});
        }
        engine::EventToken token = item->listRefreshRequired.Subscribe([this] { Refresh(); });
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), Entry{engine::Ref<T>(item), token});
    }
    void Leave(T* item, engine::EventToken token) {
        if (engine::RectTransform* rt = engine::RectTransform::Of(item->gameObject()))
            rt->SetParent(nullptr, true);
        if (token) item->listRefreshRequired.Unsubscribe(token);
        item->OnRemovedFromList();
    }
};
