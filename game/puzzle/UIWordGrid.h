#pragma once
// The crossword grid: turns a puzzle record into words and squares (one square where two words cross),
// keeps the selected word and the cursor inside it, picks the word a tap selects, takes letters in and
// out, marks letters revealed for good, checks a full word and plays the grid's animations. It is the
// model the crossword screen drives; it never talks to the letter pool.
#include "devtools/IControlPanelDrawer.h"
#include "puzzle/PuzzlesAsset.h"
#include "puzzle/UIBlankPool.h"
#include "puzzle/UIWordGridCellPool.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GridLayoutGroup;
} // namespace engine

class UIWordGrid : public engine::Component, public IControlPanelDrawer {
public:
    using Puzzle = PuzzlesAsset::Puzzle;
    using Word = Puzzle::Word;

    struct GridWord {
        int index = 0;
        const Word* puzzleWord = nullptr; // into currentPuzzle
        std::vector<UIWordGridCell*> cells;
        int numCells = 0;
        bool correct = false;
        // Where the second word of a two-word answer begins (0: a single word).
        int split = 0;
    };

    enum class CheckCurrentWordResult { Incomplete = 0, Incorrect = 1, Correct = 2 };

    // Taps on this grid's squares.
    engine::Event<UIWordGridCell*> onButtonClick;

    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<UIWordGridCellPool> cellPool;
    engine::Ref<UIBlankPool> blankPool;

    // Letter colour of each grid row (row r uses entry r modulo the count).
    std::vector<engine::Color> rowColours;
    engine::Color currentWordColour;
    engine::Color currentWordColourSplit;
    engine::Color cursorCellColour;
    engine::Color incorrectWordCellColour;
    engine::Color cellColour{1, 1, 1, 1};
    template <class V> void Fields(V& v) {
        v("gridLayoutGroup", gridLayoutGroup);
        v("canvasGroup", canvasGroup);
        v("cellPool", cellPool);
        v("blankPool", blankPool);
        v("cellColour", cellColour);
        v("sizeRectToMaxGridSize", sizeRectToMaxGridSize);
    }
    // Largest square and the room the grid may take; the square size shrinks to fit big layouts.
    float maxCellSize = 112.0f;
    float cellSpacing = 6.0f;
    engine::Vector2 maxGridSize{1040.0f, 820.0f};
    // The screen's grid takes exactly that room (its rect is sized on waking); UIPuzzle places it.
    bool sizeRectToMaxGridSize = false;

    std::vector<GridWord> gridWords;
    int numGridWords = 0;
    int currentWordIndex = -1;
    int currentCursorIndex = -1;
    std::vector<UIWordGridCell*> allCells;
    std::vector<UIBlank*> allBlanks;
    std::optional<Puzzle> currentPuzzle;
    bool gridRefreshRequired = false;
    bool replaying = false;
    bool developmentInfoOn = false;

    UIWordGrid();

    void Awake() override;
    void OnEnable() override;

    // ---- Set-up and state ----
    void SetPuzzle(const Puzzle& puzzle, bool replay);
    void Clear();
    // Abandons what was typed into an unsolved current word, then selects `index`.
    void ChangeCurrentWordIndex(int index);
    bool HasCurrentWord() const { return currentWordIndex >= 0; }
    GridWord* CurrentGridWord();
    // The unsolved word to select for a tapped square; -1 when none.
    int GetBestWordIndexForCell(const UIWordGridCell* cell) const;
    int GetNextWordIndex() const;
    int GetNumWordsRemaining() const;

    // ---- Squares of the current word ----
    bool IsCellInCurrentWord(const UIWordGridCell* cell) const;
    int GetIndexOfCellInCurrentWord(const UIWordGridCell* cell) const;
    UIWordGridCell* GetCellForCurrentWord(int index);
    int GetCellsForCurrentWord(std::vector<UIWordGridCell*>& list);
    int GetPermanentCellsForCurrentWord(std::vector<UIWordGridCell*>& list);
    int GetNonPermanentCellsForCurrentWord(std::vector<UIWordGridCell*>& list);
    UIWordGridCell* FindNonPermanentCellInCurrentWord(char16_t c);
    std::u16string GetLettersForCurrentWord() const;
    bool CurrentWordHasSplit() const;
    int GetSplitForCurrentWord() const;
    UIWordGridCell* GetSplitCellForCurrentWord();
    // The square the next letter goes into; null (reported) when there is none.
    UIWordGridCell* GetCursorCell();

    // ---- Letters ----
    void SetLetter(UIWordGridCell* cell, char16_t letter);
    void RemoveLetter(UIWordGridCell* cell);
    static bool DoesCellHaveLetter(const UIWordGridCell* cell) { return cell && cell->currentLetter != 0; }
    static bool IsCellPermanent(const UIWordGridCell* cell) { return cell && cell->permanent; }
    void SetCellPermanent(UIWordGridCell* cell);
    // Quick start: the first letter of every unsolved word, revealed and recorded.
    void InsertFirstLetterOfEachWord();

    // ---- Checking ----
    CheckCurrentWordResult CheckCurrentWord() const;
    void SetCurrentWordCorrect();
    void SetWordCorrect(int index);
    // Calls the action for each unsolved word whose squares are all revealed; returns how many.
    int FindOtherCompletedWords(const std::function<void(int)>& action);

    // ---- Animations (routines the caller starts on the grid) ----
    engine::Routine AnimateWord(int index, float wait);
    engine::Routine AnimateIncorrectWord(int index, float wait);
    engine::Routine AnimateGrid(float wait);
    engine::Routine SpawnCoinsForWord(int index, float wait, int count);
    void AnimateCell(UIWordGridCell* cell);

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    void SetDevelopmentInfo(bool on);
    // Runs AnimateWord for the current word at once.
    void _AnimateWord();

    void SetInteractable(bool interactable);
    void CrashReportingLog();
    // Redraws now when a redraw was asked for (the per-frame routine does this once a frame).
    void RefreshGridIfRequired();
    void RefreshGrid();

private:
    void Build();
    void UpdateCursorCell();
    void ApplyDevelopmentInfo();
    engine::Color RowColour(int row) const;
    UIWordGridCell* FindCell(int row, int col) const;
    void OnCellClick(UIWordGridCell* cell);
    engine::Routine RefreshCR();
};
