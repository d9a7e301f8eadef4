#pragma once
// The split-word mode's world: the home screen's headless scene with the split-word screen built from
// the game's own templates, over a small split-word set. Puzzle 1 (chapter 1, first) is SUNFLOWER and
// SUNSET with the decoys FLOW and SUN; 47, 139, 185 and 691 (chapter 1, last) are the same puzzle; 93 has
// a grid code that names nothing, so the set leaves it out; the other numbers are missing.
#include "game/home/HomeFixture.h"

#include "foundation/Settings.h"
#include "puzzle/Map2.h"
#include "puzzle/SHPuzzles.h"
#include "puzzle/UIMap2.h"
#include "puzzle/UIPuzzle2.h"
#include "puzzle/UIPuzzleScreen2.h"
#include "scenes/SceneBuilding.h"
#include "scenes/SplitWordLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace splitword {

// Slots: 0 SUN (decoy), 1 SUN, 2 FLOW (decoy), 3 FLO, 4 SUN (of SUNSET), 5 WER, 6 SET.
inline SHPuzzlesAsset::Puzzle Sunflower(int number) {
    using P = SHPuzzlesAsset::Puzzle;
    P p;
    p.number = number;
    p.image = "sunflower";
    p.words = {P::Word{u"SUNFLOWER", {{u"SUN", 0}, {u"FLO", 3}, {u"WER", 6}}},
               P::Word{u"SUNSET", {{u"SUN", 0}, {u"SET", 3}}}};
    p.extraBits = {{u"SUN", 0}, {u"FLOW", 0}};
    p.grid = {100, 0, 101, 1, 10, 2, 11};
    return p;
}

inline std::shared_ptr<SHPuzzlesAsset> SmallSet() {
    auto set = std::make_shared<SHPuzzlesAsset>();
    set->puzzles = {Sunflower(1), Sunflower(47), Sunflower(139), Sunflower(185), Sunflower(691)};
    SHPuzzlesAsset::Puzzle bad = Sunflower(93);
    bad.grid.push_back(55);
    set->puzzles.push_back(bad);
    return set;
}

} // namespace splitword

class SplitWordFixture : public HomeFixture {
protected:
    UIPuzzle2* play = nullptr;
    UIPuzzleScreen2* screen2 = nullptr;
    UIMap2* map2 = nullptr;
    Settings* settings = nullptr;

    void MakePopups() override {
        HomeFixture::MakePopups();
        engine::Object::Destroy(screens->puzzleScreen2->gameObject());
        engine::GameObject* built = scenes::FromTemplate("Puzzle/PuzzleScreen2", root);
        ASSERT_NE(built, nullptr);
        screen2 = built->GetComponent<UIPuzzleScreen2>();
        play = built->GetComponent<UIPuzzle2>();
        screens->puzzleScreen2 = screen2;
        engine::FindObjectOfType<SHPuzzles>(true)->asset = splitword::SmallSet();
        settings = Manager<Settings>("Settings");
        Manager<Map2>("Map2");
        map2 = scenes::SplitWordLayout::BuildMap(home->gameObject()->Find("Body"));
        ASSERT_NE(map2, nullptr);
        home->SetMaps(chapterView, map2);
    }

    // A player with the split-word mode open, `coins` and `tokens` in hand, past the start-up.
    void BuildOpen(int coins = 500, int tokens = 20) {
        Stored(Progress::GameSaveKey, "{\"currentChapter\":47,\"shardplay\":{\"open\":true}}");
        Build(ChaptersMap({1, 2}));
        currency->coins(coins);
        currency->tokens(tokens);
        play->gameSaveData->showAddHintInfo = false;
        play->gameSaveData->showBinHintInfo = false;
        PastStartUp();
    }

    // Taps grid slots (the handlers the slots' buttons call).
    void Tap(const std::vector<int>& slots) {
        for (int slot : slots)
            play->BitGridElement_OnClick(slot);
    }
    // Opens a puzzle on the split-word screen, as the home screen does.
    void Open(int number, bool replay = false) {
        ASSERT_TRUE(play->Init(number, replay));
        screens->ShowPuzzleScreen2();
        StepSeconds(0.6);
    }
    // The solved words and bin of every split-word puzzle, forgotten.
    void Forget() { progress->gameSaveData->shardplay.puzzles.clear(); }
    std::vector<int> Row() const { return play->answerBits; }
    std::u16string RowText() const { return play->AnswerText(); }
    bool Solved(int word) const { return play->words[static_cast<std::size_t>(word)].completed; }
    UIPuzzle2::BitState State(int slot) const {
        return play->allBits[static_cast<std::size_t>(slot)].bitState;
    }
};
