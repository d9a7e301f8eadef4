/*
 * Assembles a playable crossword screen in code, without a scene file, and offers helpers to act
 * on it like a player. SetUp installs the memory store; a test may then call Stored, must call
 * Build, and then Open before it taps squares or tiles. Taps go into the screen's own handlers,
 * and Shown, Square, Tile and Coins read the result back from the grid, pool and currency. The
 * store is a global slot, so TearDown empties it for the next test.
 */
#pragma once
// A headless crossword screen over a small catalogue: puzzle 3 (and the same layout as puzzle 20, in
// the second chapter, and as bonus puzzle 5001) with two crossing words, a separate word whose decoy also
// occurs in its answer, and a two-word answer without decoys:
//
//   row 0  C A T          word 0 CAT    across (0,0)  decoys XZ  pool T X C A Z
//   row 1    R            word 1 ARM    down   (0,1)  decoys QB  pool M Q A R B
//   row 2    M
//   row 4  D O G          word 2 DOG    across (4,0)  decoys OK  pool O G K D O
//   row 6  R E D S E A    word 3 REDSEA across (6,0), two words from 3, no decoys
//
// The managers (save store, map, catalogues, progress, economy, coins) are the real ones on a memory
// store; the screen is the real controller with its grid, pool and hint buttons.
#include "game/puzzle/ProgressWorld.h"
#include "game/ui/UISceneFixture.h"

#include "economy/ChapterRewards.h"
#include "economy/Currency.h"
#include "economy/Economy.h"
#include "foundation/save/GameSave.h"
#include "foundation/text/StringTable.h"
#include "online/HSX.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIAnagramGrid.h"
#include "puzzle/UIAssistanceButton.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIWordGrid.h"
#include "puzzle/UIWordInfo.h"
#include "telemetry/NotificationAssistant.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmptyGraphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace crossword {

using Word = PuzzlesAsset::Puzzle::Word;
using Orientation = PuzzlesAsset::Orientation;

// The three lengths are taken from the strings, so they can't disagree with them. The anagram is
// passed in ready mixed and has to hold exactly the letters plus the decoys: CAT and XZ give the
// five tiles TXCAZ. The indices are the places in the answer where a further word begins, so {3}
// splits REDSEA into RED and SEA.
inline Word MakeWord(std::u16string letters, std::u16string extra, std::u16string anagram, int row, int col,
                     Orientation orientation, int index, std::vector<int> indices = {}) {
    Word w;
    w.letters = std::move(letters);
    w.extra = std::move(extra);
    w.anagram = std::move(anagram);
    w.lettersLength = static_cast<int>(w.letters.size());
    w.extraLength = static_cast<int>(w.extra.size());
    w.anagramLength = static_cast<int>(w.anagram.size());
    w.row = row;
    w.col = col;
    w.orientation = orientation;
    w.index = index;
    w.indices = std::move(indices);
    return w;
}

// The size follows from the bounds: rows 0 to 6 make a height of 7 and columns 0 to 5 a width of
// 6. Change both together when a word is moved.
inline PuzzlesAsset::Puzzle FixturePuzzle(int number) {
    PuzzlesAsset::Puzzle p;
    p.number = number;
    p.image = "fixture";
    p.width = 6;
    p.height = 7;
    p.minRow = 0;
    p.maxRow = 6;
    p.minCol = 0;
    p.maxCol = 5;
    // Keep each word's index equal to its place in this list, since Shown picks words by position.
    // CAT and ARM meet at (0,1), where the second letter of one is the first of the other.
    p.words = {MakeWord(u"CAT", u"XZ", u"TXCAZ", 0, 0, Orientation::Across, 0),
               MakeWord(u"ARM", u"QB", u"MQARB", 0, 1, Orientation::Down, 1),
               MakeWord(u"DOG", u"OK", u"OGKDO", 4, 0, Orientation::Across, 2),
               MakeWord(u"REDSEA", u"", u"AESRDE", 6, 0, Orientation::Across, 3, {3})};
    p.numWords = 4;
    return p;
}

// The pointers into the scene are null until Build has run, and none of them owns its object.
class CrosswordFixture : public UISceneFixture {
protected:
    static constexpr int kPuzzle = 3;
    // Owned by the KeyValueStore slot; the pointer is kept so tests can fill the store and look
    // into it, and is dead after TearDown.
    RecordingStore* store = nullptr;
    GameSave* save = nullptr;
    Progress* progress = nullptr;
    Economy* economy = nullptr;
    Currency* currency = nullptr;
    Puzzles* puzzles = nullptr;
    UIPuzzle* screen = nullptr;
    UIWordGrid* grid = nullptr;
    UIAnagramGrid* pool = nullptr;
    UIAssistanceButton* addButton = nullptr;
    UIAssistanceButton* binButton = nullptr;

    // The plain pointer is taken before the move, which empties the unique_ptr. The store is
    // installed here and not in Build, so that Stored can write a record before any manager
    // exists.
    void SetUp() override {
        UISceneFixture::SetUp();
        NotificationAssistant::Reset();
        auto owned = std::make_unique<RecordingStore>();
        store = owned.get();
        engine::KeyValueStore::Install(std::move(owned));
    }
    // The base goes first, so that anything its teardown does still finds the store installed; the
    // slot is emptied last.
    void TearDown() override {
        UISceneFixture::TearDown();
        NotificationAssistant::Reset();
        engine::KeyValueStore::Install(nullptr);
    }

    // A previous run's record (before Build).
    void Stored(const std::string& key, const std::string& json) {
        // Writes straight to the store under the prefix the save uses, so Progress.8 becomes
        // GameSave.Progress.8. After Build it would be too late to count as a loaded record.
        store->SetString("GameSave." + key, json);
    }

    // Makes the managers and the screen and runs their start steps.
    void Build() {
        // Managers come before the screen. The map and the catalogues are assigned just after
        // their components are added, and must be there before the Step at the end runs the start.
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        save = managers->AddComponent<GameSave>();
        engine::GameObject::Create("HSX", managers)->AddComponent<HSX>();
        engine::GameObject::Create("Map", managers)->AddComponent<Map>()->mapAsset = TwoChapterMap();
        puzzles = engine::GameObject::Create("Puzzles", managers)->AddComponent<Puzzles>();
        auto catalogue = std::make_shared<PuzzlesAsset>();
        // Only puzzles 3 and 20 are in this catalogue, although the map lists more; a test that
        // opens another number has to add it. 5001 goes into the separate bonus asset.
        catalogue->puzzles = {FixturePuzzle(kPuzzle), FixturePuzzle(20)};
        puzzles->puzzlesAsset = catalogue;
        auto bonus = std::make_shared<PuzzlesAsset>();
        bonus->puzzles = {FixturePuzzle(5001)};
        puzzles->bonusPuzzlesAsset = bonus;
        progress = engine::GameObject::Create("Progress", managers)->AddComponent<Progress>();
        economy = engine::GameObject::Create("Economy", managers)->AddComponent<Economy>();
        currency = engine::GameObject::Create("Currency", managers)->AddComponent<Currency>();
        engine::GameObject::Create("ChapterRewards", managers)->AddComponent<ChapterRewards>();
        BuildScreen();
        // Two frames, because Progress does part of its clean-up of a loaded record one frame
        // after its start.
        Step(2);
    }

    // Needs Build first. The extra frame lets the screen settle before a test looks at it.
    void Open(int number = kPuzzle, bool replay = false) {
        screen->SetPuzzle(number, replay);
        Step();
    }

    // Null when no letter square lies there, as at (1,0), which is a blank.
    UIWordGridCell* Square(int row, int col) {
        for (UIWordGridCell* c : grid->allCells)
            if (c->row == row && c->col == col) return c;
        return nullptr;
    }
    // The first pool tile showing the letter.
    UIAnagramGridCell* Tile(char16_t letter) {
        // Tiles whose letter is hidden are passed over. In the pool OGKDO the first O is found,
        // and once that is hidden, the second.
        for (UIAnagramGridCell* t : pool->allCells)
            if (t->letter == letter && t->IsLetterVisible()) return t;
        return nullptr;
    }
    // Calls the handler directly and passes on whatever Square found, so give it a place that
    // holds a letter.
    void TapSquare(int row, int col) { screen->OnWordGridButtonClick(Square(row, col)); }
    // Presses the tile's button, as a finger would.
    void TapTile(char16_t letter) {
        UIAnagramGridCell* t = Tile(letter);
        // Inside a helper this leaves only TapTile: the failure is recorded, but the calling test
        // goes on.
        ASSERT_NE(t, nullptr) << "no tile " << static_cast<char>(letter);
        t->button->Click();
    }
    // Looks up a tile afresh for each letter, so repeated letters such as the two Es of REDSEA can
    // take different tiles. No frame runs between the taps.
    void Type(const std::u16string& letters) {
        for (char16_t c : letters)
            TapTile(c);
    }
    // Gives one character for each cell, with a dash for an empty one: CAT with only its C placed
    // reads C--. The index isn't checked and must lie from 0 to 3 for the fixture puzzle.
    std::u16string Shown(int wordIndex) {
        std::u16string s;
        for (UIWordGridCell* c : grid->gridWords[static_cast<std::size_t>(wordIndex)].cells)
            s += c->currentLetter ? c->currentLetter : u'-';
        return s;
    }
    int Coins() const { return currency->coins(); }

private:
    // Returns the object and not the text component, so that callers can add more to it, as
    // WordInfo does. The name hides engine::Text here, which is why the type is written with its
    // namespace.
    engine::GameObject* Text(const char* name, engine::GameObject* parent) {
        auto* rt = MakeFill(name, parent);
        rt->gameObject()->AddComponent<engine::Text>();
        return rt->gameObject();
    }

    // Works from the inside out: templates, then the pools that refer to them, then the grids that
    // refer to the pools, and the screen last. Every reference is set by hand, so a new field on
    // one of these components has to be filled here too.
    void BuildScreen() {
        engine::GameObject* body = MakeFill("PuzzleScreen", root)->gameObject();

        // grid and its pools
        engine::GameObject* gridObject = MakeFill("WordGrid", body)->gameObject();
        auto* layout = gridObject->AddComponent<engine::GridLayoutGroup>();
        // The template hangs under the body and not under the grid, which keeps it out of the
        // grid's layout group.
        engine::GameObject* cellTemplate = MakeRect("CellTemplate", body)->gameObject();
        cellTemplate->AddComponent<engine::Button>();
        cellTemplate->AddComponent<UIWordGridCell>();
        MakeFill("Image", cellTemplate)->gameObject()->AddComponent<engine::Image>();
        Text("Text", cellTemplate);
        // Switched off once it is complete, so that the template doesn't count as a visible square
        // itself.
        cellTemplate->SetActive(false);
        engine::GameObject* blankTemplate = MakeRect("BlankTemplate", body)->gameObject();
        blankTemplate->AddComponent<UIBlank>();
        blankTemplate->SetActive(false);
        auto* cellPool = MakeRect("CellPool", body)->gameObject()->AddComponent<UIWordGridCellPool>();
        cellPool->originalObject = cellTemplate->GetComponent<UIWordGridCell>();
        auto* blankPool = MakeRect("BlankPool", body)->gameObject()->AddComponent<UIBlankPool>();
        blankPool->originalObject = blankTemplate->GetComponent<UIBlank>();
        grid = gridObject->AddComponent<UIWordGrid>();
        grid->gridLayoutGroup = layout;
        grid->cellPool = cellPool;
        grid->blankPool = blankPool;

        // letter pool
        engine::GameObject* poolObject = MakeFill("LetterPool", body)->gameObject();
        auto* poolGroup = poolObject->AddComponent<engine::CanvasGroup>();
        auto* poolLayout = poolObject->AddComponent<engine::GridLayoutGroup>();
        engine::GameObject* tileTemplate = MakeRect("LetterTemplate", body)->gameObject();
        tileTemplate->AddComponent<engine::EmptyGraphic>();
        tileTemplate->AddComponent<engine::Button>();
        tileTemplate->AddComponent<UIAnagramGridCell>();
        // The tile's text is a child of its image, while in the grid cell the image and the text
        // are side by side.
        engine::GameObject* image = MakeFill("Image", tileTemplate)->gameObject();
        image->AddComponent<engine::Image>();
        Text("Text", image);
        tileTemplate->SetActive(false);
        auto* tilePool = MakeRect("TilePool", body)->gameObject()->AddComponent<UIAnagramGridCellPool>();
        tilePool->originalObject = tileTemplate->GetComponent<UIAnagramGridCell>();
        pool = poolObject->AddComponent<UIAnagramGrid>();
        pool->gridLayoutGroup = poolLayout;
        pool->canvasGroup = poolGroup;
        pool->cellPool = tilePool;

        addButton = HintButton("AddButton", body);
        binButton = HintButton("BinButton", body);
        auto* info = Text("WordInfo", body)->AddComponent<UIWordInfo>();
        info->text = info->gameObject()->GetComponent<engine::Text>();

        // Added after the grid, pool, hint buttons and word info exist. Its fields are filled
        // before Build steps the first frame.
        screen = body->AddComponent<UIPuzzle>();
        screen->wordGrid = grid;
        screen->anagramGrid = pool;
        screen->addButton = addButton;
        screen->binButton = binButton;
        screen->wordInfo = info;
        screen->touchSquareText = Text("TouchSquare", body)->GetComponent<engine::Text>();
    }

    // Both hint buttons have the same parts, so they differ only by name and by the screen field
    // that holds them. The price text is a child, which ties its visibility to the button's.
    UIAssistanceButton* HintButton(const char* name, engine::GameObject* parent) {
        engine::GameObject* o = MakePanel(name, parent)->gameObject();
        auto* group = o->AddComponent<engine::CanvasGroup>();
        auto* button = o->AddComponent<engine::Button>();
        auto* hint = o->AddComponent<UIAssistanceButton>();
        hint->canvasGroup = group;
        hint->button = button;
        hint->coinText = Text("Price", o)->GetComponent<engine::Text>();
        return hint;
    }
};

} // namespace crossword
