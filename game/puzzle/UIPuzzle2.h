#pragma once
// The split-word puzzle's play: one clue picture, a few answer words cut into fragments, decoys among
// them, all in a grid of 30 slots. Tapped fragments go in order into an answer row of four places; when
// the row spells an unsolved word the word is solved, pays its coins and joins the solved list. Two
// hints cost coins: add places the next right fragment, bin takes every decoy away (once a puzzle).
// When the last word is solved, OnPuzzleCompletedEvent tells the screen.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/GameSaveObject.h"
#include "foundation/Singleton.h"
#include "puzzle/SHPuzzlesAsset.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
}
class SHAnswerGridElement;
class SHBitGridElement;
class SHClueImageBig;
class SHClueImageSmall;
class SHCompletedGridElement;
class UIAssistanceButton;

class UIPuzzle2 : public Singleton<UIPuzzle2>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "UIPuzzle2";
    static constexpr int CompletedGridSize = 9;
    static constexpr int AnswerGridSize = 4;
    static constexpr int BitGridSize = 30;

    enum class BitState { AvailableToUse = 0, UsedInAnswer = 1, UsedInCompletedWord = 2, Binned = 3 };

    // One fragment on the grid.
    struct Bit {
        int gridIndex = 0; // its slot
        int code = 0;      // the record's grid code: 10 x word + fragment, or 100 + decoy
        std::u16string letters;
        BitState bitState = BitState::AvailableToUse;
        bool extra = false; // a decoy
        int offset = 0;
    };

    // One answer word; its fragments are the grid slots of its own codes.
    struct Word {
        int index = 0;
        std::u16string letters;
        bool completed = false;
        std::vector<int> bits; // indices into allBits, in the record's order
    };

    class GameSaveData : public GameSaveObject {
    public:
        // Until the player has accepted a hint's explanation once.
        bool showBinHintInfo = true;
        bool showAddHintInfo = true;
        template <class V> void Fields(V& v) {
            v("showBinHintInfo", showBinHintInfo);
            v("showAddHintInfo", showAddHintInfo);
        }
    };

    // (puzzle number, replaying), once the last word is solved.
    static inline engine::Event<int, bool> OnPuzzleCompletedEvent;

    // ---- Set in the scene ----
    engine::Ref<engine::CanvasGroup> canvasGroup; // the play area's input
    engine::Ref<SHClueImageSmall> clueImageSmall;
    engine::Ref<SHClueImageBig> clueImageBig;
    engine::Ref<UIAssistanceButton> addHintButton;
    engine::Ref<UIAssistanceButton> binHintButton;
    // Each grid holds one element in the scene; the start step clones the rest under the same parent.
    engine::Ref<SHCompletedGridElement> completedGridElement;
    engine::Ref<SHAnswerGridElement> answerGridElement;
    engine::Ref<SHBitGridElement> bitGridElement;
    engine::Ref<engine::CanvasGroup> bitGridCanvasGroup;
    // Rows of the solved list: not solved yet, solved.
    engine::Color unsolvedColor = engine::Color::Black();
    engine::Color solvedColor = engine::Color::White();
    template <class V> void Fields(V& v) {
        v("canvasGroup", canvasGroup);
        v("clueImageSmall", clueImageSmall);
        v("clueImageBig", clueImageBig);
        v("addHintButton", addHintButton);
        v("binHintButton", binHintButton);
        v("completedGridElement", completedGridElement);
        v("answerGridElement", answerGridElement);
        v("bitGridElement", bitGridElement);
        v("bitGridCanvasGroup", bitGridCanvasGroup);
        v("unsolvedColor", unsolvedColor);
        v("solvedColor", solvedColor);
    }

    std::vector<engine::Ref<SHCompletedGridElement>> completedElements;
    std::vector<engine::Ref<SHAnswerGridElement>> answerElements;
    std::vector<engine::Ref<SHBitGridElement>> bitElements;

    std::vector<Word> words;         // record order
    std::vector<int> completedWords; // word indices in the order solved (restored ones in record order)
    std::vector<Bit> allBits;        // slot order
    std::vector<int> answerBits;     // indices into allBits, in the order placed
    int numWords = 0, numCorrectWords = 0, numBits = 0;
    bool replaying = false;
    const SHPuzzlesAsset::Puzzle* Puzzle = nullptr;
    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Prepares the screen for one puzzle; false (logged, the player told, nothing else changed) for a
    // number the catalogue lacks. The caller then shows the screen.
    bool Init(int puzzleNumber, bool replay);
    // The message for a puzzle that can't be played.
    static void ShowUnavailable(int puzzleNumber);

    // ---- Taps ----
    void BitGridElement_OnClick(int index);
    void AnswerGridElement_OnClick(int index);
    void AddHintButton_OnClick();
    void BinHintButton_OnClick();
    void ClueImageSmall_OnClick();
    void ClueImageBig_OnTouchBoxTouchEnded();

    // The answer row's letters joined.
    std::u16string AnswerText() const;
    // Where the add hint would go now: the slot to tap, and whether the row must be emptied first; none
    // when no fragment can be placed.
    struct AddTarget {
        int slot = -1;
        bool clearRow = false;
    };
    std::optional<AddTarget> FindAddTarget() const;
    // Places the next right fragment, free (the hint after paying, and the debug page).
    bool AddStep();
    void BinStep();
    bool IsBinUsable() const;

    void Init() override {}
    void Draw(const engine::Rect& rect) override;

    static std::string Utf8(const std::u16string& letters);

private:
    void CheckAnswer();
    void SolveWord(Word& word);
    engine::Routine SolvedCR(int puzzleNumber);
    void RefreshCompletedGrid();
    void RefreshAnswerGrid();
    void RefreshBitSlot(const Bit& bit);
    void SetBinButton(bool usable);
    void TakeInput(bool on);
    // A fragment of `word` to place for its fragment `k`: its own when free, else a free one with the
    // same letters; `answerFree` counts fragments in the answer row as free (the row is to be emptied).
    std::optional<int> FragmentFor(const Word& word, std::size_t k, bool answerFree) const;
    std::optional<int> FirstFragmentTarget(bool answerFree) const;
    // The explanation before a hint's first use; true when the caller must stop.
    bool Explain(bool GameSaveData::*flag, const char* textId, void (UIPuzzle2::*again)());
    bool PayHint(int price);
    engine::Routine DebugSolveCR(int wordsToLeave);
    int WordsLeft() const { return numWords - numCorrectWords; }
    void LogTap(const char* which, int stage, int index) const;

    bool inputOn_ = true;
    bool debugRunning_ = false;
};
