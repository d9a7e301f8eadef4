/*
 * Runs a puzzle in which words are spelled from fragments. Init builds the state from the
 * catalogue record and, outside a replay, from saved progress. Taps and hints then move fragments
 * between the grid and the answer row, and each such change ends in CheckAnswer. A match goes
 * through SolveWord, which records and pays it, and SolvedCR, which hands input back or raises the
 * completion event. A fragment's index in allBits, its gridIndex and its element's index in
 * bitElements are the same number, and answerBits stores those numbers in spelling order. Start
 * has to build the elements before the refresh methods have anything to draw on.
 */
#include "puzzle/UIPuzzle2.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "foundation/text/Localisation.h"
#include "foundation/text/StringTable.h"
#include "puzzle/Progress.h"
#include "puzzle/PuzzleSound.h"
#include "puzzle/Puzzles.h"
#include "puzzle/SHAnswerGridElement.h"
#include "puzzle/SHBitGridElement.h"
#include "puzzle/SHClueImageBig.h"
#include "puzzle/SHClueImageSmall.h"
#include "puzzle/SHCompletedGridElement.h"
#include "puzzle/SHPuzzles.h"
#include "puzzle/UIAssistanceButton.h"
#include "ui/PopupAssistant.h"
#include "ui/UIRewardSpawner.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Utf8.h"
#include "engine/gui/Gui.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Transform.h"

#include <algorithm>

namespace {

// Clones the scene's one element up to `size` under the same parent; the list holds them in order.
// Each is named after the first with its index ("Slot_7"), so scripted play-throughs can find it.
template <class T>
void CompleteGrid(const engine::Ref<T>& first, int size, std::vector<engine::Ref<T>>& out) {
    out.clear();
    T* original = first.Get();
    if (!original) return;
    std::string name = original->gameObject()->Name();
    out.emplace_back(original);
    engine::GameObject* parent = original->gameObject()->Parent();
    // The scene's own element counts towards `size`, so cloning starts at 1. A failed clone
    // shortens the list but leaves no gap, so an index stays equal to the position in the list.
    for (int i = 1; i < size; ++i)
        if (T* clone = engine::GameObject::Instantiate(original, parent)) out.emplace_back(clone);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i]->gameObject()->Name(name + "_" + std::to_string(i));
}

// Gives null for an index outside the list, so callers can ask for a slot that was never built and
// just test the result.
template <class T> T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void SetPrice(UIAssistanceButton* button, int price) {
    if (!button) return;
    if (engine::Text* t = button->coinText.Get()) t->text = std::to_string(price);
    button->Show(false);
}

} // namespace

// Converts one UTF-16 unit at a time, so it suits letters that each fit in a single unit.
std::string UIPuzzle2::Utf8(const std::u16string& letters) {
    std::string out;
    for (char16_t c : letters)
        engine::Utf8::Append(out, c);
    return out;
}

// ---- Lifecycle ----

void UIPuzzle2::Start() {
    Singleton<UIPuzzle2>::Start();
    // Without a save instance the screen keeps the data object it already holds, and the hint
    // flags are then read from that.
    if (GameSave::InstanceExists())
        gameSaveData =
            GameSaveExtensions::PrepareObject<GameSaveData>(GameSave::Instance(), GameSaveKey, true);

    if (SHClueImageSmall* small = clueImageSmall.Get())
        small->AddListener([this] { ClueImageSmall_OnClick(); });
    if (SHClueImageBig* big = clueImageBig.Get()) {
        big->AddListener([this] { ClueImageBig_OnTouchBoxTouchEnded(); });
        big->Hide();
    }
    if (UIAssistanceButton* add = addHintButton.Get()) {
        add->onButtonClick.Subscribe([this] { AddHintButton_OnClick(); });
        SetPrice(add, Economy::GetAddCostSH());
    }
    if (UIAssistanceButton* bin = binHintButton.Get()) {
        bin->onButtonClick.Subscribe([this] { BinHintButton_OnClick(); });
        SetPrice(bin, Economy::GetBinCostSH());
    }

    // Every clone first, then the taps: a clone must not carry the first element's listener.
    CompleteGrid(completedGridElement, CompletedGridSize, completedElements);
    CompleteGrid(answerGridElement, AnswerGridSize, answerElements);
    CompleteGrid(bitGridElement, BitGridSize, bitElements);
    // The two loops pass different kinds of index: here a place in the answer row, below a slot of
    // the fragment grid. Each listener captures its own copy of `i`.
    for (int i = 0; i < static_cast<int>(answerElements.size()); ++i)
        answerElements[static_cast<std::size_t>(i)]->AddListener([this, i] { AnswerGridElement_OnClick(i); });
    for (int i = 0; i < static_cast<int>(bitElements.size()); ++i)
        bitElements[static_cast<std::size_t>(i)]->AddListener([this, i] { BitGridElement_OnClick(i); });
    // The refreshes come after cloning because they also hide what the puzzle doesn't use,
    // including the fresh clones.
    RefreshCompletedGrid();
    RefreshAnswerGrid();
    for (int i = numBits; i < static_cast<int>(bitElements.size()); ++i)
        Show(At(bitElements, i), false);
}

void UIPuzzle2::Update() {
    // A full answer row takes no more fragments until one is taken back.
    if (engine::CanvasGroup* g = bitGridCanvasGroup.Get())
        g->interactable = static_cast<int>(answerBits.size()) < AnswerGridSize;
}

void UIPuzzle2::OnDestroy() {
    Singleton<UIPuzzle2>::OnDestroy();
}

// ---- One puzzle ----

void UIPuzzle2::ShowUnavailable(int puzzleNumber) {
    engine::Debug::LogError(
        engine::Format("[UIPuzzle2] Split-word puzzle {0} is not in this language's set", puzzleNumber));
    PopupAssistant::ShowBasicPopup(StringTable::Get("sh_puzzle_unavailable").value_or(""), 1, false);
}

// Returns false before any state has changed when the record isn't found, so a puzzle that was
// already open stays as it was. On success everything belonging to the previous puzzle is
// replaced.
bool UIPuzzle2::Init(int puzzleNumber, bool replay) {
    SHPuzzles* catalogue = SHPuzzles::Find();
    const SHPuzzlesAsset::Puzzle* record = catalogue ? catalogue->GetPuzzleWithNumber(puzzleNumber) : nullptr;
    if (!record) {
        ShowUnavailable(puzzleNumber);
        return false;
    }
    Puzzle = record;
    replaying = replay;
    // No picture of another puzzle while this one's is on its way.
    if (SHClueImageSmall* small = clueImageSmall.Get()) small->Init(nullptr);
    if (SHClueImageBig* big = clueImageBig.Get()) big->Init(nullptr);
    if (Puzzles* pictures = Puzzles::Find()) {
        // The texture may arrive after this screen is gone, so the callback holds a Ref and tests
        // it instead of capturing `this`.
        engine::Ref<UIPuzzle2> self(this);
        // A picture that arrives after another puzzle was opened is not this puzzle's.
        pictures->GetPuzzleTexture(puzzleNumber, [self, puzzleNumber](std::shared_ptr<engine::Texture> t) {
            UIPuzzle2* screen = self.Get();
            if (!screen || !screen->Puzzle || screen->Puzzle->number != puzzleNumber) return;
            if (SHClueImageSmall* small = screen->clueImageSmall.Get()) small->Init(t);
            if (SHClueImageBig* big = screen->clueImageBig.Get()) big->Init(t);
        });
    }

    // These lists refer to each other by index, so they are emptied together; an old answerBits
    // entry would point at a fragment of the new puzzle.
    words.clear();
    completedWords.clear();
    allBits.clear();
    answerBits.clear();
    numCorrectWords = 0;
    numWords = static_cast<int>(record->words.size());
    numBits = static_cast<int>(record->grid.size());
    // The catalogue checked the codes: each names an existing fragment or decoy, once.
    for (int slot = 0; slot < numBits; ++slot) {
        // A code below 100 is ten times the word index plus the fragment index, and from 100 on it
        // selects a decoy. So 23 is fragment 3 of word 2, and 104 is extraBits[4]. The scheme
        // leaves room for ten fragments per word and ten words.
        int code = record->grid[static_cast<std::size_t>(slot)];
        const SHPuzzlesAsset::Puzzle::Bit& source =
            code >= 100 ? record->extraBits[static_cast<std::size_t>(code - 100)]
                        : record->words[static_cast<std::size_t>(code / 10)]
                              .bits[static_cast<std::size_t>(code % 10)];
        Bit bit;
        bit.gridIndex = slot;
        bit.code = code;
        bit.letters = source.letters;
        bit.extra = code >= 100;
        bit.offset = source.offset;
        allBits.push_back(bit);
    }
    for (int w = 0; w < numWords; ++w) {
        const auto& source = record->words[static_cast<std::size_t>(w)];
        Word word;
        word.index = w;
        word.letters = source.letters;
        // Turns each fragment of the word into the slot that shows it, by rebuilding its code:
        // fragment 1 of word 3 looks for code 31. Every fragment of every word needs a slot in the
        // grid, because the search result is used without a test for "not found".
        for (std::size_t k = 0; k < source.bits.size(); ++k) {
            int code = 10 * w + static_cast<int>(k);
            auto it =
                std::find_if(allBits.begin(), allBits.end(), [code](const Bit& b) { return b.code == code; });
            word.bits.push_back(static_cast<int>(it - allBits.begin()));
        }
        words.push_back(word);
    }

    for (int i = 0; i < static_cast<int>(bitElements.size()); ++i) {
        if (i < numBits)
            RefreshBitSlot(allBits[static_cast<std::size_t>(i)]);
        else
            Show(At(bitElements, i), false);
    }

    // A replay starts with nothing solved and the bin usable, whatever was saved. The same happens
    // when there is no Progress object.
    Progress* progress = Progress::Find();
    if (replaying || !progress) {
        SetBinButton(true);
    } else {
        bool binUsed = progress->IsBinUsedSH(puzzleNumber);
        // Repeats the effect of a bin used earlier without charging for it again.
        if (binUsed) BinStep();
        SetBinButton(!binUsed);
        // Progress keeps word indices, not the fragments tapped, so each solved word takes its own
        // fragments here. The rows also come back in word order: words solved as 2 then 0 are
        // listed as 0 then 2 after reopening.
        for (Word& word : words) {
            if (!progress->IsCorrectWordSH(puzzleNumber, word.index)) continue;
            word.completed = true;
            completedWords.push_back(word.index);
            ++numCorrectWords;
            for (int b : word.bits) {
                allBits[static_cast<std::size_t>(b)].bitState = BitState::UsedInCompletedWord;
                RefreshBitSlot(allBits[static_cast<std::size_t>(b)]);
            }
        }
    }
    // Finishing a puzzle leaves input off, so opening the next one has to turn it on again.
    TakeInput(true);
    RefreshCompletedGrid();
    RefreshAnswerGrid();
    return true;
}

// ---- Taps ----

void UIPuzzle2::LogTap(const char* which, int stage, int index) const {
    // Stage 1 means the index lies outside the fragments or the answer row; stage 2 means the
    // fragment has no grid element to show it. The tap is dropped in both cases.
    engine::Debug::Log(engine::Format(
        std::string(which) + " {0}: " + (stage == 1 ? "bit = allBits[{1}]" : "e = bitGrid.elements[{1}]") +
            " puzzleNumber={2} Language={3} Application.platform={4}",
        stage, index, Puzzle ? Puzzle->number : 0,
        Localisation::SystemLanguageToString(Localisation::Language()), engine::Application::Platform()));
}

void UIPuzzle2::BitGridElement_OnClick(int index) {
    if (!Puzzle || !inputOn_) return;
    if (index < 0 || index >= static_cast<int>(allBits.size()))
        return LogTap("BitGridElement_OnClick", 1, index);
    if (index >= static_cast<int>(bitElements.size())) return LogTap("BitGridElement_OnClick", 2, index);
    Bit& bit = allBits[static_cast<std::size_t>(index)];
    // Two taps in one frame could pass the row's gate; a used, binned or solved fragment stays put.
    if (static_cast<int>(answerBits.size()) >= AnswerGridSize || bit.bitState != BitState::AvailableToUse)
        return;
    // The state changes before the refreshes, which draw from it. CheckAnswer comes last because a
    // match empties answerBits, and the row should first have been drawn with the final fragment
    // in it.
    bit.bitState = BitState::UsedInAnswer;
    answerBits.push_back(index);
    RefreshBitSlot(bit);
    RefreshCompletedGrid();
    RefreshAnswerGrid();
    CheckAnswer();
    PlayPuzzleSound("PuzzleKeyboard");
}

void UIPuzzle2::AnswerGridElement_OnClick(int index) {
    if (!Puzzle || !inputOn_) return;
    if (index < 0 || index >= static_cast<int>(answerBits.size()))
        return LogTap("AnswerGridElement_OnClick", 1, index);
    int b = answerBits[static_cast<std::size_t>(index)];
    Bit& bit = allBits[static_cast<std::size_t>(b)];
    if (bit.gridIndex >= static_cast<int>(bitElements.size()))
        return LogTap("AnswerGridElement_OnClick", 2, bit.gridIndex);
    // Later fragments move one place left, so the row has no gaps. What remains may itself be a
    // word: taking "S" away from "S" + "CAT" leaves "CAT", which is why the answer is checked
    // after a removal too.
    answerBits.erase(answerBits.begin() + index);
    bit.bitState = BitState::AvailableToUse;
    RefreshBitSlot(bit);
    RefreshCompletedGrid();
    RefreshAnswerGrid();
    CheckAnswer();
    PlayPuzzleSound("PuzzleKeyboard");
}

std::u16string UIPuzzle2::AnswerText() const {
    std::u16string text;
    for (int b : answerBits)
        text += allBits[static_cast<std::size_t>(b)].letters;
    return text;
}

// The whole row has to equal the word; a word contained in a longer answer doesn't count. At most
// one word is solved per call, and if two unsolved words had the same letters the earlier one
// would be taken.
void UIPuzzle2::CheckAnswer() {
    std::u16string text = AnswerText();
    if (text.empty()) return;
    // By letters alone: whichever fragments spell an unsolved word solve it.
    for (Word& word : words)
        if (!word.completed && word.letters == text) {
            SolveWord(word);
            return;
        }
}

void UIPuzzle2::SolveWord(Word& word) {
    PlayPuzzleSound("PuzzleWordCompleteJingle", 0.5f);
    word.completed = true;
    completedWords.push_back(word.index);
    // Marks the fragments actually in the row, which may belong to another word or be decoys if
    // their letters fit.
    for (int b : answerBits)
        allBits[static_cast<std::size_t>(b)].bitState = BitState::UsedInCompletedWord;
    // The answer row and word list aren't redrawn here, so the spelled word stays visible until
    // SolvedCR refreshes them half a second later.
    answerBits.clear();
    ++numCorrectWords;
    int number = Puzzle->number;
    // A replay neither records the word nor pays for it.
    if (!replaying) {
        if (Progress* progress = Progress::Find()) progress->SetCorrectWordSH(number, word.index);
        int reward = Economy::GetWordCoinRewardSH();
        // Owed from the moment the word is recorded: pending until the coins land, as in the classic mode.
        if (Currency* currency = Currency::Find())
            currency->CreditPendingLater(Currency::PendingId::Word, CurrencyType::Coins, reward, 1.0f);
        PlayPuzzleSound("CoinRewardShort", 1.0f);
        UIRewardSpawner* spawner = UIRewardSpawner::Find();
        // completedWords and numCorrectWords grow together, so the count minus one is the row of
        // the word just solved. The third solved word, for example, sends its coins from row 2.
        SHCompletedGridElement* row = At(completedElements, numCorrectWords - 1);
        if (spawner && reward > 0) {
            engine::Vector3 from;
            if (row)
                if (auto* t = engine::Transform::Of(row->gameObject())) from = t->Position();
            spawner->StartCoroutine(spawner->SpawnCoins(0.75f, from, reward, reward));
        }
    }
    // Blocks taps and hints during the pause; otherwise a new fragment could enter the row before
    // SolvedCR has redrawn it.
    TakeInput(false);
    StartCoroutine(SolvedCR(number));
}

engine::Routine UIPuzzle2::SolvedCR(int puzzleNumber) {
    co_await engine::WaitForSeconds(0.5f);
    RefreshAnswerGrid();
    RefreshCompletedGrid();
    if (WordsLeft() > 0) {
        TakeInput(true);
        co_return;
    }
    // The play area stays without input; the screen takes over.
    OnPuzzleCompletedEvent.Raise(puzzleNumber, replaying);
}

// ---- Hints ----

bool UIPuzzle2::Explain(bool GameSaveData::*flag, const char* textId, void (UIPuzzle2::*again)()) {
    // True means the explanation was shown and the caller must stop, so nothing is charged yet. On
    // Ok the flag is cleared and saved, and then the same handler runs again; this time it gets
    // past this test and goes on to payment. Any other result leaves the flag set, so the
    // explanation returns at the next press.
    if (!((*gameSaveData).*flag)) return false;
    engine::Ref<UIPuzzle2> self(this);
    PopupAssistant::ShowBasicPopup(StringTable::Get(textId).value_or(""), 2, true, std::nullopt, std::nullopt,
                                   [self, flag, again](PopupAssistant::BasicPopupResult result) {
                                       UIPuzzle2* screen = self.Get();
                                       if (!screen || result != PopupAssistant::BasicPopupResult::Ok) return;
                                       (*screen->gameSaveData).*flag = false;
                                       GameSaveObjectExtensions::Save(screen->gameSaveData, true);
                                       (screen->*again)();
                                   });
    return true;
}

// Takes the price and returns true, or changes nothing and returns false. Having exactly the price
// is enough. A missing Currency object is handled like too few coins.
bool UIPuzzle2::PayHint(int price) {
    Currency* currency = Currency::Find();
    if (!currency || currency->coins() < price) {
        PopupAssistant::ShowNotEnoughCurrencyPopup(CurrencyType::Coins, {});
        PlayPuzzleSound("NotEnoughCurrency");
        return false;
    }
    currency->DecreaseBy(CurrencyType::Coins, price);
    return true;
}

// Finds a slot that can supply fragment `k` of the word, preferring the word's own. That one may
// already be spent, since words are matched by letters, so any free fragment with equal letters
// will do, a decoy included. `answerFree` also counts fragments in the answer row as free, for a
// caller about to empty it.
std::optional<int> UIPuzzle2::FragmentFor(const Word& word, std::size_t k, bool answerFree) const {
    if (k >= word.bits.size()) return std::nullopt;
    auto free = [answerFree](const Bit& b) {
        return b.bitState == BitState::AvailableToUse || (answerFree && b.bitState == BitState::UsedInAnswer);
    };
    int own = word.bits[k];
    if (free(allBits[static_cast<std::size_t>(own)])) return own;
    const std::u16string& letters = allBits[static_cast<std::size_t>(own)].letters;
    for (const Bit& b : allBits)
        if (free(b) && b.letters == letters) return b.gridIndex;
    return std::nullopt;
}

// Considers just the first unsolved word; if no free fragment can start it, the result is empty
// and later words aren't tried.
std::optional<int> UIPuzzle2::FirstFragmentTarget(bool answerFree) const {
    for (const Word& word : words)
        if (!word.completed) return FragmentFor(word, 0, answerFree);
    return std::nullopt;
}

// Picks the slot the add hint should tap, without changing anything, so the click handler can call
// it before charging. It tries to continue the current answer first, and otherwise starts the
// first unsolved word again with `clearRow` set.
std::optional<UIPuzzle2::AddTarget> UIPuzzle2::FindAddTarget() const {
    if (answerBits.empty()) {
        if (std::optional<int> slot = FirstFragmentTarget(false)) return AddTarget{*slot, false};
        return std::nullopt;
    }
    std::u16string answer = AnswerText();
    std::size_t n = answer.size();
    // A full row can take no next fragment: it is emptied instead.
    if (static_cast<int>(answerBits.size()) < AnswerGridSize)
        for (const Word& word : words) {
            if (word.completed || word.letters.size() <= n || word.letters.compare(0, n, answer) != 0)
                continue;
            // The next fragment is found by letter position, not by how many fragments are in the
            // row, because the answer may be split differently from the word. With "PLANET" cut as
            // PLA, NE, T at offsets 0, 3 and 5, the answer "PLA" has n = 3 and leads to NE. The
            // answer "PL" has n = 2, where no fragment begins, so the search moves on to the next
            // word.
            for (std::size_t k = 0; k < word.bits.size(); ++k) {
                if (allBits[static_cast<std::size_t>(word.bits[k])].offset != static_cast<int>(n)) continue;
                if (std::optional<int> slot = FragmentFor(word, k, false)) return AddTarget{*slot, false};
                break;
            }
        }
    if (std::optional<int> slot = FirstFragmentTarget(true)) return AddTarget{*slot, true};
    return std::nullopt;
}

bool UIPuzzle2::AddStep() {
    std::optional<AddTarget> target = FindAddTarget();
    if (!target) return false;
    // The target may be one of the fragments in the row, so they must all be available again
    // before the tap below, which ignores a fragment in any other state.
    if (target->clearRow) {
        // Straight back to the grid: the row is emptied, not spelled out along the way.
        for (int b : answerBits) {
            allBits[static_cast<std::size_t>(b)].bitState = BitState::AvailableToUse;
            RefreshBitSlot(allBits[static_cast<std::size_t>(b)]);
        }
        answerBits.clear();
    }
    // Goes through the ordinary tap, so the hint redraws and checks the answer as a player's tap
    // does. That tap does nothing while input is off, so callers have to make sure it is on.
    BitGridElement_OnClick(target->slot);
    return true;
}

void UIPuzzle2::AddHintButton_OnClick() {
    if (!Puzzle || !inputOn_) return;
    if (Explain(&GameSaveData::showAddHintInfo, "sh_hint_add", &UIPuzzle2::AddHintButton_OnClick)) return;
    // Nothing is charged for a hint that has nowhere to go.
    if (!FindAddTarget()) return;
    // Payment comes before the step, and a refusal leaves the row untouched.
    if (!PayHint(Economy::GetAddCostSH())) return;
    AddStep();
    PlayPuzzleSound("HintAdd");
}

// Whether the bin is still available is kept in the button itself, as set by SetBinButton. With no
// button in the scene the answer is yes.
bool UIPuzzle2::IsBinUsable() const {
    const UIAssistanceButton* bin = binHintButton.Get();
    return !bin || bin->IsInteractable();
}

void UIPuzzle2::BinStep() {
    for (Bit& bit : allBits) {
        if (!bit.extra) continue;
        // A decoy in the answer row has to leave answerBits before it is marked as binned, or the
        // row would go on spelling its letters. Decoys already spent in a solved word keep their
        // state.
        if (bit.bitState == BitState::UsedInAnswer)
            answerBits.erase(std::remove(answerBits.begin(), answerBits.end(), bit.gridIndex),
                             answerBits.end());
        if (bit.bitState == BitState::AvailableToUse || bit.bitState == BitState::UsedInAnswer) {
            bit.bitState = BitState::Binned;
            RefreshBitSlot(bit);
        }
    }
}

void UIPuzzle2::BinHintButton_OnClick() {
    // The button state is tested here as well because Explain can call this handler again from its
    // popup, without a press on the button.
    if (!Puzzle || !inputOn_ || !IsBinUsable()) return;
    if (Explain(&GameSaveData::showBinHintInfo, "sh_hint_bin", &UIPuzzle2::BinHintButton_OnClick)) return;
    if (!PayHint(Economy::GetBinCostSH())) return;
    BinStep();
    PlayPuzzleSound("HintBin");
    RefreshCompletedGrid();
    RefreshAnswerGrid();
    // Removing a decoy can leave a complete word in the row, so the answer is checked again.
    CheckAnswer();
    SetBinButton(false);
    // A replay pays for the bin like a normal game, but its use isn't saved.
    if (!replaying)
        if (Progress* progress = Progress::Find()) progress->SetBinUsedSH(Puzzle->number);
}

void UIPuzzle2::ClueImageSmall_OnClick() {
    if (SHClueImageBig* big = clueImageBig.Get()) big->Show();
    PlayPuzzleSound("ClueImageZoomIn");
}

void UIPuzzle2::ClueImageBig_OnTouchBoxTouchEnded() {
    if (SHClueImageBig* big = clueImageBig.Get()) big->Hide();
    PlayPuzzleSound("ClueImageZoomOut");
}

// ---- Views ----

void UIPuzzle2::RefreshCompletedGrid() {
    // Solved words come first in the order of completedWords, then one row with the answer being
    // spelled, then blank rows. With five words and two solved, rows 0 and 1 hold words, row 2
    // follows the answer, rows 3 and 4 are empty, and the rest are hidden.
    int solved = static_cast<int>(completedWords.size());
    std::string answer = Utf8(AnswerText());
    for (int i = 0; i < static_cast<int>(completedElements.size()); ++i) {
        SHCompletedGridElement* row = At(completedElements, i);
        if (!row) continue;
        Show(row, i < numWords);
        if (i >= numWords) continue;
        if (i < solved) {
            row->SetText(
                Utf8(words[static_cast<std::size_t>(completedWords[static_cast<std::size_t>(i)])].letters));
            row->SetImageColor(solvedColor);
        } else {
            row->SetText(i == solved ? answer : std::string());
            row->SetImageColor(unsolvedColor);
        }
    }
}

void UIPuzzle2::RefreshAnswerGrid() {
    for (int i = 0; i < static_cast<int>(answerElements.size()); ++i) {
        SHAnswerGridElement* place = At(answerElements, i);
        if (!place) continue;
        // Places beyond the current answer are hidden and keep their old text, which is set again
        // before they are next shown.
        bool used = i < static_cast<int>(answerBits.size());
        Show(place, used);
        if (used) {
            place->SetText(
                Utf8(allBits[static_cast<std::size_t>(answerBits[static_cast<std::size_t>(i)])].letters));
            place->SetTextVisible(true);
        }
    }
}

void UIPuzzle2::RefreshBitSlot(const Bit& bit) {
    SHBitGridElement* slot = At(bitElements, bit.gridIndex);
    if (!slot) return;
    Show(slot, true);
    bool available = bit.bitState == BitState::AvailableToUse;
    slot->SetText(Utf8(bit.letters));
    slot->SetTextVisible(available);
    slot->SetInteractable(available);
    // The slot stays in place when its fragment is taken, so the grid doesn't shift: it is faint
    // at 0.35 while in the answer and fainter at 0.15 once binned or used in a solved word.
    slot->SetAlpha(available ? 1.0f : bit.bitState == BitState::UsedInAnswer ? 0.35f : 0.15f);
}

void UIPuzzle2::SetBinButton(bool usable) {
    if (UIAssistanceButton* bin = binHintButton.Get()) bin->Interactable(usable);
}

void UIPuzzle2::TakeInput(bool on) {
    // The flag stops the tap and hint handlers even when they are called from code, as AddStep
    // does; the canvas group covers the interface itself.
    inputOn_ = on;
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->interactable = on;
}

// ---- Debug page ----

engine::Routine UIPuzzle2::DebugSolveCR(int wordsToLeave) {
    // Solves words by repeated add steps until `wordsToLeave` remain. These are normal solves, so
    // outside a replay they are recorded and paid. Nothing is charged, because AddStep doesn't go
    // through PayHint.
    debugRunning_ = true;
    float gap = WordsLeft() - wordsToLeave > 1 ? 0.75f : 0.1f;
    while (Puzzle && WordsLeft() > wordsToLeave) {
        int before = numCorrectWords;
        // A word fits in the row, so AnswerGridSize steps are the limit for one attempt. If no
        // word was solved by then, the outer loop ends instead of repeating forever.
        for (int tries = 0; tries < AnswerGridSize && numCorrectWords == before; ++tries) {
            if (!AddStep()) break;
            co_await engine::WaitForSeconds(0.1f);
        }
        if (numCorrectWords == before) break; // nothing more to place
        // Input returns after SolvedCR's pause, except after the last word, when it stays off. The
        // second condition keeps the wait from hanging there.
        auto settled = engine::WaitUntil([this] { return inputOn_ || WordsLeft() == 0; });
        co_await settled;
        if (WordsLeft() > wordsToLeave) co_await engine::WaitForSeconds(gap);
    }
    debugRunning_ = false;
}

void UIPuzzle2::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    const GuiOptions row = GuiOptions::Size(rect.width, rect.height * 0.05f);
    // Keeps a second run from starting while one is going, and needs an open puzzle with words
    // left on an active screen.
    bool can = gameObject()->ActiveInHierarchy() && Puzzle && !debugRunning_ && WordsLeft() > 0;
    Gui::BeginArea(rect);
    // Button stands before `can` in the condition so that it is drawn even when a press would be
    // ignored. The argument is the number of words to leave: with four left, 3 solves one.
    if (Gui::Button("Complete 1 word", row) && can) StartCoroutine(DebugSolveCR(WordsLeft() - 1));
    if (Gui::Button("Complete puzzle", row) && can) StartCoroutine(DebugSolveCR(0));
    // Needs at least two unsolved words, since with one left there is nothing to solve.
    if (Gui::Button("Complete all but 1", row) && can && WordsLeft() > 1) StartCoroutine(DebugSolveCR(1));
    Gui::EndArea();
}
