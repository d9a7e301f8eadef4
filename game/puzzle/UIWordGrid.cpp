/*
 * Builds a puzzle's words and squares, tracks the selected word and the cursor, and draws the
 * result. SetPuzzle clears the old grid, copies the puzzle and calls Build, which takes squares
 * and blanks from the pools and fills in what Progress has saved. Crossing words hold pointers to
 * the same square, so a letter or a permanent mark set through one word shows in the other.
 * Methods that change letters or selection mostly just raise gridRefreshRequired, and a per-frame
 * routine then redraws once. A selection of -1 means no word, and the checks on currentWordIndex
 * rely on numGridWords matching the list.
 */
#include "puzzle/UIWordGrid.h"

#include "puzzle/Progress.h"
#include "puzzle/PuzzleLetter.h"
#include "puzzle/PuzzleSound.h"
#include "puzzle/Tutorial.h"
#include "telemetry/CrashReporting.h"
#include "ui/Palette.h"
#include "ui/UIRewardSpawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace {

engine::Color ToColor(const Palette::Rgba& c) {
    return c.To<engine::Color>();
}

void CrashLog(const std::string& line) {
    if (CrashReporting* reporting = CrashReporting::Instance()) reporting->LogMessage(line);
}

// Two yoyo loops take the rect out to the scale and back, so a pulse lasts twice the duration,
// after the delay.
void Pulse(engine::RectTransform* rt, float scale, float duration, float delay) {
    if (!rt) return;
    engine::Tweens::Scale(rt, scale, duration).SetDelay(delay).SetLoops(2, engine::LoopType::Yoyo);
}

} // namespace

UIWordGrid::UIWordGrid()
    : currentWordColour(ToColor(Palette::selectedWord)),
      currentWordColourSplit(ToColor(Palette::selectedWordSplit)), cursorCellColour(ToColor(Palette::cursor)),
      incorrectWordCellColour(ToColor(Palette::incorrect)) {
    for (const auto& c : Palette::gridRowColours)
        rowColours.push_back(ToColor(c));
}

void UIWordGrid::Awake() {
    if (sizeRectToMaxGridSize)
        if (auto* rt = engine::RectTransform::Of(gameObject())) rt->SizeDelta(maxGridSize);
    // Which words are dimmed depends on the tutorial step, so a new step needs a redraw even if no
    // letter changed.
    Tutorial::onNextStep.Subscribe(this, [this] { gridRefreshRequired = true; });
    // No reset of the selection here: the screen wakes on its first showing, after the word of the day
    // may already have selected its word.
    gridWords.reserve(16);
    allCells.reserve(64);
    allBlanks.reserve(128);
    UIWordGridCell::onButtonClick.Subscribe(this, [this](UIWordGridCell* cell) { OnCellClick(cell); });
}

void UIWordGrid::OnEnable() {
    StartCoroutine(RefreshCR());
}

void UIWordGrid::OnCellClick(UIWordGridCell* cell) {
    // the static event hears every grid's squares; pass on only ours
    if (std::find(allCells.begin(), allCells.end(), cell) != allCells.end()) onButtonClick.Raise(cell);
}

// However many changes a frame makes, they cost one redraw here.
engine::Routine UIWordGrid::RefreshCR() {
    for (;;) {
        RefreshGridIfRequired();
        co_await engine::NextFrame{};
    }
}

// ---- Set-up and state ----

void UIWordGrid::SetPuzzle(const Puzzle& puzzle, bool replay) {
    Clear();
    // The copy must be in place before Build, because each GridWord keeps a pointer into it.
    currentPuzzle = puzzle;
    replaying = replay;
    Build();
    gridRefreshRequired = true;
}

// Squares and blanks go back to their pools before the lists that name them are emptied. The words
// go before currentPuzzle is reset, so no puzzleWord pointer is left pointing at a destroyed
// puzzle.
void UIWordGrid::Clear() {
    if (UIWordGridCellPool* pool = cellPool.Get())
        for (UIWordGridCell* cell : allCells)
            pool->ReturnObject(cell);
    if (UIBlankPool* pool = blankPool.Get())
        for (UIBlank* blank : allBlanks)
            pool->ReturnObject(blank);
    allCells.clear();
    allBlanks.clear();
    gridWords.clear();
    currentPuzzle.reset();
    currentWordIndex = -1;
    currentCursorIndex = -1;
    numGridWords = 0;
}

// Returns null both for a hole in the layout and, while Build is still laying words, for a square
// not made yet.
UIWordGridCell* UIWordGrid::FindCell(int row, int col) const {
    for (UIWordGridCell* cell : allCells)
        if (cell->row == row && cell->col == col) return cell;
    return nullptr;
}

void UIWordGrid::Build() {
    const Puzzle& puzzle = *currentPuzzle;
    Progress* progress = Progress::Find();
    // A replay ignores saved progress: solved words, revealed letters and the completed mark are
    // all left out, and only the letters given at the start appear.
    bool allSolved = !replaying && progress && progress->IsCompletedPuzzle(puzzle.number);

    for (int w = 0; w < static_cast<int>(puzzle.words.size()); ++w) {
        const Word& word = puzzle.words[static_cast<std::size_t>(w)];
        GridWord gridWord;
        gridWord.index = w;
        gridWord.puzzleWord = &word;
        // The first entry of indices is the position where the second part of the answer starts;
        // an empty list gives 0, meaning no split.
        gridWord.split = word.indices.empty() ? 0 : word.indices.front();
        gridWord.correct =
            !replaying && (allSolved || (progress && progress->IsCorrectWord(puzzle.number, w)));
        gridWord.numCells = static_cast<int>(word.letters.size());
        int row = word.row, col = word.col;
        for (int i = 0; i < gridWord.numCells; ++i) {
            // If an earlier word already made a square here, this word shares it, and the square
            // keeps the letter and revealed state it has.
            UIWordGridCell* cell = FindCell(row, col);
            if (!cell) {
                UIWordGridCellPool* pool = cellPool.Get();
                cell = pool ? pool->GetObject() : nullptr;
                if (!cell) {
                    engine::Debug::LogError("[UIWordGrid] No square for puzzle " +
                                            std::to_string(puzzle.number));
                    // Leaves numGridWords at the 0 that Clear set, so no word of this grid can be
                    // selected.
                    return;
                }
                cell->row = row;
                cell->col = col;
                cell->correctLetter = word.letters[static_cast<std::size_t>(i)];
                cell->gameObject()->Name("Cell_" + std::to_string(row) + "_" + std::to_string(col));
                if (engine::Image* image = cell->image.Get()) image->color = cellColour;
                if (auto* t = cell->acrossText.Get()) t->gameObject()->SetActive(false);
                if (auto* t = cell->downText.Get()) t->gameObject()->SetActive(false);
                allCells.push_back(cell);
            }
            // A position past the end of start, or one holding anything but a capital letter,
            // gives nothing away.
            bool shownAtStart = i < static_cast<int>(word.start.size()) &&
                                word.start[static_cast<std::size_t>(i)] != u'\0' &&
                                IsCapitalLetter(word.start[static_cast<std::size_t>(i)]);
            // A square already permanent through a crossing word stays so, whatever this word's
            // own record says.
            if (cell->permanent || gridWord.correct || shownAtStart ||
                (!replaying && progress && progress->IsPermanentLetter(puzzle.number, w, i))) {
                cell->currentLetter = cell->correctLetter;
                cell->permanent = true;
            }
            gridWord.cells.push_back(cell);
            // The word's index goes on its first square as a development label. Across and down
            // have separate labels, so a square that starts two words can carry both numbers.
            if (i == 0) {
                engine::Text* label = word.orientation == PuzzlesAsset::Orientation::Across
                                          ? cell->acrossText.Get()
                                          : cell->downText.Get();
                if (label) label->text = std::to_string(w);
            }
            if (word.orientation == PuzzlesAsset::Orientation::Across)
                ++col;
            else
                ++row;
        }
        gridWords.push_back(std::move(gridWord));
    }
    // Set only once all words are in, since the index checks elsewhere use this count.
    numGridWords = static_cast<int>(gridWords.size());

    // Row-major: squares where there are letters, blanks in the holes.
    int columns = puzzle.maxCol - puzzle.minCol + 1, rows = puzzle.maxRow - puzzle.minRow + 1;
    // The square takes the smallest of the maximum and what fits each way. With the default sizes,
    // 12 columns and 8 rows allow about 81.2 across and 97.25 down, so squares are about 81.2. A 5
    // by 5 grid would allow 159.2, so the cap of 112 applies.
    float size = maxCellSize;
    if (columns > 0) size = std::min(size, (maxGridSize.x - cellSpacing * (columns - 1)) / columns);
    if (rows > 0) size = std::min(size, (maxGridSize.y - cellSpacing * (rows - 1)) / rows);
    engine::GridLayoutGroup* layout = gridLayoutGroup.Get();
    engine::GameObject* layoutObject = layout ? layout->gameObject() : gameObject();
    if (layout) {
        layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        layout->constraintCount = std::max(columns, 1);
        layout->cellSize = {size, size};
        layout->spacing = {cellSpacing, cellSpacing};
        if (auto* rt = engine::RectTransform::Of(layoutObject))
            rt->SizeDelta(
                {columns * size + (columns - 1) * cellSpacing, rows * size + (rows - 1) * cellSpacing});
        layout->SetLayoutDirty();
    }
    // The layout places children in sibling order with a fixed number of columns, so a hole needs
    // a blank of its own; without it the squares after it would slide back one place.
    for (int r = puzzle.minRow; r <= puzzle.maxRow; ++r)
        for (int c = puzzle.minCol; c <= puzzle.maxCol; ++c) {
            engine::GameObject* placed = nullptr;
            if (UIWordGridCell* cell = FindCell(r, c)) {
                cell->ShowLetter();
                // The letter takes 60 percent of the square, cut to a whole number: a square of
                // 112 gives 67.
                if (auto* t = cell->text.Get()) t->fontSize = static_cast<int>(size * 0.6f);
                if (auto* t = cell->cheatText.Get()) t->text = PuzzleLetterText(cell->correctLetter);
                placed = cell->gameObject();
            } else if (UIBlankPool* pool = blankPool.Get()) {
                if (UIBlank* blank = pool->GetObject()) {
                    allBlanks.push_back(blank);
                    placed = blank->gameObject();
                }
            }
            if (!placed) continue;
            if (auto* t = engine::Transform::Of(placed); t && engine::Transform::Of(layoutObject))
                t->SetParent(engine::Transform::Of(layoutObject), false);
            else
                placed->SetParent(layoutObject);
            // Pooled objects may already be children here in some older order, so each one is
            // moved to the end to match this loop.
            placed->SetAsLastSibling();
        }
    UpdateCursorCell();
    ApplyDevelopmentInfo();
}

// Wiping must come before the index changes, because CurrentGridWord still has to give the old
// word. Permanent letters stay, including those shared with solved words. Selecting the same word
// again also wipes its typed letters, and an index out of range selects nothing.
void UIWordGrid::ChangeCurrentWordIndex(int index) {
    if (GridWord* word = CurrentGridWord(); word && !word->correct)
        for (UIWordGridCell* cell : word->cells)
            if (!cell->permanent) cell->currentLetter = 0;
    currentWordIndex = index >= 0 && index < numGridWords ? index : -1;
    // Without this reset, a word with no empty square would inherit the old word's cursor
    // position, as UpdateCursorCell moves the cursor only when it finds a gap.
    currentCursorIndex = -1;
    UpdateCursorCell();
    gridRefreshRequired = true;
}

UIWordGrid::GridWord* UIWordGrid::CurrentGridWord() {
    if (currentWordIndex < 0 || currentWordIndex >= numGridWords) return nullptr;
    return &gridWords[static_cast<std::size_t>(currentWordIndex)];
}

// Solved words are passed over, so a crossing square whose other word is solved gives the unsolved
// one.
int UIWordGrid::GetBestWordIndexForCell(const UIWordGridCell* cell) const {
    int a = -1, posA = 0, b = -1, posB = 0;
    for (const GridWord& word : gridWords) {
        if (word.correct) continue;
        auto it = std::find(word.cells.begin(), word.cells.end(), cell);
        if (it == word.cells.end()) continue;
        int pos = static_cast<int>(it - word.cells.begin());
        if (a < 0) {
            a = word.index;
            posA = pos;
        } else {
            b = word.index;
            posB = pos;
        }
    }
    if (a < 0) return -1;
    if (b < 0) return a;
    // The word in which the square comes earlier wins: a tap on the first square of a down word
    // that is also the fourth of an across word picks the down word. With equal positions the
    // shorter word wins, and with equal lengths too the later one in the list.
    if (posA != posB) return posA < posB ? a : b;
    int lengthA = gridWords[static_cast<std::size_t>(a)].numCells;
    int lengthB = gridWords[static_cast<std::size_t>(b)].numCells;
    return lengthA < lengthB ? a : b;
}

// Looks from the word after the current one and wraps round, trying the current word last. With 5
// words and word 3 selected the order is 4, 0, 1, 2, 3. Returns -1 when all are solved or there
// are none.
int UIWordGrid::GetNextWordIndex() const {
    if (numGridWords == 0) return -1;
    int start = currentWordIndex < 0 ? 0 : currentWordIndex + 1;
    for (int n = 0; n < numGridWords; ++n) {
        int i = (start + n) % numGridWords;
        if (!gridWords[static_cast<std::size_t>(i)].correct) return i;
    }
    return -1;
}

int UIWordGrid::GetNumWordsRemaining() const {
    return static_cast<int>(
        std::count_if(gridWords.begin(), gridWords.end(), [](const GridWord& w) { return !w.correct; }));
}

// ---- Squares of the current word ----

bool UIWordGrid::IsCellInCurrentWord(const UIWordGridCell* cell) const {
    return GetIndexOfCellInCurrentWord(cell) >= 0;
}

// Gives the position inside the word, not in the grid, and -1 when the square is not in it or no
// word is selected.
int UIWordGrid::GetIndexOfCellInCurrentWord(const UIWordGridCell* cell) const {
    if (currentWordIndex < 0 || currentWordIndex >= numGridWords) return -1;
    const auto& cells = gridWords[static_cast<std::size_t>(currentWordIndex)].cells;
    auto it = std::find(cells.begin(), cells.end(), cell);
    return it == cells.end() ? -1 : static_cast<int>(it - cells.begin());
}

UIWordGridCell* UIWordGrid::GetCellForCurrentWord(int index) {
    GridWord* word = CurrentGridWord();
    if (!word || index < 0 || index >= static_cast<int>(word->cells.size())) return nullptr;
    return word->cells[static_cast<std::size_t>(index)];
}

// The caller's list is replaced, not added to, and comes back empty when no word is selected.
int UIWordGrid::GetCellsForCurrentWord(std::vector<UIWordGridCell*>& list) {
    list.clear();
    if (GridWord* word = CurrentGridWord()) list = word->cells;
    return static_cast<int>(list.size());
}

int UIWordGrid::GetPermanentCellsForCurrentWord(std::vector<UIWordGridCell*>& list) {
    list.clear();
    if (GridWord* word = CurrentGridWord())
        for (UIWordGridCell* cell : word->cells)
            if (cell->permanent) list.push_back(cell);
    return static_cast<int>(list.size());
}

// Unlike the two list methods above, this one throws when no word is selected, so callers need a
// selection first.
int UIWordGrid::GetNonPermanentCellsForCurrentWord(std::vector<UIWordGridCell*>& list) {
    list.clear();
    GridWord* word = CurrentGridWord();
    if (!word) throw std::runtime_error("[UIWordGrid] obj is null (gridWord)");
    for (UIWordGridCell* cell : word->cells) {
        if (!cell) throw std::runtime_error("[UIWordGrid] obj is null (cell)");
        if (!cell->permanent) list.push_back(cell);
    }
    return static_cast<int>(list.size());
}

// With repeated letters the one nearest the start of the word is returned. Passing 0 finds the
// first empty square.
UIWordGridCell* UIWordGrid::FindNonPermanentCellInCurrentWord(char16_t c) {
    if (GridWord* word = CurrentGridWord())
        for (UIWordGridCell* cell : word->cells)
            if (!cell->permanent && cell->currentLetter == c) return cell;
    return nullptr;
}

// These are the letters of the answer, not the ones typed so far.
std::u16string UIWordGrid::GetLettersForCurrentWord() const {
    if (currentWordIndex < 0 || currentWordIndex >= numGridWords) return {};
    return gridWords[static_cast<std::size_t>(currentWordIndex)].puzzleWord->letters;
}

bool UIWordGrid::CurrentWordHasSplit() const {
    return GetSplitForCurrentWord() > 0;
}

int UIWordGrid::GetSplitForCurrentWord() const {
    if (currentWordIndex < 0 || currentWordIndex >= numGridWords) return 0;
    return gridWords[static_cast<std::size_t>(currentWordIndex)].split;
}

// The split is also the index of the second part's first square: a split of 3 gives the fourth
// square. A split of 0 gives null rather than the word's first square.
UIWordGridCell* UIWordGrid::GetSplitCellForCurrentWord() {
    int split = GetSplitForCurrentWord();
    return split < 1 ? nullptr : GetCellForCurrentWord(split);
}

// A missing cursor is treated as an error worth reporting: the puzzle number and both indices are
// logged, then null is returned, so callers must check for it.
UIWordGridCell* UIWordGrid::GetCursorCell() {
    if (UIWordGridCell* cell = GetCellForCurrentWord(currentCursorIndex)) return cell;
    if (currentPuzzle) CrashLog("[UIWordGrid] currentPuzzle.number=" + std::to_string(currentPuzzle->number));
    std::runtime_error error("[UIWordGrid] currentCursorIndex=" + std::to_string(currentCursorIndex) +
                             " currentWordIndex=" + std::to_string(currentWordIndex));
    if (CrashReporting* reporting = CrashReporting::Instance()) {
        reporting->LogMessage(error.what());
        reporting->ReportException(error);
    }
    return nullptr;
}

// ---- Letters ----

void UIWordGrid::SetLetter(UIWordGridCell* cell, char16_t letter) {
    if (!cell) return;
    cell->currentLetter = letter;
    // Must follow the write, because the cursor is found by looking for the first empty square.
    // Whether the square may be changed at all is left to the caller, as permanence is not
    // checked.
    UpdateCursorCell();
    gridRefreshRequired = true;
    AnimateCell(cell);
}

// The cursor goes to the first gap in the word, which can lie before the square just emptied.
void UIWordGrid::RemoveLetter(UIWordGridCell* cell) {
    if (!cell) return;
    cell->currentLetter = 0;
    UpdateCursorCell();
    gridRefreshRequired = true;
    AnimateCell(cell);
}

// Marks the square without touching its letter or saving anything; the caller has to put the right
// letter in and record it.
void UIWordGrid::SetCellPermanent(UIWordGridCell* cell) {
    if (!cell) return;
    cell->permanent = true;
    gridRefreshRequired = true;
}

void UIWordGrid::InsertFirstLetterOfEachWord() {
    Progress* progress = Progress::Find();
    for (GridWord& word : gridWords) {
        // A first square may have become permanent earlier in this same loop, when two words start
        // on it. It is then recorded under the first word only, which is enough because Build
        // shares the square between both.
        if (word.correct || word.cells.empty() || word.cells.front()->permanent) continue;
        UIWordGridCell* first = word.cells.front();
        first->currentLetter = word.puzzleWord->letters.front();
        first->permanent = true;
        if (progress && currentPuzzle) progress->SetPermanentLetter(currentPuzzle->number, word.index, 0);
    }
    UpdateCursorCell();
    gridRefreshRequired = true;
}

// ---- Checking ----

UIWordGrid::CheckCurrentWordResult UIWordGrid::CheckCurrentWord() const {
    if (currentWordIndex < 0 || currentWordIndex >= numGridWords) return CheckCurrentWordResult::Incomplete;
    const auto& cells = gridWords[static_cast<std::size_t>(currentWordIndex)].cells;
    // Gaps are looked for before wrong letters, so a word with both is Incomplete and Incorrect is
    // kept for full words.
    for (const UIWordGridCell* cell : cells)
        if (cell->currentLetter == 0) return CheckCurrentWordResult::Incomplete;
    for (const UIWordGridCell* cell : cells)
        if (cell->currentLetter != cell->correctLetter) return CheckCurrentWordResult::Incorrect;
    return CheckCurrentWordResult::Correct;
}

// Solving also ends the selection, so a new word must be selected before the cursor has a square
// again.
void UIWordGrid::SetCurrentWordCorrect() {
    if (currentWordIndex >= 0) SetWordCorrect(currentWordIndex);
    currentWordIndex = -1;
    currentCursorIndex = -1;
    gridRefreshRequired = true;
}

// Letters are not filled in and Progress is not updated here; only the marks change. The permanent
// squares can complete a crossing word, which FindOtherCompletedWords then finds.
void UIWordGrid::SetWordCorrect(int index) {
    if (index < 0 || index >= numGridWords) return;
    GridWord& word = gridWords[static_cast<std::size_t>(index)];
    for (UIWordGridCell* cell : word.cells)
        cell->permanent = true;
    word.correct = true;
    gridRefreshRequired = true;
}

// Solving one word can reveal the last missing square of another, which is then complete without
// being typed.
int UIWordGrid::FindOtherCompletedWords(const std::function<void(int)>& action) {
    int count = 0;
    for (const GridWord& word : gridWords) {
        if (word.correct) continue;
        bool allPermanent = std::all_of(word.cells.begin(), word.cells.end(),
                                        [](const UIWordGridCell* c) { return c->permanent; });
        if (!allPermanent) continue;
        ++count;
        // The action may mark the word correct, as that only changes flags, but it must not clear
        // or rebuild the grid while this loop walks the list.
        if (action) action(word.index);
    }
    return count;
}

// ---- Cursor and drawing ----

void UIWordGrid::UpdateCursorCell() {
    GridWord* word = CurrentGridWord();
    if (!word) return;
    // The cursor goes to the first empty square: with letters in squares 0 and 2 of four, it lands
    // on 1. When the word is full it stays where it was.
    for (int i = 0; i < static_cast<int>(word->cells.size()); ++i)
        if (word->cells[static_cast<std::size_t>(i)]->currentLetter == 0) {
            currentCursorIndex = i;
            break;
        }
    gridRefreshRequired = true;
}

engine::Color UIWordGrid::RowColour(int row) const {
    if (rowColours.empty()) return ToColor(Palette::textDark);
    int n = static_cast<int>(rowColours.size());
    // The second modulo keeps a negative row in range: row -1 with 5 colours gives entry 4.
    return rowColours[static_cast<std::size_t>(((row % n) + n) % n)];
}

void UIWordGrid::RefreshGridIfRequired() {
    if (!gridRefreshRequired) return;
    // Lowered before drawing, so a request raised during the redraw is kept for the next one.
    gridRefreshRequired = false;
    RefreshGrid();
}

void UIWordGrid::RefreshGrid() {
    // The tutorial dims every word but the one it teaches, up to its last word.
    const Tutorial* tutorial = Tutorial::isOn ? Tutorial::Find() : nullptr;
    bool dim = tutorial && tutorial->step() <= Tutorial::Step::CompleteWord5;
    int taught = tutorial ? tutorial->GetWordIndexForCurrentStep() : -1;
    // A faded square also stops taking taps, which keeps the player to the word being taught.
    auto paint = [this](UIWordGridCell* cell, bool faded) {
        if (engine::Image* image = cell->image.Get()) {
            image->color = cellColour;
            image->color.a = faded ? 0.1f : 1.0f;
        }
        if (engine::Text* text = cell->text.Get()) {
            text->color = faded ? engine::Color::Black() : RowColour(cell->row);
            if (faded) text->color.a = 0.1f;
        }
        if (engine::Button* b = cell->button.Get()) b->Interactable(!faded);
        cell->ShowLetter();
    };
    // The order of the three passes matters because crossing words share squares. The other words
    // come first, then the taught word, then the current word, so the last one to paint a shared
    // square is the one that matters most.
    for (const GridWord& word : gridWords) {
        if (word.index == currentWordIndex || word.index == taught) continue;
        for (UIWordGridCell* cell : word.cells)
            paint(cell, dim);
    }
    for (const GridWord& word : gridWords)
        if (word.index == taught && word.index != currentWordIndex)
            for (UIWordGridCell* cell : word.cells)
                paint(cell, false);
    if (GridWord* word = CurrentGridWord()) {
        for (int i = 0; i < static_cast<int>(word->cells.size()); ++i) {
            UIWordGridCell* cell = word->cells[static_cast<std::size_t>(i)];
            engine::Image* image = cell->image.Get();
            engine::Text* text = cell->text.Get();
            // Revealed letters in the selected word keep the plain square and row colour, which
            // sets them apart from the squares the player can fill.
            if (cell->permanent) {
                if (image) image->color = cellColour;
                if (text) text->color = RowColour(cell->row);
            } else {
                // The cursor colour wins over the split colour. With a split of 3 and the cursor
                // on 4, squares 0 to 2 get the word colour, 3 and those from 5 on the split
                // colour, and 4 the cursor colour.
                if (image)
                    image->color = i == currentCursorIndex                 ? cursorCellColour
                                   : (word->split > 0 && i >= word->split) ? currentWordColourSplit
                                                                           : currentWordColour;
                if (text) text->color = engine::Color::White();
            }
            cell->ShowLetter();
        }
    }
}

// Across and down labels appear only where Build gave them a number, so squares that start no word
// stay free of them.
void UIWordGrid::ApplyDevelopmentInfo() {
    for (UIWordGridCell* cell : allCells) {
        if (auto* t = cell->cheatText.Get()) t->gameObject()->SetActive(developmentInfoOn);
        if (auto* t = cell->acrossText.Get())
            t->gameObject()->SetActive(developmentInfoOn && !t->text.empty());
        if (auto* t = cell->downText.Get()) t->gameObject()->SetActive(developmentInfoOn && !t->text.empty());
    }
}

// ---- Animations ----

void UIWordGrid::AnimateCell(UIWordGridCell* cell) {
    if (cell) Pulse(cell->imageRectTransform.Get(), 0.9f, 0.1f, 0.0f);
}

engine::Routine UIWordGrid::AnimateWord(int index, float wait) {
    if (wait > 0) co_await engine::WaitForSeconds(wait);
    // Checked after the wait, since the grid may have been cleared or rebuilt in the meantime.
    // Nothing below suspends, so the reference to the squares stays valid.
    if (index < 0 || index >= numGridWords) co_return;
    const auto& cells = gridWords[static_cast<std::size_t>(index)].cells;
    // Each square starts 0.1 seconds after the one before, making a wave along the word: in a
    // five-letter word the last pulse begins at 0.4 and ends at 0.6 seconds.
    for (std::size_t i = 0; i < cells.size(); ++i)
        Pulse(cells[i]->imageRectTransform.Get(), 1.125f, 0.1f, 0.1f * static_cast<float>(i));
    PlayPuzzleSound("PuzzleWordCompleteJingle");
}

// All squares pulse together here. The colour is written straight to the images and lasts only
// until RefreshGrid next paints them.
engine::Routine UIWordGrid::AnimateIncorrectWord(int index, float wait) {
    if (wait > 0) co_await engine::WaitForSeconds(wait);
    if (index < 0 || index >= numGridWords) co_return;
    for (UIWordGridCell* cell : gridWords[static_cast<std::size_t>(index)].cells) {
        if (engine::Image* image = cell->image.Get()) image->color = incorrectWordCellColour;
        Pulse(cell->imageRectTransform.Get(), 1.1f, 0.125f, 0.0f);
    }
    PlayPuzzleSound("PuzzleIncorrectWord");
}

engine::Routine UIWordGrid::AnimateGrid(float wait) {
    if (wait > 0) co_await engine::WaitForSeconds(wait);
    for (UIWordGridCell* cell : allCells) {
        // Squares on the same diagonal pulse together, so the wave runs from the top left. Row 2,
        // column 3 starts at 1.0 second, and its letter 0.1 seconds earlier.
        float delay = static_cast<float>(cell->row + cell->col) * 0.1f + 0.5f;
        Pulse(cell->imageRectTransform.Get(), 1.125f, 0.1f, delay);
        Pulse(cell->textRectTransform.Get(), 1.25f, 0.1f, delay - 0.1f);
    }
    co_await engine::WaitForSeconds(1.0f);
    PlayPuzzleSound("PuzzleCompleteJingle");
}

// The sound is requested even when no coins can be spawned. The wait is handed to the spawner
// rather than spent here.
engine::Routine UIWordGrid::SpawnCoinsForWord(int index, float wait, int count) {
    PlayPuzzleSound("CoinRewardShort", 1.0f);
    UIRewardSpawner* spawner = UIRewardSpawner::Find();
    if (!spawner || index < 0 || index >= numGridWords || count <= 0) co_return;
    const auto& cells = gridWords[static_cast<std::size_t>(index)].cells;
    if (cells.empty()) co_return;
    // The coins start from the word's last square. Its position is copied before the spawner runs,
    // so later changes to the grid do not matter to them.
    engine::Vector3 from;
    if (auto* t = engine::Transform::Of(cells.back()->gameObject())) from = t->Position();
    // Run by the spawner, so a spawner that goes away takes its icons with it.
    co_await spawner->StartCoroutine(spawner->SpawnCoins(wait, from, count, count));
}

// Acts on the whole group and leaves the buttons of single squares, which RefreshGrid sets, as
// they are.
void UIWordGrid::SetInteractable(bool interactable) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = interactable;
}

void UIWordGrid::CrashReportingLog() {
    GridWord* word = CurrentGridWord();
    if (!word) {
        CrashLog("[UIWordGrid] no current word");
        return;
    }
    // An empty square is written as a dash, so a word with only its second square empty reads like
    // S-A. The ordered record keeps the fields in the order they are added.
    std::string letters;
    for (const UIWordGridCell* cell : word->cells)
        letters += cell->currentLetter ? PuzzleLetterText(cell->currentLetter) : "-";
    nlohmann::ordered_json record;
    record["wordIndex"] = currentWordIndex;
    record["cursorIndex"] = currentCursorIndex;
    record["wordLetters"] = letters;
    CrashLog("[UIWordGrid] " + record.dump());
}
