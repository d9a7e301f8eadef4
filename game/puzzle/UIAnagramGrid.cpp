/*
 * Lays out a word's anagram as a row of pooled letter tiles and passes on the taps they get.
 * SetWord clears the old row, keeps a copy of the word and builds new tiles; RefreshLayout then
 * names and sizes them to suit their number. allCells holds the tiles in anagram order, and
 * numCells must be brought back in line with it after each change, because the layout loop indexes
 * by it.
 */
#include "puzzle/UIAnagramGrid.h"

#include "puzzle/PuzzleLetter.h"
#include "puzzle/Puzzles.h"
#include "telemetry/CrashReporting.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

void UIAnagramGrid::Awake() {
    allCells.reserve(MaxNumCells);
    UIAnagramGridCell::onButtonClick.Subscribe(this, [this](UIAnagramGridCell* c) { OnCellClick(c); });
}

// The tile event is static, so tiles that belong to another grid raise it too; only a tile found
// in allCells is passed on.
void UIAnagramGrid::OnCellClick(UIAnagramGridCell* cell) {
    if (std::find(allCells.begin(), allCells.end(), cell) != allCells.end()) onButtonClick.Raise(cell);
}

void UIAnagramGrid::SetWord(const Word& word) {
    Clear();
    currentWord = word;
    Build();
}

// Without a Puzzles instance the call does nothing and the previous word stays up.
void UIAnagramGrid::SetWord(int puzzleIndex, int wordIndex) {
    if (Puzzles* puzzles = Puzzles::Instance())
        SetWord(Puzzles::GetWord(puzzles->GetPuzzleWithIndex(puzzleIndex), wordIndex));
}

// If the pool is already gone, the tiles are simply dropped from the list.
void UIAnagramGrid::Clear() {
    if (UIAnagramGridCellPool* pool = cellPool.Get())
        for (UIAnagramGridCell* cell : allCells)
            pool->ReturnObject(cell);
    allCells.clear();
    numCells = 0;
    currentWord.reset();
}

// Needs currentWord set, since it is dereferenced unchecked; SetWord stores it just before the
// call.
void UIAnagramGrid::Build() {
    const std::u16string& anagram = currentWord->anagram;
    int n = static_cast<int>(anagram.size());
    if (n > MaxNumCells) {
        // the content validator keeps pools to 12; a longer one would not fit the screen
        engine::Debug::LogError("[UIAnagramGrid] A pool of " + std::to_string(n) + " letters is more than " +
                                std::to_string(MaxNumCells) + "; the rest are left out");
        n = MaxNumCells;
    }
    UIAnagramGridCellPool* pool = cellPool.Get();
    engine::GameObject* parent = gridLayoutGroup ? gridLayoutGroup->gameObject() : gameObject();
    for (int i = 0; i < n && pool; ++i) {
        UIAnagramGridCell* cell = pool->GetObject();
        // A pool that hands out nothing ends the row early, which is why numCells is taken from
        // allCells below and not from n.
        if (!cell) break;
        if (auto* t = engine::Transform::Of(cell->gameObject()); t && engine::Transform::Of(parent))
            t->SetParent(engine::Transform::Of(parent), false);
        else
            cell->gameObject()->SetParent(parent);
        // A reused tile may already sit anywhere among the siblings; moving each one last makes
        // the sibling order follow the anagram.
        cell->gameObject()->SetAsLastSibling();
        cell->SetLetter(anagram[static_cast<std::size_t>(i)]);
        allCells.push_back(cell);
    }
    numCells = static_cast<int>(allCells.size());
    RefreshLayout();
}

// With duplicate letters the earliest tile in the row wins. A greyed tile can be returned too,
// because hiding a letter doesn't clear it.
UIAnagramGridCell* UIAnagramGrid::FindCell(char16_t letter) const {
    for (UIAnagramGridCell* cell : allCells)
        if (cell->letter == letter) return cell;
    return nullptr;
}

// A tile that isn't in this grid is ignored. The tiles after the removed one move up a place, so
// they are renamed and the row is spaced again; currentWord stays as it was.
void UIAnagramGrid::RemoveCell(UIAnagramGridCell* cell) {
    auto it = std::find(allCells.begin(), allCells.end(), cell);
    if (it == allCells.end()) return;
    if (UIAnagramGridCellPool* pool = cellPool.Get()) pool->ReturnObject(cell);
    allCells.erase(it);
    numCells = static_cast<int>(allCells.size());
    RefreshLayout();
}

int UIAnagramGrid::GetCells(std::vector<UIAnagramGridCell*>& list) const {
    list = allCells;
    return numCells;
}

void UIAnagramGrid::Interactable(bool value) {
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->interactable = value;
}

void UIAnagramGrid::BlocksRaycasts(bool value) {
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->blocksRaycasts = value;
}

void UIAnagramGrid::RefreshLayout() {
    // Fewer tiles get wider gaps and wider tiles: 12 tiles give spacing 8 and width 96, 7 tiles
    // give (12 - 7) * 4 + 8 = 28 and width 116.
    float spacing = SpacingFor(numCells);
    float width = spacing + 88;
    for (int i = 0; i < numCells; ++i) {
        UIAnagramGridCell* cell = allCells[static_cast<std::size_t>(i)];
        // named by place, so a scripted run can tap "Letter3"
        cell->gameObject()->Name("Letter" + std::to_string(i));
        if (auto* rt = engine::RectTransform::Of(cell->gameObject())) rt->SizeDelta({width, cellHeight});
    }
    if (engine::GridLayoutGroup* layout = gridLayoutGroup.Get()) {
        layout->spacing = {spacing, 0};
        layout->cellSize = {width, cellHeight};
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
        layout->constraintCount = 1;
        layout->SetLayoutDirty();
    }
}

void UIAnagramGrid::CrashReportingLog() const {
    std::string letters;
    // A hidden letter is logged as a dash, so C, A, T with the A placed reads "C-T".
    for (const UIAnagramGridCell* cell : allCells)
        letters += cell->IsLetterVisible() ? PuzzleLetterText(cell->letter) : "-";
    nlohmann::ordered_json record;
    record["currentWord"] = currentWord ? PuzzleLettersText(currentWord->letters) : std::string();
    record["letters"] = letters;
    std::string line = "[UIAnagramGrid] " + record.dump();
    if (CrashReporting* reporting = CrashReporting::Instance()) reporting->LogMessage(line);
    engine::Debug::Log(line);
}
