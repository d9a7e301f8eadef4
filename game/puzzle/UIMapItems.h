#pragma once
// Making and finding the items of a map's list, shared by both maps: items are copies of templates made
// under the list's content; outside English the language note stands for chapter 47 (the first chapter
// whose puzzles are English only).
#include "foundation/Localisation.h"
#include "puzzle/UIMapNotEnglish.h"
#include "puzzle/UIMapScrollingListItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace UIMapItems {

inline constexpr int NotEnglishChapter = 47;

// A shown copy of a template straight under the list's content (templates wait under a hidden object).
template <class T, class List> T* CloneItem(const engine::Ref<T>& original, List* list) {
    if (!original || !list) return nullptr;
    engine::ScrollRect* view = list->scrollRect.Get();
    engine::RectTransform* content = view ? view->content.Get() : nullptr;
    T* clone =
        engine::GameObject::Instantiate(original.Get(), content ? content->gameObject() : list->gameObject());
    if (clone) clone->gameObject()->SetActive(true);
    return clone;
}

// The chapter item whose `numberOf` is `chapterNumber`, null when none.
template <class Chapter, class List, class NumberOf>
Chapter* FindChapter(const List& list, int chapterNumber, NumberOf numberOf) {
    Chapter* found = nullptr;
    list.ForEachItem([&found, &numberOf, chapterNumber](UIMapScrollingListItem* item) {
        auto* chapter = dynamic_cast<Chapter*>(item);
        if (!chapter || numberOf(*chapter) != chapterNumber) return false;
        found = chapter;
        return true;
    });
    return found;
}

// The item to scroll to for a chapter: the language note for chapter 47 outside English when there is
// one, else the chapter's own item; null when none.
template <class Chapter, class List, class NumberOf>
UIMapScrollingListItem* ForChapter(const List& list, int chapterNumber, NumberOf numberOf) {
    UIMapScrollingListItem* found = nullptr;
    if (!Localisation::IsLanguageEnglish() && chapterNumber == NotEnglishChapter)
        list.ForEachItem([&found](UIMapScrollingListItem* item) {
            if (!dynamic_cast<UIMapNotEnglish*>(item)) return false;
            found = item;
            return true;
        });
    if (!found) found = FindChapter<Chapter>(list, chapterNumber, numberOf);
    return found;
}

} // namespace UIMapItems
