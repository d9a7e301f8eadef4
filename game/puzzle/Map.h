#pragma once
// The classic chapter map: which puzzles each chapter holds, its boss, and its map words. The scene hands
// it the map asset; the puzzle -> chapter table is built in the start step, so the other managers use it
// from their own start steps on.
#include "foundation/Singleton.h"
#include "puzzle/MapAsset.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class Map : public Singleton<Map> {
public:
    // Given by the scene; when it isn't, the start step loads the shipped map.
    std::shared_ptr<const MapAsset> mapAsset;
    // Puzzle number -> chapter number.
    std::unordered_map<int, int> chapterLut;

    int ExecutionOrder() const override { return -500; }
    void Start() override;
    // Builds both tables from `mapAsset` (the start step calls it; tests call it with their own map).
    void BuildTables();

    int GetChapterCount() const;
    // By position in the asset (newest chapter first); null outside it.
    const MapAsset::Chapter* GetChapterWithIndex(int index) const;
    const MapAsset::Chapter* GetChapterWithNumber(int number) const;
    // The chapter that holds the puzzle, or null.
    const MapAsset::Chapter* GetChapterWithPuzzleNumber(int number) const;
    // 0 for a number in no chapter (bonus puzzles, the word of the day, numbers the map lacks).
    int GetChapterNumberForPuzzleNumber(int number) const;
    bool IsPuzzleNumberInChapterNumber(int puzzleNumber, int chapterNumber) const;
    int GetPuzzleCountForChapterNumber(int chapterNumber) const;
    // 0 for a chapter the map lacks or an index outside it.
    int GetPuzzleNumberForChapterNumberWithIndex(int chapterNumber, int index) const;
    // Clears the list and copies the chapter's puzzles into it (none for a chapter the map lacks).
    int GetPuzzleNumbersInChapterNumber(int chapterNumber, std::vector<int>& list) const;
    // 0 for a chapter the map lacks.
    int GetBossPuzzleNumberForChapterNumber(int chapterNumber) const;
    bool IsPuzzleNumberABossPuzzle(int puzzleNumber) const;
    // Every puzzle of the chapter but the boss is completed (true for a chapter without puzzles).
    bool CanUnlockBossPuzzleForChapterNumber(int chapterNumber) const;
    // Puzzles of the current chapter that are neither the boss, nor completed, nor unlocked.
    int GetNumTokenLockedPuzzlesForCurrentChapter() const;
    // Of those, the one with the lowest token price (the first of equal prices; a price of 999 or more is
    // never chosen), or 0.
    int GetCheapestTokenLockedPuzzleInCurrentChapter() const;
    // The button letters and map words of the catalogue language in play, or the English ones when the
    // chapter has none in that language.
    const MapAsset::Chapter::Localisation* GetLocalisationForChapterNumber(int chapterNumber) const;
    int GetNumWordsInChapter(int chapterNumber) const;
    // Null outside the chapter's words.
    const MapAsset::Chapter::Word* GetWord(int chapterNumber, int index) const;
    // Calls the action for each English map word of the chapter; returns how many.
    int ForEachWordInChapter(int chapterNumber,
                             const std::function<void(const MapAsset::Chapter::Word&)>& action) const;

private:
    // Chapter number -> position in the asset (the first chapter of that number).
    std::unordered_map<int, int> chapterIndex;
};
