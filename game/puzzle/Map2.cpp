/*
 * Converts between split-word puzzle numbers and their chapter and index by arithmetic alone, and
 * answers questions about the player's current chapter. The conversions undo one another, so a
 * change to one formula has to be matched in the others. The current-chapter queries share one
 * walk, which hands each playable number to a lambda that counts or picks.
 */
#include "puzzle/Map2.h"

#include "economy/Economy.h"
#include "puzzle/Progress.h"
#include "puzzle/SHPuzzles.h"

std::optional<int> Map2::GetPuzzleNumberForChapterAndIndex(int chapterNumber, int index) {
    if (chapterNumber < 1 || chapterNumber > NumChapters || index < 0 || index >= PuzzlesPerChapter)
        return std::nullopt;
    if (chapterNumber <= InterleavedChapters) return chapterNumber + InterleavedChapters * index;
    // The subtraction makes the block chapters follow straight on from 736: chapter 47, index 0
    // gives 16 x 47 + 0 - 15 = 737, and chapter 73, index 15 gives 1168.
    return PuzzlesPerChapter * chapterNumber + index - (PuzzlesPerChapter - 1);
}

std::optional<int> Map2::GetChapterNumberForPuzzleNumber(int puzzleNumber) {
    if (puzzleNumber < 1 || puzzleNumber > NumPuzzles) return std::nullopt;
    if (puzzleNumber <= LastInterleavedPuzzle) {
        // Chapter 46 leaves remainder 0, hence the special case below: 92 % 46 is 0 and means
        // chapter 46, while 47 % 46 is 1, chapter 1.
        int chapter = puzzleNumber % InterleavedChapters;
        return chapter == 0 ? InterleavedChapters : chapter;
    }
    // Rounds up: 752 gives 767 / 16 = 47, and 753 gives 768 / 16 = 48.
    return (puzzleNumber + PuzzlesPerChapter - 1) / PuzzlesPerChapter;
}

std::optional<int> Map2::GetIndexForPuzzleNumber(int puzzleNumber) {
    std::optional<int> chapter = GetChapterNumberForPuzzleNumber(puzzleNumber);
    if (!chapter) return std::nullopt;
    if (puzzleNumber <= LastInterleavedPuzzle) return (puzzleNumber - *chapter) / InterleavedChapters;
    // No offset for the interleaved part is needed because 736 is a multiple of 16: 737 gives 736
    // % 16 = 0.
    return (puzzleNumber - 1) % PuzzlesPerChapter;
}

bool Map2::IsPuzzleNumberInChapterNumber(int puzzleNumber, int chapterNumber) {
    std::optional<int> chapter = GetChapterNumberForPuzzleNumber(puzzleNumber);
    return chapter && *chapter == chapterNumber;
}

namespace {

// Walks the current split-word chapter's puzzles in index order, skipping numbers the catalogue lacks;
// nothing once every chapter is done.
template <class F> bool ForEachInCurrentChapter(const Progress& progress, F&& action) {
    // Past the last chapter the action isn't run, so the callers' starting values stand as their
    // answers.
    if (progress.AreAllChaptersCompleteSH()) return false;
    int chapter = progress.GetCurrentChapterSH();
    for (int i = 0; i < Map2::PuzzlesPerChapter; ++i)
        if (std::optional<int> number = Map2::GetPuzzleNumberForChapterAndIndex(chapter, i))
            if (SHPuzzles::IsPlayable(*number)) action(*number);
    return true;
}

} // namespace

int Map2::GetNumUnlockedPuzzlesForCurrentChapter() const {
    Progress* progress = Progress::Instance();
    if (!progress) return 0;
    int count = 0;
    ForEachInCurrentChapter(*progress, [&](int n) { count += progress->IsUnlockedPuzzleSH(n) ? 1 : 0; });
    return count;
}

int Map2::GetFirstUnlockedPuzzlesForCurrentChapter() const {
    Progress* progress = Progress::Instance();
    if (!progress) return 0;
    int first = 0;
    ForEachInCurrentChapter(*progress, [&](int n) {
        if (first == 0 && progress->IsUnlockedPuzzleSH(n)) first = n;
    });
    return first;
}

int Map2::GetNumTokenLockedPuzzlesForCurrentChapter() const {
    Progress* progress = Progress::Instance();
    if (!progress) return 0;
    int count = 0;
    ForEachInCurrentChapter(*progress, [&](int n) {
        count += !progress->IsCompletedPuzzleSH(n) && !progress->IsUnlockedPuzzleSH(n) ? 1 : 0;
    });
    return count;
}

int Map2::GetCheapestTokenLockedPuzzleInCurrentChapter() const {
    Progress* progress = Progress::Instance();
    Economy* economy = Economy::Instance();
    if (!progress || !economy) return 0;
    int best = 0;
    int bestCost = 999;
    ForEachInCurrentChapter(*progress, [&](int n) {
        if (progress->IsCompletedPuzzleSH(n) || progress->IsUnlockedPuzzleSH(n)) return;
        std::optional<int> cost = economy->GetPuzzleTokenCostSH(n);
        // A puzzle without a price is passed over, and the strict comparison keeps the earlier of
        // equals: prices 5, 3, 3 pick the second puzzle.
        if (cost && *cost < bestCost) {
            bestCost = *cost;
            best = n;
        }
    });
    return best;
}
