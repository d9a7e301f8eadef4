// The crossword screen's debug page: solve the selected word, every word, or all but one, by the taps a
// player would make.
#include "puzzle/UIPuzzle.h"

#include "puzzle/UIAnagramGrid.h"
#include "puzzle/UIWordGrid.h"

#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"

// An immediate-mode page: each button call draws the button and returns true on the press. The
// enabled state found on entry is combined with each button's own condition and put back at the
// end, so a page drawn disabled stays disabled.
void UIPuzzle::Draw(const engine::Rect& rect) {
    using engine::Gui;
    const engine::GuiOptions third = engine::GuiOptions::Size(rect.width / 3, rect.height * 0.06f);
    bool wordSelected = wordGrid && wordGrid->HasCurrentWord();
    bool open = currentPuzzle && !puzzleCompleted;
    bool wasEnabled = Gui::Enabled();
    Gui::BeginArea(rect);
    Gui::BeginHorizontal();
    Gui::Enabled(wasEnabled && wordSelected && !_doingComplete);
    if (Gui::Button("Complete current word", third)) DebugComplete(DebugCompletion::CurrentWord);
    Gui::Enabled(wasEnabled && open && !_doingComplete);
    if (Gui::Button("Complete all", third)) DebugComplete(DebugCompletion::All);
    if (Gui::Button("Complete all but 1", third)) DebugComplete(DebugCompletion::AllButOne);
    Gui::Enabled(wasEnabled);
    Gui::EndHorizontal();
    Gui::EndArea();
}

void UIPuzzle::DebugComplete(DebugCompletion what) {
    // The running flag is raised inside the routine and held until it ends, so a second request
    // meanwhile is dropped instead of tapping the same tiles.
    if (_doingComplete || !currentPuzzle || !wordGrid) return;
    StartCoroutine(DebugCompleteCR(what));
}

engine::Routine UIPuzzle::DebugCompleteCR(DebugCompletion what) {
    _doingComplete = true;
    UIWordGrid* grid = wordGrid.Get();
    if (what == DebugCompletion::CurrentWord) {
        co_await DebugCompleteWordCR();
    } else {
        int keep = what == DebugCompletion::AllButOne ? 1 : 0;
        // Each word gets one turn, so one that fails to complete can't loop forever. The remaining
        // count is read afresh on each pass, since crossings may finish other words: with 5 left
        // and keep at 1, the loop ends once 1 remains.
        for (int i = 0; grid && i < grid->numGridWords && grid->GetNumWordsRemaining() > keep; ++i) {
            if (grid->gridWords[static_cast<std::size_t>(i)].correct) continue;
            if (grid->currentWordIndex != i) ChangeWord(i);
            if (UIAnagramGrid* pool = anagramGrid.Get()) pool->BlocksRaycasts(true);
            co_await DebugCompleteWordCR();
        }
    }
    _doingComplete = false;
}

engine::Routine UIPuzzle::DebugCompleteWordCR() {
    UIWordGrid* grid = wordGrid.Get();
    UIAnagramGrid* pool = anagramGrid.Get();
    if (!grid || !pool || !grid->HasCurrentWord()) co_return;
    std::vector<UIWordGridCell*> squares;
    grid->GetNonPermanentCellsForCurrentWord(squares);
    // wrong letters go back first
    for (UIWordGridCell* square : squares)
        if (square->currentLetter != 0 && square->currentLetter != square->correctLetter) {
            OnWordGridButtonClick(square);
            co_await engine::WaitForSeconds(0.07f);
        }
    for (UIWordGridCell* square : squares) {
        // Filled squares are skipped, and the selection is checked again because the previous tap
        // may have finished the word.
        if (square->currentLetter != 0 || !grid->HasCurrentWord()) continue;
        // Only the first visible match is tapped; without the break, a pool holding two equal
        // letters would give up both for one square.
        for (UIAnagramGridCell* tile : pool->allCells)
            if (tile->IsLetterVisible() && tile->GetLetter() == square->correctLetter) {
                OnAnagramGridButtonClick(tile);
                break;
            }
        co_await engine::WaitForSeconds(0.07f);
    }
}
