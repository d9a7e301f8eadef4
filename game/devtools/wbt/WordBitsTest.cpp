/*
 * Plays a word puzzle in which answers are cut into pieces, mixed with decoys and tapped back
 * together. SetUp builds the state from a puzzle's answers; TapBit, Delete, Add and Bin change it
 * without touching the scene. The second half joins that state to the buttons and texts:
 * ShowPuzzle makes one button per piece, and the handlers change the state, call RefreshButtons
 * and start SolvedCR when a word was completed. Pieces are known by their index in allBits, which
 * words, answerBits and the buttons share, so that order must not change after SetUp.
 */
#include "devtools/wbt/WordBitsTest.h"

#include "puzzle/Puzzles.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <set>

namespace WBT {

// Gives {start, length} pairs that cover the word without gaps in pieces of two or three letters:
// 7 is cut as 2 + 3 + 2. Lengths outside 4 to 12 give no cuts, and SetUp leaves such words out.
std::vector<std::pair<int, int>> WordBitsTest::Cuts(int length) {
    switch (length) {
    case 4:
        return {{0, 2}, {2, 2}};
    case 5:
        return {{0, 3}, {3, 2}};
    case 6:
        return {{0, 3}, {3, 3}};
    case 7:
        return {{0, 2}, {2, 3}, {5, 2}};
    case 8:
        return {{0, 3}, {3, 2}, {5, 3}};
    case 9:
        return {{0, 3}, {3, 3}, {6, 3}};
    case 10:
        return {{0, 2}, {2, 3}, {5, 2}, {7, 3}};
    case 11:
        return {{0, 3}, {3, 3}, {6, 2}, {8, 3}};
    case 12:
        return {{0, 3}, {3, 3}, {6, 3}, {9, 3}};
    default:
        return {};
    }
}

const std::vector<std::string>& WordBitsTest::DecoyFragments() {
    static const std::vector<std::string> fragments = {"EA",  "ASE", "AS",  "ERS", "IT",  "ART", "TO",
                                                       "EAS", "ON",  "REC", "IN",  "EST", "OR",  "ING",
                                                       "AT",  "OUR", "SH",  "STR", "EE",  "UN"};
    return fragments;
}

void WordBitsTest::SetUp(int position, const std::vector<Answer>& answers) {
    // Seeding with the position gives a puzzle the same decoys and the same shuffle each time it
    // is shown.
    engine::Random::InitState(position);
    puzzleIndex = position;
    words.clear();
    allBits.clear();
    answerBits.clear();
    numWords = numCorrectWords = 0;

    std::set<std::string> taken;
    for (const Answer& answer : answers) {
        if (static_cast<int>(words.size()) >= MaxNumWords) break;
        // The size counts UTF-8 bytes, which equals the number of letters for plain A to Z.
        auto cuts = Cuts(static_cast<int>(answer.letters.size()));
        if (answer.severalWords || cuts.empty()) continue;
        std::vector<std::string> pieces;
        for (auto [start, length] : cuts) {
            pieces.push_back(answer.letters.substr(start, length));
            engine::Debug::Log(engine::Format("{0} {1}", start, pieces.back()));
        }
        // A piece another word already holds would make two pieces read the same: the word is left out.
        if (std::any_of(pieces.begin(), pieces.end(),
                        [&](const std::string& p) { return taken.count(p) > 0; }))
            continue;
        Word word;
        word.letters = answer.letters;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            taken.insert(pieces[i]);
            // Both indices are taken before the push that makes them true: the piece will land at
            // allBits.size() and its word at words.size().
            word.bits.push_back(static_cast<int>(allBits.size()));
            allBits.push_back(
                {static_cast<int>(words.size()), pieces[i], BitState::AvailableToUse, cuts[i].first});
        }
        words.push_back(word);
    }
    numWords = static_cast<int>(words.size());
    engine::Debug::Log(engine::Format("Number of words: {0}", numWords));

    const auto& fragments = DecoyFragments();
    int start = engine::Random::Range(0, static_cast<int>(fragments.size()));
    int decoys = 0;
    // Walks the list once round from a random start, so no fragment is taken twice: of 20
    // fragments, a start at 18 goes 18, 19, 0, 1 and on.
    for (std::size_t step = 0; step < fragments.size() && decoys < MaxNumDecoys; ++step) {
        const std::string& fragment = fragments[(start + step) % fragments.size()];
        bool inAWord = std::any_of(words.begin(), words.end(), [&](const Word& w) {
            return w.letters.find(fragment) != std::string::npos;
        });
        // Every real piece is part of a kept word, so this also keeps a decoy from reading the
        // same as a piece.
        if (inAWord) continue;
        // The word index -1 marks a decoy, which is what Bin looks for.
        allBits.push_back({-1, fragment, BitState::AvailableToUse, 0});
        engine::Debug::Log("CreateExtraBit: " + fragment);
        ++decoys;
    }
    engine::Debug::Log(engine::Format("Number of bits: {0}", static_cast<int>(allBits.size())));

    // Shuffled by swaps; the words keep pointing at their pieces.
    int n = static_cast<int>(allBits.size());
    if (n > 1) {
        // where[i] is the old index of the piece now at i; it goes through the same swaps as
        // allBits.
        std::vector<int> where(n);
        for (int i = 0; i < n; ++i)
            where[i] = i;
        for (int swap = 0; swap < ShuffleSwaps; ++swap) {
            int a = engine::Random::Range(0, n), b = engine::Random::Range(0, n);
            std::swap(allBits[a], allBits[b]);
            std::swap(where[a], where[b]);
        }
        // The inverse of `where`, from old index to new. If where is {2, 0, 1}, position is {1, 2,
        // 0}, and a word with pieces 0 and 1 now points at 1 and 2.
        std::vector<int> position(n);
        for (int i = 0; i < n; ++i)
            position[where[i]] = i;
        for (Word& word : words)
            for (int& bit : word.bits)
                bit = position[bit];
    }
}

std::string WordBitsTest::AnswerText() const {
    std::string text;
    for (int bit : answerBits)
        text += (text.empty() ? "" : "-") + allBits[bit].letters;
    return text;
}

// Gives -1 once every word is completed, or when there are none.
int WordBitsTest::FirstUnsolvedWord() const {
    for (std::size_t i = 0; i < words.size(); ++i)
        if (!words[i].completed) return static_cast<int>(i);
    return -1;
}

// A tap counts only for a free piece; one that is in the answer, used up or binned is ignored. The
// piece is added and marked before CheckAnswer, which reads the answer and may mark it again as
// part of a completed word.
void WordBitsTest::TapBit(int bit) {
    if (bit < 0 || bit >= static_cast<int>(allBits.size()) ||
        allBits[bit].bitState != BitState::AvailableToUse)
        return;
    engine::Debug::Log("OnBitButton: " + allBits[bit].letters);
    answerBits.push_back(bit);
    allBits[bit].bitState = BitState::UsedInAnswer;
    CheckAnswer();
}

// Compares the joined letters and not the piece indices, so the order of the taps matters but not
// which word a piece was cut from. An answer that matches no open word simply stays.
void WordBitsTest::CheckAnswer() {
    std::string joined;
    for (int bit : answerBits)
        joined += allBits[bit].letters;
    for (Word& word : words) {
        if (word.completed || word.letters != joined) continue;
        word.completed = true;
        // The words lie in one block of memory, so the pointer difference is the index. Callers
        // read lastSolved only after seeing numCorrectWords rise.
        lastSolved = static_cast<int>(&word - words.data());
        for (int bit : answerBits)
            allBits[bit].bitState = BitState::UsedInCompletedWord;
        answerBits.clear();
        ++numCorrectWords;
        return;
    }
}

// Takes back the latest tap only; Add and Bin call it repeatedly to empty the answer.
void WordBitsTest::Delete() {
    engine::Debug::Log("OnDeleteButton");
    if (answerBits.empty()) return;
    allBits[answerBits.back()].bitState = BitState::AvailableToUse;
    answerBits.pop_back();
}

// Gives a hint by tapping one right piece. If the answer so far begins an open word, the piece
// that follows is tapped: with EASTER cut as EAS and TER, an answer of EAS has 3 letters, so the
// piece at offset 3 is wanted. Otherwise the answer is emptied and the first open word is begun.
void WordBitsTest::Add() {
    engine::Debug::Log("Add");
    int first = FirstUnsolvedWord();
    if (first < 0) return;
    if (!answerBits.empty()) {
        std::string joined;
        for (int bit : answerBits)
            joined += allBits[bit].letters;
        for (const Word& word : words) {
            if (word.completed || word.letters.size() <= joined.size() ||
                word.letters.compare(0, joined.size(), joined) != 0)
                continue;
            // An answer that ends inside a piece, such as 2 letters into a 3 + 3 word, meets no
            // offset, and the next word is tried.
            for (int bit : word.bits)
                // Only a piece still free: one already in the answer would be tapped twice.
                if (allBits[bit].offset == static_cast<int>(joined.size()) &&
                    allBits[bit].bitState == BitState::AvailableToUse) {
                    TapBit(bit);
                    return;
                }
        }
        // The pieces must be freed first, since TapBit ignores one that is still in the answer.
        while (!answerBits.empty())
            Delete();
    }
    engine::Debug::Log("InsertFirstBit");
    TapBit(words[first].bits.front());
}

void WordBitsTest::Bin() {
    engine::Debug::Log("Bin");
    for (std::size_t i = 0; i < allBits.size(); ++i) {
        if (allBits[i].word >= 0) continue;
        // A decoy in the answer clears all of it, real pieces included, because Delete can only
        // take pieces from the end.
        if (allBits[i].bitState == BitState::UsedInAnswer)
            while (!answerBits.empty())
                Delete();
        // Set after the deletes, which would otherwise make the piece available again.
        allBits[i].bitState = BitState::Binned;
    }
}

// ---- The scene ----

void WordBitsTest::RemapReferences(const engine::CloneMap& map) {
    // A scene reference added to the class needs its line here too, or a clone keeps pointing at
    // the original's object. The lists correctWords and bitButtons aren't mapped, as they are
    // filled while running.
    map.Remap(puzzleCanvasGroup);
    map.Remap(gridLayoutGroup);
    map.Remap(buttonToClone);
    map.Remap(rawImage);
    map.Remap(deleteButton);
    map.Remap(addButton);
    map.Remap(binButton);
    map.Remap(nextButton);
    map.Remap(answerText);
    map.Remap(canvasGroup);
    map.Remap(correctWord);
    map.Remap(info);
    map.Remap(puzzleNumberText);
}

void WordBitsTest::Start() {
    StartCoroutine(StartCR());
}

engine::Routine WordBitsTest::StartCR() {
    co_await engine::NextFrame();
    if (engine::Text* slot = correctWord.Get()) {
        // The laid-out text is slot 0 and is copied for the rest, which gives MaxNumWords slots in
        // all.
        correctWords.emplace_back(slot);
        for (int i = 1; i < MaxNumWords; ++i)
            correctWords.emplace_back(engine::GameObject::Instantiate(slot, slot->gameObject()->Parent()));
    }
    if (engine::Button* b = deleteButton.Get())
        b->onClick.Subscribe(this, [this] {
            Delete();
            RefreshButtons();
        });
    if (engine::Button* b = addButton.Get())
        b->onClick.Subscribe(this, [this] {
            // The count before and after tells whether the hint finished a word, as Add returns
            // nothing.
            int before = numCorrectWords;
            Add();
            RefreshButtons();
            if (numCorrectWords > before) StartCoroutine(SolvedCR(words[lastSolved].letters));
        });
    if (engine::Button* b = binButton.Get())
        b->onClick.Subscribe(this, [this] {
            Bin();
            RefreshButtons();
        });
    if (engine::Button* b = nextButton.Get()) b->onClick.Subscribe(this, [this] { OnNextPuzzleButton(); });
    OnNextPuzzleButton();
}

void WordBitsTest::OnNextPuzzleButton() {
    // SetUp seeded the generator with the last puzzle's position, so without a new seed the next
    // choice would follow from that puzzle.
    engine::Random::InitState(engine::DateTime::Now().Millisecond());
    auto catalogue = Puzzles::LoadCatalogue("", "english");
    int count = catalogue ? static_cast<int>(catalogue->puzzles.size()) : 0;
    if (count == 0) return;
    ShowPuzzle(engine::Random::Range(0, count));
}

// Clears the old buttons, rebuilds the state with SetUp and then makes the new buttons, in that
// order because the buttons are made from allBits. A position outside the catalogue leaves the
// current puzzle as it is.
void WordBitsTest::ShowPuzzle(int position) {
    auto catalogue = Puzzles::LoadCatalogue("", "english");
    if (!catalogue || position < 0 || position >= static_cast<int>(catalogue->puzzles.size())) return;
    const auto& puzzle = catalogue->puzzles[static_cast<std::size_t>(position)];
    // The last puzzle's buttons go, but for the first, which stays as the template.
    for (std::size_t i = 1; i < bitButtons.size(); ++i)
        if (engine::Button* b = bitButtons[i].Get()) engine::GameObject::Destroy(b->gameObject());
    bitButtons.clear();
    // Undoes the lock that Update puts on once all words are solved.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = true;
    if (engine::Button* b = binButton.Get()) b->Interactable(true);
    if (engine::Text* t = puzzleNumberText.Get()) t->text = engine::Format("#{0}", puzzle.number);

    std::vector<Answer> answers;
    for (const auto& word : puzzle.words)
        answers.push_back({engine::Utf8::FromUtf16(word.letters), !word.indices.empty()});
    SetUp(position, answers);
    if (Puzzles* puzzles = Puzzles::Find()) {
        // The callback holds its own reference to the image instead of `this`, and checks it when
        // the texture arrives.
        engine::Ref<engine::RawImage> image = rawImage;
        puzzles->GetPuzzleTexture(puzzle.number, [image](std::shared_ptr<engine::Texture> texture) {
            if (engine::RawImage* i = image.Get()) i->texture = std::move(texture);
        });
    }
    engine::GameObject* first = buttonToClone.Get();
    for (std::size_t i = 0; i < allBits.size() && first; ++i) {
        engine::GameObject* object = i == 0 ? first : engine::GameObject::Instantiate(first, first->Parent());
        object->Name("Bit" + std::to_string(i));
        auto* button = object->GetComponent<engine::Button>();
        if (!button) continue;
        // The template button is used again for every puzzle, so its earlier handler is dropped
        // before the new one is added.
        if (i == 0) button->onClick.Clear();
        // Copied into the handler by value, so each button keeps its own piece index.
        int bit = static_cast<int>(i);
        button->onClick.Subscribe(this, [this, bit] { OnBit(bit); });
        if (auto* label = object->GetComponentInChildren<engine::Text>(true))
            label->text = allBits[i].letters;
        bitButtons.emplace_back(button);
    }
    shownCorrectWords = 0;
    for (auto& slot : correctWords)
        if (engine::Text* t = slot.Get()) t->gameObject()->SetActive(false);
    RefreshButtons();
}

void WordBitsTest::OnBit(int bit) {
    int before = numCorrectWords;
    TapBit(bit);
    // Refreshed before the solved animation starts, so the used pieces are greyed out at once.
    RefreshButtons();
    if (numCorrectWords > before) StartCoroutine(SolvedCR(words[lastSolved].letters));
}

void WordBitsTest::RefreshButtons() {
    for (std::size_t i = 0; i < bitButtons.size() && i < allBits.size(); ++i) {
        engine::Button* b = bitButtons[i].Get();
        if (!b) continue;
        // Binned pieces disappear, while used ones stay visible but can't be tapped.
        b->gameObject()->SetActive(allBits[i].bitState != BitState::Binned);
        b->Interactable(allBits[i].bitState == BitState::AvailableToUse);
    }
    if (engine::Text* t = answerText.Get()) t->text = AnswerText();
}

// Takes the word by value, because the coroutine outlives its caller and `words` may be rebuilt
// during the waits.
engine::Routine WordBitsTest::SolvedCR(std::string word) {
    // Taps on the puzzle area stay off for both waits, about one second, and come back on the last
    // line.
    if (engine::CanvasGroup* area = puzzleCanvasGroup.Get()) area->blocksRaycasts = false;
    co_await engine::WaitForSeconds(0.5f);
    if (engine::Text* t = answerText.Get()) {
        t->text = word;
        t->color = engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    }
    co_await engine::WaitForSeconds(0.5f);
    if (engine::Text* t = answerText.Get()) {
        t->color = engine::Color::White();
        // Taken from the state as it is now, since the answer may have changed during the waits.
        t->text = AnswerText();
    }
    // Slots fill in the order the words are solved, not in puzzle order; the counter moves on even
    // if the slot's text is gone.
    if (shownCorrectWords < static_cast<int>(correctWords.size()))
        if (engine::Text* slot = correctWords[static_cast<std::size_t>(shownCorrectWords++)].Get()) {
            slot->text = word;
            slot->gameObject()->SetActive(true);
        }
    if (engine::CanvasGroup* area = puzzleCanvasGroup.Get()) area->blocksRaycasts = true;
}

void WordBitsTest::Update() {
    if (engine::Button* b = deleteButton.Get()) b->Interactable(!answerBits.empty());
    if (engine::Button* b = addButton.Get()) b->Interactable(numCorrectWords < numWords);
    // Locks the pieces and the bin once the puzzle is finished; ShowPuzzle opens both again.
    if (AllSolved()) {
        if (engine::Button* b = binButton.Get()) b->Interactable(false);
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->interactable = false;
    }
    if (engine::Text* t = info.Get())
        t->text = engine::Format("{0}/{1}\ncompleted", numCorrectWords, numWords);
}

} // namespace WBT
