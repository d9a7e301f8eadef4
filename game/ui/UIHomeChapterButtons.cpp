/*
 * Lays out one button per puzzle of the current chapter and reports clicks with the chapter and
 * puzzle number. Refresh reads the chapter, gets a button for each puzzle from MakeItem, and lets
 * Look choose its picture and label from progress, map and economy. Buttons are created on demand
 * and reused between refreshes, so an item's place in items_ is fixed while its puzzle number
 * changes.
 */
#include "ui/UIHomeChapterButtons.h"

#include "economy/Economy.h"
#include "foundation/audio/Sfx.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "ui/Palette.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

engine::Color C(const Palette::Rgba& c) {
    return c.To<engine::Color>();
}

engine::Text* AddText(engine::GameObject* parent, const char* name, engine::Vector2 position, int size,
                      engine::Color color) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {UIHomeChapterButtons::ButtonSize, 70});
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = color;
    text->font = "Bold.ttf";
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Keeps the label from taking taps meant for the button beneath it.
    text->raycastTarget = false;
    return text;
}

} // namespace

// Spares that are switched off are skipped, so the result is a button in use, or null.
engine::Button* UIHomeChapterButtons::Find(int puzzleNumber) const {
    for (const Item& item : items_)
        if (item.puzzleNumber == puzzleNumber && item.button && item.button->gameObject()->ActiveSelf())
            return item.button.Get();
    return nullptr;
}

// Adds items until the index exists. The reference should not be kept across another call, since
// adding an item may move the others.
UIHomeChapterButtons::Item& UIHomeChapterButtons::MakeItem(int index) {
    while (static_cast<int>(items_.size()) <= index) {
        int i = static_cast<int>(items_.size());
        engine::GameObject* o = engine::GameObject::Create("Puzzle", gameObject());
        auto* rt = o->AddComponent<engine::RectTransform>();
        // Centres the columns around 0 and puts the first row half a cell below the top edge. With
        // 5 columns, item 7 is in column 2 of row 1, giving x 0 and y -1.5 cells.
        float x = (static_cast<float>(i % Columns) - (Columns - 1) / 2.0f) * Cell;
        float y = -static_cast<float>(i / Columns) * Cell - Cell / 2;
        rt->Set({0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {x, y}, {ButtonSize, ButtonSize});
        Item item;
        item.image = o->AddComponent<engine::Image>();
        item.button = o->AddComponent<engine::Button>();
        item.button->transition = engine::Selectable::Transition::None;
        item.number = AddText(o, "Number", {0, 20}, Palette::FontSize::mapLetter, C(Palette::textDark));
        item.price = AddText(o, "Price", {0, -50}, Palette::FontSize::mapPrice, C(Palette::textDark));
        engine::Ref<UIHomeChapterButtons> self(this);
        // Captures the index, not the puzzle number, so a reused button reports the puzzle it
        // shows when clicked. The Ref lets the handler give up if the view is gone.
        item.button->onClick.Subscribe([self, i] {
            UIHomeChapterButtons* view = self.Get();
            if (!view || i >= static_cast<int>(view->items_.size())) return;
            if (Sfx* sfx = ::Sfx::Find()) sfx->Play("ButtonForward");
            view->onPuzzleButtonClick.Raise(view->chapterNumber, view->items_[i].puzzleNumber);
        });
        items_.push_back(item);
    }
    return items_[index];
}

void UIHomeChapterButtons::Look(Item& item) {
    Progress* progress = ::Progress::Find();
    Map* map = ::Map::Find();
    Economy* economy = ::Economy::Find();
    int n = item.puzzleNumber;
    bool boss = map && map->GetBossPuzzleNumberForChapterNumber(chapterNumber) == n;
    bool completed = progress && progress->IsCompletedPuzzle(n);
    bool started = progress && progress->IsPartiallyCompletedPuzzle(n);
    bool unlocked = progress && progress->IsUnlockedPuzzle(n);
    int cost = economy ? economy->GetPuzzleTokenCost(n) : 0;
    const char* sprite = "map_locked";
    bool showPrice = false;
    // The first match wins, from most to least progress, so a completed puzzle that also counts as
    // unlocked looks completed. A locked boss keeps its number and shows no price, and a cost of 0
    // looks open.
    if (completed)
        sprite = boss ? "map_boss2" : "map_completed";
    else if (started)
        sprite = boss ? "map_boss_partial" : "map_partial";
    else if (unlocked)
        sprite = boss ? "map_boss" : "map_open";
    else if (boss)
        sprite = "map_boss3";
    else if (cost == 0)
        sprite = "map_open";
    else
        showPrice = true;
    item.button->gameObject()->Name("Puzzle_" + std::to_string(n));
    item.image->sprite = engine::Sprite(sprite);
    item.number->text = std::to_string(n);
    item.number->color = C(completed && boss ? Palette::textLight : Palette::textDark);
    // A locked button shows its price under the gem in place of its number.
    item.number->gameObject()->SetActive(!showPrice);
    item.price->gameObject()->SetActive(showPrice);
    item.price->text = std::to_string(cost);
}

void UIHomeChapterButtons::Refresh(bool /*goToCurrentChapter*/) {
    Progress* progress = ::Progress::Find();
    Map* map = ::Map::Find();
    if (!progress || !map) return;
    chapterNumber = progress->GetCurrentChapter();
    std::vector<int> puzzles;
    map->GetPuzzleNumbersInChapterNumber(chapterNumber, puzzles);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        Item& item = MakeItem(static_cast<int>(i));
        // Set before Look, which reads it.
        item.puzzleNumber = puzzles[i];
        item.button->gameObject()->SetActive(true);
        Look(item);
    }
    // Going from 25 puzzles to 20 switches off items 20 to 24 and keeps them for a larger chapter.
    for (std::size_t i = puzzles.size(); i < items_.size(); ++i) {
        items_[i].puzzleNumber = 0;
        items_[i].button->gameObject()->SetActive(false);
    }
}
