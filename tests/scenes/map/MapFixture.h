#pragma once
// The classic map over a small two-chapter asset (chapter 2 listed first, as shipped), built with the
// game's own layout in a short view so that scrolling matters.
#include "game/puzzle/ProgressWorld.h"

#include "puzzle/UIMap.h"
#include "puzzle/UIMapChapter.h"
#include "puzzle/UIMapScrollingList.h"
#include "scenes/MapLayout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <numeric>
#include <utility>

// Rows of five: fifteen puzzles, a blank, an empty cell, the badge, the boss, a blank.
inline MapAsset::Chapter SmallChapter(int number) {
    MapAsset::Chapter chapter;
    chapter.number = number;
    chapter.numRows = 4;
    int first = 16 * (number - 1) + 1;
    for (int i = 0; i < 15; ++i)
        chapter.data.push_back(first + i);
    for (int code :
         {MapAsset::BLANK, MapAsset::EMPTY_SPACE, MapAsset::CHAPTER_NUMBER, first + 15, MapAsset::BLANK})
        chapter.data.push_back(code);
    chapter.puzzles.resize(16);
    std::iota(chapter.puzzles.begin(), chapter.puzzles.end(), first);
    chapter.bossPuzzle = first + 15;
    MapAsset::Chapter::Localisation english;
    english.key = "english";
    const char* letters = "HAPPYSUNNYSMILE";
    for (int i = 0; i < 15; ++i)
        english.chars.push_back(letters[i]);
    english.chars.resize(20, 0);
    for (int w = 0; w < 3; ++w) {
        MapAsset::Chapter::Word word;
        word.index = w;
        word.letters = std::string(letters + 5 * w, 5);
        for (int k = 0; k < 5; ++k)
            word.puzzles.push_back(first + 5 * w + k);
        english.words.push_back(word);
    }
    chapter.localisations.push_back(english);
    return chapter;
}

inline std::shared_ptr<MapAsset> SmallMap() {
    auto map = std::make_shared<MapAsset>();
    map->chapters = {SmallChapter(2), SmallChapter(1)};
    return map;
}

struct MapWorld : ProgressWorld {
    UIMap* uiMap = nullptr;

    // Managers first; `arrange` sets up progress before the map starts.
    template <class F> void BuildMap(F&& arrange) { BuildMap(SmallMap(), std::forward<F>(arrange)); }
    template <class F> void BuildMap(std::shared_ptr<MapAsset> asset, F&& arrange) {
        Build(std::move(asset));
        Start();
        arrange(*progress);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // a short home screen, so that the chapters don't all fit
        engine::GameObject* home = engine::GameObject::Create("Home", canvas);
        home->AddComponent<engine::RectTransform>()->SizeDelta({1080, 600});
        uiMap = scenes::MapLayout::Build(home);
        world->Frames(2); // the map's start, then the chapters' second layout step
    }

    UIMapChapter* Chapter(int number) const {
        UIMapChapter* found = nullptr;
        uiMap->mapScrollingList->ForEachItem([&](UIMapScrollingListItem* item) {
            auto* chapter = dynamic_cast<UIMapChapter*>(item);
            if (!chapter || chapter->chapterNumber() != number) return false;
            found = chapter;
            return true;
        });
        return found;
    }
};
