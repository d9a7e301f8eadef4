#include "ui/UIHomeScreen.h"

#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "ui/PopupAssistant.h"
#include "ui/UIPopup.h"

#include <algorithm>

void UIHomeScreen::Hide(bool animate) {
    UIScreen::Hide(animate);
    puzzleCompleted.Reset();
}

void UIHomeScreen::OnShowCRCompleted() {
    if (showBonusPuzzlesPopup && !UIPopup::activePopup) PopupAssistant::ShowBonusPuzzlesPopup({});
    showBonusPuzzlesPopup = false;
}

void UIHomeScreen::PuzzleWasCompleted(int puzzle, int bossUnlocked, int chapterUnlocked) {
    Map* map = Map::InstanceExists() ? Map::Instance() : nullptr;
    Progress* progress = Progress::InstanceExists() ? Progress::Instance() : nullptr;
    puzzleCompleted.Reset();
    puzzleCompleted.puzzle = puzzle;
    puzzleCompleted.chapter = map ? map->GetChapterNumberForPuzzleNumber(puzzle) : 0;
    puzzleCompleted.bossUnlocked = bossUnlocked;
    puzzleCompleted.chapterUnlocked = chapterUnlocked;
    puzzleCompleted.isBoss = map && map->IsPuzzleNumberABossPuzzle(puzzle);
    if (puzzleCompleted.isBoss || !map || !progress) return;
    // The map words this puzzle finished: every puzzle of the word is now complete.
    map->ForEachWordInChapter(puzzleCompleted.chapter, [&](const MapAsset::Chapter::Word& word) {
        const auto& puzzles = word.puzzles;
        if (std::find(puzzles.begin(), puzzles.end(), puzzle) == puzzles.end()) return;
        for (int p : puzzles)
            if (!progress->IsCompletedPuzzle(p)) return;
        if (puzzleCompleted.word1 < 0)
            puzzleCompleted.word1 = word.index;
        else
            puzzleCompleted.word2 = word.index;
    });
}

void UIHomeScreen::ShowThenShowBonusPuzzlesPopup() {
    showBonusPuzzlesPopup = true;
    Show(true);
}
