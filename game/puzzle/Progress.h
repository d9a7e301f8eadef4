#pragma once
// The player's progress in both modes and in the bonus puzzles, kept in one save record, "Progress.8".
// The record stays compact: every chapter below the current one counts as complete by rule, and only the
// current chapter's puzzles are listed one by one.
//
// Puzzle numbers: 1..5000 classic, above 5000 bonus (bit number - 5000 of the completed-bonus set), -999
// the word of the day (only its partial state lives here); split-word puzzles have numbers 1..1168 of
// their own and are reached only through the operations ending in SH.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/helpers/Bits.h"
#include "foundation/save/GameSaveObject.h"
#include "puzzle/IntKeyedMap.h"

#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>
#include <vector>

class Progress : public Singleton<Progress>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "Progress.8";
    static constexpr const char* EventsKey = "Progress events";
    static constexpr int MaxEvents = 100;
    static constexpr int PuzzlesPerChapter = 16;
    // The split-word mode opens once this classic chapter is complete.
    static constexpr int SHOpensAfterChapter = 46;
    static constexpr int FirstBonusPuzzle = 5001;

    class GameSaveData : public GameSaveObject {
    public:
        // The partial state of one started classic, bonus or word-of-the-day puzzle.
        struct Puzzle {
            IntKeyedMap<int, std::vector<int>> p; // word index -> letter positions revealed for good
            std::vector<int> c;                   // solved word indices
            std::vector<int> b;                   // word indices whose decoys were binned

            template <class V> void Fields(V& v) {
                v("p", p);
                v("c", c);
                v("b", b);
            }
        };

        struct Shardplay {
            struct Puzzle {
                std::vector<int> completedWords;
                bool binUsed = false; // the split-word bin hint works once per puzzle

                template <class V> void Fields(V& v) {
                    v("completedWords", completedWords);
                    v("binUsed", binUsed);
                }
            };

            bool open = false;
            int currentChapter = 1;
            std::vector<int> completedPuzzles;
            std::vector<int> unlockedPuzzles;
            IntKeyedMap<int, Puzzle> puzzles;

            void Clear() { *this = Shardplay{}; }

            template <class V> void Fields(V& v) {
                v("open", open);
                v("currentChapter", currentChapter);
                v("completedPuzzles", completedPuzzles);
                v("unlockedPuzzles", unlockedPuzzles);
                v("puzzles", puzzles);
            }
        };

        int currentChapter = 1;
        std::vector<int> completedPuzzles; // of the current chapter only
        std::vector<int> unlockedPuzzles;  // opened and not yet completed
        IntKeyedMap<int, Puzzle> puzzles;  // classic and the word of the day (-999)
        IntKeyedMap<int, Puzzle> bonusPuzzles;
        std::vector<int> unlockedBonusPuzzles;
        Bits completedBonusPuzzles{512}; // bit b: puzzle 5000 + b
        Shardplay shardplay;

        // Back to a new player's progress, both modes (the debug page's reset).
        void Clear() { *this = GameSaveData{}; }

        template <class V> void Fields(V& v) {
            v("currentChapter", currentChapter);
            v("completedPuzzles", completedPuzzles);
            v("unlockedPuzzles", unlockedPuzzles);
            v("puzzles", puzzles);
            v("bonusPuzzles", bonusPuzzles);
            v("unlockedBonusPuzzles", unlockedBonusPuzzles);
            v("completedBonusPuzzles", completedBonusPuzzles);
            v("shardplay", shardplay);
        }
    };
    using Puzzle = GameSaveData::Puzzle;
    using PuzzleSH = GameSaveData::Shardplay::Puzzle;

    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();

    int ExecutionOrder() const override { return -450; }
    void Start() override;

    // ---- Chapters ----
    int GetCurrentChapter() const { return gameSaveData->currentChapter; }
    int GetCurrentChapterSH() const { return gameSaveData->shardplay.currentChapter; }
    bool IsCompletedChapter(int chapterNumber) const { return chapterNumber < GetCurrentChapter(); }
    bool IsCompletedChapterSH(int chapterNumber) const { return chapterNumber < GetCurrentChapterSH(); }
    // The current chapter has every puzzle but the boss completed (false for an earlier chapter).
    bool IsCompletedChapterExceptBoss(int chapterNumber) const;
    bool AreAllChaptersComplete() const;
    bool AreAllChaptersCompleteSH() const;
    // Each of the chapter's own sixteen split-word puzzles is in the completed list.
    bool HasCompletedEveryPuzzleSH(int chapterNumber) const;
    // Fills the list with 1 .. current chapter - 1.
    int GetCompletedChapters(std::vector<int>& list) const;
    // Completes the current chapter and moves on to the next. Any other chapter, or one the map lacks, is
    // refused with a log line (false), so no chapter can be skipped.
    bool SetCompletedChapter(int chapterNumber);
    bool SetCompletedChapterSH(int chapterNumber);

    // ---- Puzzles ----
    // A classic number that no chapter holds is never complete.
    bool IsCompletedPuzzle(int puzzleNumber) const;
    bool IsCompletedPuzzleSH(int puzzleNumber) const;
    bool IsUnlockedPuzzle(int puzzleNumber) const;
    bool IsUnlockedPuzzleSH(int puzzleNumber) const;
    // Opens the puzzle (once: a second call changes nothing).
    void SetUnlockedPuzzle(int puzzleNumber);
    void SetUnlockedPuzzleSH(int puzzleNumber);
    void SetCompletedPuzzle(int puzzleNumber);
    void SetCompletedPuzzleSH(int puzzleNumber);

    int GetNumCompletedPuzzles() const { return static_cast<int>(gameSaveData->completedPuzzles.size()); }
    int GetNumCompletedPuzzlesSH() const {
        return static_cast<int>(gameSaveData->shardplay.completedPuzzles.size());
    }
    int GetNumUnlockedPuzzles() const { return static_cast<int>(gameSaveData->unlockedPuzzles.size()); }
    int GetNumUnlockedPuzzlesSH() const {
        return static_cast<int>(gameSaveData->shardplay.unlockedPuzzles.size());
    }
    int GetTotalNumCompletedPuzzles() const;
    int GetTotalNumCompletedPuzzlesSH() const;
    int GetNumCompletedBonusPuzzles() const { return gameSaveData->completedBonusPuzzles.GetNumSetBits(); }

    // Copies into the caller's list (cleared first); each returns the count.
    int GetCompletedPuzzles(std::vector<int>& list) const;
    int GetCompletedPuzzlesSH(std::vector<int>& list) const;
    int GetUnlockedPuzzles(std::vector<int>& list) const;
    int GetUnlockedPuzzlesSH(std::vector<int>& list) const;
    int GetUnlockedBonusPuzzles(std::vector<int>& list) const;
    // The current chapter's completed puzzles, then every puzzle of the earlier chapters in map order.
    int GetAllCompletedPuzzles(std::vector<int>& list);
    void GetCompletedBonusPuzzles(Bits& bits) const { gameSaveData->completedBonusPuzzles.CopyTo(bits); }

    // ---- Partial state ----
    // The entry of a started puzzle, made when `create` is set; null otherwise.
    Puzzle* GetPuzzle(int puzzleNumber, bool create);
    const Puzzle* FindPuzzle(int puzzleNumber) const;
    PuzzleSH* GetPuzzleSH(int puzzleNumber, bool create);
    const PuzzleSH* FindPuzzleSH(int puzzleNumber) const;
    bool IsPartiallyCompletedPuzzle(int puzzleNumber) const { return FindPuzzle(puzzleNumber) != nullptr; }
    bool IsPartiallyCompletedPuzzleSH(int puzzleNumber) const {
        return FindPuzzleSH(puzzleNumber) != nullptr;
    }

    // The setters below record each index once, so counts such as the words still to solve stay right.
    void SetPermanentLetter(int puzzleNumber, int wordIndex, int letterIndex);
    bool IsPermanentLetter(int puzzleNumber, int wordIndex, int letterIndex) const;
    // Also forgets the word's revealed letters and its bin hint: a solved word needs neither.
    void SetCorrectWord(int puzzleNumber, int wordIndex);
    bool IsCorrectWord(int puzzleNumber, int wordIndex) const;
    int GetNumCorrectWords(int puzzleNumber) const;
    void SetBinUsed(int puzzleNumber, int wordIndex);
    bool IsBinUsed(int puzzleNumber, int wordIndex) const;
    void SetCorrectWordSH(int puzzleNumber, int wordIndex);
    bool IsCorrectWordSH(int puzzleNumber, int wordIndex) const;
    int GetNumCorrectWordsSH(int puzzleNumber) const;
    void SetBinUsedSH(int puzzleNumber);
    bool IsBinUsedSH(int puzzleNumber) const;

    // ---- Split-word mode ----
    bool IsSHOpen() const { return gameSaveData->shardplay.open; }
    bool CanOpenSH() const { return !IsSHOpen() && GetCurrentChapter() > SHOpensAfterChapter; }
    void SetSHOpen();

    // Drops the partial state and the unlock of every completed bonus puzzle (no save: callers save).
    void TidyUpBonusPuzzles();

    std::string HSEventName() const { return EventsKey; }
    std::string GetGameSaveDataAsJson() const;

    // ---- Debug page: testers move through the game without playing it ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    // Puts the classic (or split-word) mode at that chapter, with nothing of it started.
    void DebugJumpToChapter(int chapterNumber, bool mixup);
    // Forgets every completion, unlock and partial state of the current classic chapter.
    void DebugClearCurrentChapter();
    // Takes back the last completion of the current chapter.
    void DebugClearOneCompletedPuzzle();
    // Completes the first puzzle of the current chapter that isn't done (the boss last).
    void DebugCompleteOnePuzzle();
    void DebugCompleteChapterExceptBoss();
    // Forgets one puzzle's completion, unlock and partial state.
    void DebugClearPuzzle(int puzzleNumber);
    void DebugSetCompletedBonusBit(int bit, bool value);
    // "5001, 5004" or "none".
    std::string DebugCompletedBonusPuzzlesText() const;
    void DebugRemoveWordOfTheDay();
    void DebugClearSH();

    // The page's actions. Each works on the modes whose map shows (the classic map first).
    enum class ShownMap { None, Classic, SplitWord };
    // The classic map when its object is active, else the split-word map when its is, else none.
    static ShownMap GetShownMap();
    static bool IsClassicMapShown();
    static bool IsSplitWordMapShown();
    // The highest chapter a jump may go to: the map's chapter count + 1 (every chapter complete).
    static int GetMaxJumpChapter(ShownMap map);
    void Debug_GotoChapter(int chapter);
    void Debug_ClearCurrentChapter();
    bool Debug_CanClearOneCompletedPuzzle() const;
    void Debug_ClearOneCompletedPuzzle();
    bool Debug_CanCompleteOnePuzzleExceptBoss() const;
    void Debug_CompleteOnePuzzleExceptBoss();
    bool Debug_CanCompleteCurrentChapterExceptBoss() const;
    void Debug_CompleteCurrentChapterExceptBoss();
    // "Complete puzzle #N" and "Clear puzzle #N": only for a puzzle of the shown mode's current chapter.
    bool Debug_CanCompletePuzzle(int puzzleNumber) const;
    void Debug_CompletePuzzle(int puzzleNumber);
    bool Debug_CanClearPuzzle(int puzzleNumber) const;
    void Debug_ClearPuzzle(int puzzleNumber);
    void Debug_ClearBonusPuzzles();
    void Debug_GotoSHChapter(int chapter);
    // The page's text fields.
    std::string debugText;
    std::string debugBitText;
    std::string debugSHChapterText;

private:
    // Puts the stored record right and opens what it entitles the player to; the second half waits a
    // frame so the maps and catalogues have started.
    engine::Routine TidyUpCR();
    void TidyUpChapters();
    // Holds the saved chapters to the map (before the map is up, to a bound no map reaches).
    void ClampChapters();
    static constexpr int MaxSavedChapter = 1000;
    void Save(bool flush);
    static void LogEvent(const std::string& text);
    void ForgetClassicPuzzle(int puzzleNumber);
    void ForgetPuzzleSH(int puzzleNumber);
    // The loaded split-word lists hold each number once and only split-word numbers; an unlocked
    // number that is completed is dropped.
    void NormaliseListsSH();

    // Scratch list reused by the chapter walks (they never call one another while walking it).
    std::vector<int> intList;
    void RefreshShownMaps(bool classic, bool splitWord);
    engine::Vector2 debugScroll;
};
