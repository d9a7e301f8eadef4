#pragma once
// A prototype of the split-word idea on the classic catalogue, for a development scene: up to eight
// answers of a crossword cut into pieces of two or three letters, up to five decoy pieces, all shuffled;
// the tester rebuilds the answers piece by piece, with delete, a hint ("Add") and a bin for the decoys.
// A catalogue position always gives the same words, decoys and order. It lives in the development scene
// "WordBitsTest" (`--dev-scene WordBitsTest`), over the English classic catalogue; no game code uses it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class GridLayoutGroup;
class RawImage;
class Text;
} // namespace engine

namespace WBT {

class WordBitsTest : public engine::Component {
public:
    static constexpr int MaxNumWords = 8;
    static constexpr int MaxNumDecoys = 5;
    static constexpr int ShuffleSwaps = 10000;

    enum class BitState { AvailableToUse = 0, UsedInAnswer = 1, UsedInCompletedWord = 2, Binned = 3 };

    struct Word {
        std::string letters;
        std::vector<int> bits; // indices into allBits, in word order
        bool completed = false;
    };
    struct Bit {
        int word = -1; // index into words; -1 for a decoy
        std::string letters;
        BitState bitState = BitState::AvailableToUse;
        int offset = 0; // where the piece starts in its word
    };
    // One answer of a puzzle: its letters and whether it is more than one word.
    struct Answer {
        std::string letters;
        bool severalWords = false;
    };

    // ---- Set in the scene ----
    engine::Ref<engine::CanvasGroup> puzzleCanvasGroup;
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    engine::Ref<engine::GameObject> buttonToClone;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::Button> deleteButton, addButton, binButton, nextButton;
    engine::Ref<engine::Text> answerText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> correctWord;
    engine::Ref<engine::Text> info;
    engine::Ref<engine::Text> puzzleNumberText;
    template <class V> void Fields(V& v) {
        v("puzzleCanvasGroup", puzzleCanvasGroup);
        v("gridLayoutGroup", gridLayoutGroup);
        v("buttonToClone", buttonToClone);
        v("rawImage", rawImage);
        v("deleteButton", deleteButton);
        v("addButton", addButton);
        v("binButton", binButton);
        v("nextButton", nextButton);
        v("answerText", answerText);
        v("canvasGroup", canvasGroup);
        v("correctWord", correctWord);
        v("info", info);
        v("puzzleNumberText", puzzleNumberText);
    }
    void RemapReferences(const engine::CloneMap& map) override;

    void Start() override;
    void Update() override;
    // A random catalogue position, set up; also the scene's next-puzzle button.
    void OnNextPuzzleButton();
    // Sets the scene up for this catalogue position of the English classic catalogue.
    void ShowPuzzle(int position);

    // (start, length) of each piece for an answer of that length; none below 4 or above 12 letters
    // (answers that long are left out).
    static std::vector<std::pair<int, int>> Cuts(int length);
    static const std::vector<std::string>& DecoyFragments();

    // Sets a puzzle up for a catalogue position: the words taken, their pieces, the decoys, the shuffle.
    void SetUp(int position, const std::vector<Answer>& answers);
    void TapBit(int bit);
    void Delete();
    void Add();
    void Bin();

    std::string AnswerText() const; // pieces joined by "-"
    bool AllSolved() const { return numWords > 0 && numCorrectWords == numWords; }

    std::vector<Word> words;
    std::vector<Bit> allBits;
    std::vector<int> answerBits;
    int numWords = 0;
    int numCorrectWords = 0;
    int puzzleIndex = 1;

private:
    void CheckAnswer();
    int FirstUnsolvedWord() const;
    engine::Routine StartCR();
    engine::Routine SolvedCR(std::string word);
    void OnBit(int bit);
    void RefreshButtons();
    std::vector<engine::Ref<engine::Button>> bitButtons;
    std::vector<engine::Ref<engine::Text>> correctWords;
    int shownCorrectWords = 0;
    int lastSolved = 0;
};

} // namespace WBT
