#pragma once
// A headless main scene with the save store and the progress managers, over a small map of two chapters
// (chapter 1: puzzles 1..16, boss 16; chapter 2: puzzles 17..32, boss 32), listed newest first as shipped.
#include "economy/Currency.h"
#include "economy/Economy.h"
#include "economy/WOTD.h"
#include "foundation/save/GameSave.h"
#include "online/HSX.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "puzzle/SHPuzzles.h"

#include "game/support/RecordingStore.h"
#include "game/support/World.h"

#include "engine/core/WallClock.h"
#include "engine/io/Folders.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"

#include <filesystem>
#include <memory>
#include <numeric>
#include <string>

// Reads the game's own assets, whatever folder an earlier test left behind.
inline void UseShippedAssets() {
    engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
    engine::Resources::ClearCache();
}

inline std::shared_ptr<MapAsset> TwoChapterMap() {
    auto map = std::make_shared<MapAsset>();
    for (int number : {2, 1}) {
        MapAsset::Chapter chapter;
        chapter.number = number;
        chapter.puzzles.resize(16);
        std::iota(chapter.puzzles.begin(), chapter.puzzles.end(), 16 * (number - 1) + 1);
        chapter.bossPuzzle = 16 * number;
        map->chapters.push_back(chapter);
    }
    return map;
}

struct ProgressWorld {
    RecordingStore* store = nullptr;
    std::unique_ptr<World> world;
    GameSave* save = nullptr;
    HSX* desk = nullptr;
    Map* map = nullptr;
    SHPuzzles* shPuzzles = nullptr;
    Progress* progress = nullptr;
    Economy* economy = nullptr;
    Currency* currency = nullptr;

    ProgressWorld() {
        UseShippedAssets();
        auto owned = std::make_unique<RecordingStore>();
        store = owned.get();
        engine::KeyValueStore::Install(std::move(owned));
    }
    ~ProgressWorld() {
        world.reset();
        engine::KeyValueStore::Install(nullptr);
    }

    // The stored JSON of a record, as a previous run left it.
    void Stored(const std::string& key, const std::string& json) {
        store->SetString("GameSave." + key, json);
    }
    std::string Stored(const std::string& key) const { return store->GetString("GameSave." + key); }

    // Wakes every manager; the start steps run in the first frame.
    void Build(std::shared_ptr<const MapAsset> mapAsset = TwoChapterMap(),
               std::shared_ptr<const SHPuzzlesAsset> shAsset = std::make_shared<SHPuzzlesAsset>()) {
        world = std::make_unique<World>();
        save = world->Add<GameSave>("GameSave");
        desk = world->Add<HSX>("HSX");
        map = world->Add<Map>("Map");
        map->mapAsset = std::move(mapAsset);
        shPuzzles = world->Add<SHPuzzles>("SHPuzzles");
        shPuzzles->asset = std::move(shAsset);
        progress = world->Add<Progress>("Progress");
        economy = world->Add<Economy>("Economy");
        currency = world->Add<Currency>("Currency");
    }
    // The start steps, and the frame after them in which the progress clean-up ends.
    void Start(int frames = 2) { world->Frames(frames); }

    const std::vector<std::string>& ProgressEvents() const { return desk->saveData.eventsDic[Progress::EventsKey]; }
};
