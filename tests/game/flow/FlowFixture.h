#pragma once
// The main scene's road through a finished puzzle, headless: the save store in memory, the progress
// managers over a small map, the three screens and their switcher, the facade and the popups the flow
// opens (laid out as the game's: body, dimmed background, content), on the fixed 1/60 s step.
#include "game/ui/PopupFixture.h"

#include "economy/Currency.h"
#include "economy/Economy.h"
#include "foundation/save/GameSave.h"
#include "foundation/text/StringTable.h"
#include "online/HSX.h"
#include "online/HSXAttachment.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/SHPuzzles.h"
#include "puzzle/UIPuzzleScreen.h"
#include "puzzle/UIPuzzleScreen2.h"
#include "puzzle/UIScreens.h"
#include "ui/PopupAssistant.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIPopups.h"

#include "game/support/RecordingStore.h"

#include "engine/io/KeyValueStore.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/CanvasGroup.h"

#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

// Chapters of 16 puzzles numbered as the shipped map numbers them, newest first; the boss is the last.
inline std::shared_ptr<MapAsset> ChaptersMap(std::vector<int> chapters) {
    auto map = std::make_shared<MapAsset>();
    for (auto it = chapters.rbegin(); it != chapters.rend(); ++it) {
        MapAsset::Chapter chapter;
        chapter.number = *it;
        chapter.puzzles.resize(16);
        std::iota(chapter.puzzles.begin(), chapter.puzzles.end(), 16 * (*it - 1) + 1);
        chapter.bossPuzzle = 16 * *it;
        map->chapters.push_back(chapter);
    }
    return map;
}

// A catalogue of puzzles 1..n, each with `words` words.
inline std::shared_ptr<PuzzlesAsset> Catalogue(int n, int words) {
    auto asset = std::make_shared<PuzzlesAsset>();
    for (int i = 1; i <= n; ++i) {
        PuzzlesAsset::Puzzle p;
        p.number = i;
        p.numWords = words;
        p.words.resize(static_cast<std::size_t>(words));
        asset->puzzles.push_back(p);
    }
    return asset;
}

// Pictures never arrive: the popup's picture isn't under test.
struct NoPictures : PuzzleTextureLoader {
    struct Pending : Request {
        bool IsDone() const override { return false; }
        float Progress() const override { return 0; }
        std::shared_ptr<engine::Texture> Texture() const override { return nullptr; }
    };
    std::shared_ptr<Request> Load(const std::string&) override { return std::make_shared<Pending>(); }
};

class FlowFixture : public PopupFixture {
protected:
    RecordingStore* store = nullptr;
    Map* map = nullptr;
    Progress* progress = nullptr;
    Economy* economy = nullptr;
    Currency* currency = nullptr;
    Puzzles* puzzles = nullptr;
    UIScreens* screens = nullptr;
    UIHomeScreen* home = nullptr;
    UIPuzzleScreen* puzzleScreen = nullptr;
    UIPopups* popups = nullptr;

    void SetUp() override {
        auto owned = std::make_unique<RecordingStore>();
        store = owned.get();
        engine::KeyValueStore::Install(std::move(owned));
        PopupFixture::SetUp();
    }
    void TearDown() override {
        PopupFixture::TearDown();
        engine::KeyValueStore::Install(nullptr);
    }

    // What a previous run left in the store for a record.
    void Stored(const std::string& key, const std::string& json) {
        store->SetString("GameSave." + key, json);
    }
    std::string Stored(const std::string& key) const { return store->GetString("GameSave." + key); }

    // An economy table: token costs per puzzle (the rest cost 1).
    static std::shared_ptr<engine::TextAsset> Prices(const std::vector<std::pair<int, int>>& costs) {
        std::string rows;
        for (auto [number, cost] : costs)
            rows += (rows.empty() ? "" : ",") + std::string("{\"number\":") + std::to_string(number) +
                    ",\"tokenCost\":" + std::to_string(cost) + ",\"tokenReward\":3,\"coinReward\":30}";
        auto asset = std::make_shared<engine::TextAsset>();
        asset->name = "Economy";
        asset->text = "{\"puzzles\":[" + rows + "]}";
        return asset;
    }

    template <class T> T* Manager(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    // A screen laid out like the game's: the body (canvas group) starts hidden, off to the side.
    template <class S> S* MakeScreen(const char* name, float hiddenX) {
        auto* rt = MakeFill(name, root);
        rt->AnchoredPosition({hiddenX, 0});
        auto* body = MakeFill("Body", rt->gameObject());
        body->gameObject()->AddComponent<engine::CanvasGroup>();
        body->gameObject()->SetActive(false);
        return rt->gameObject()->template AddComponent<S>();
    }

    // Wakes everything; the start steps run in the first frames.
    void Build(std::shared_ptr<const MapAsset> mapAsset = ChaptersMap({1, 2}),
               std::shared_ptr<engine::TextAsset> prices = Prices({})) {
        Manager<GameSave>("GameSave");
        Manager<HSX>("HSX");
        Manager<HSXAttachment>("HSXAttachment");
        Manager<StringTable>("StringTable")->Init("english");
        map = Manager<Map>("Map");
        map->mapAsset = std::move(mapAsset);
        Manager<SHPuzzles>("SHPuzzles")->asset = std::make_shared<SHPuzzlesAsset>();
        puzzles = Manager<Puzzles>("Puzzles");
        puzzles->puzzlesAsset = Catalogue(800, 6);
        puzzles->bonusPuzzlesAsset = std::make_shared<PuzzlesAsset>();
        puzzles->textureLoader = std::make_shared<NoPictures>();
        progress = Manager<Progress>("Progress");
        economy = Manager<Economy>("Economy");
        economy->config = std::move(prices);
        currency = Manager<Currency>("Currency");

        home = MakeScreen<UIHomeScreen>("HomeScreen", -1080);
        puzzleScreen = MakeScreen<UIPuzzleScreen>("PuzzleScreen", 1080);
        screens = Manager<UIScreens>("UIScreens");
        screens->homeScreen = home;
        screens->puzzleScreen = puzzleScreen;
        screens->puzzleScreen2 = MakeScreen<UIPuzzleScreen2>("PuzzleScreen2", 1080);

        Manager<PopupAssistant>("PopupAssistant");
        popups = Manager<UIPopups>("UIPopups");
        MakePopups();
        Step(3);
    }

    // The popups tests use; override to add more.
    virtual void MakePopups() {}

    // The player is on the crossword screen.
    void OnPuzzleScreen() {
        puzzleScreen->Show(false);
        Step();
    }

    const std::vector<int>& Completed() const { return progress->gameSaveData->completedPuzzles; }
    const std::vector<int>& Unlocked() const { return progress->gameSaveData->unlockedPuzzles; }
};
