#pragma once
// The split-word mode's chapter layout: 73 chapters of 16 puzzles, numbered by formula. Chapters 1 to 46
// interleave their puzzles (chapter 1 holds 1, 47, 93, ...), chapters 47 to 73 are consecutive blocks.
// Numbers outside 1..1168, chapters outside 1..73 and indices outside 0..15 have no place: none.
#include "foundation/Singleton.h"

#include <optional>

class Map2 : public Singleton<Map2> {
public:
    static constexpr int NumChapters = 73;
    static constexpr int NumPuzzles = 1168;
    static constexpr int PuzzlesPerChapter = 16;
    // The last interleaved chapter; its last puzzle is 46 x 16 = 736.
    static constexpr int InterleavedChapters = 46;
    static constexpr int LastInterleavedPuzzle = InterleavedChapters * PuzzlesPerChapter;

    static int GetChapterCount() { return NumChapters; }
    static int GetPuzzleCountForChapterNumber(int /*chapterNumber*/) { return PuzzlesPerChapter; }

    static std::optional<int> GetPuzzleNumberForChapterAndIndex(int chapterNumber, int index);
    static std::optional<int> GetChapterNumberForPuzzleNumber(int puzzleNumber);
    static std::optional<int> GetIndexForPuzzleNumber(int puzzleNumber);
    static bool IsPuzzleNumberInChapterNumber(int puzzleNumber, int chapterNumber);

    // ---- Against the player's progress (0 once every chapter is complete) ----
    int GetNumUnlockedPuzzlesForCurrentChapter() const;
    // The first unlocked puzzle in index order, 0 when none.
    int GetFirstUnlockedPuzzlesForCurrentChapter() const;
    // Puzzles of the current chapter neither completed nor unlocked.
    int GetNumTokenLockedPuzzlesForCurrentChapter() const;
    // The locked puzzle with the lowest token price, the first of equal prices; a price of 999 or more
    // is never chosen; 0 when none qualifies.
    int GetCheapestTokenLockedPuzzleInCurrentChapter() const;
};
