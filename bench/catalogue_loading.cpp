// Loading the puzzle catalogue, the bonus catalogue, the chapter map and the split-word set at start,
// over a large generated game: 1,008 classic puzzles in 63 chapters and all 1,168 split-word puzzles.
// Target: 20 ms or less for the whole start.
#include "puzzle/Map.h"
#include "puzzle/Puzzles.h"
#include "puzzle/SHPuzzles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/json/Json.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// MakeLargeGame steps puzzle numbers by 16 per chapter, so with chapters of 16 puzzles the last
// number is 63 * 16 = 1,008.
constexpr int kChapters = 63;

void WriteAsset(const fs::path& root, const std::string& type, const std::string& path,
                const std::string& json) {
    // The path may hold a folder of its own: type "PuzzlesAsset" with path "Bonus/english" gives
    // Resources/PuzzlesAsset/Bonus/english.json. That is why the file's parent folder is created
    // rather than just the type's.
    fs::path file = root / "Resources" / type / (path + ".json");
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before anything can load it.
    std::ofstream(file) << json;
}

// A large game made from the shipped one: its puzzles, chapters and split-word puzzles repeated under
// new numbers.
fs::path MakeLargeGame() {
    auto classic = engine::Resources::Load<PuzzlesAsset>("english");
    auto bonus = engine::Resources::Load<PuzzlesAsset>("Bonus/english");
    auto map = engine::Resources::Load<MapAsset>("english");
    auto split = engine::Resources::Load<SHPuzzlesAsset>("Shardplay/english");
    // The two puzzle lists are indexed modulo their size below, so an empty one has to stop here
    // instead of dividing by zero.
    if (!classic || !bonus || !map || !split || classic->puzzles.empty() || split->puzzles.empty())
        throw std::runtime_error("the shipped content is missing");

    PuzzlesAsset bigClassic;
    MapAsset bigMap;
    for (int c = 1; c <= kChapters; ++c) {
        // Taken by value: the renumbering below changes this chapter and leaves the loaded map as
        // it was, ready to be repeated for a later c.
        MapAsset::Chapter chapter = map->chapters[static_cast<std::size_t>(c % map->chapters.size())];
        // Read before the loop, which overwrites the front number that every other number is
        // measured from.
        int first = chapter.puzzles.front();
        chapter.number = c;
        // Keeps each puzzle's offset within its chapter and moves the chapter to its new range.
        // For c = 2 and a chapter that began at 33, puzzle 33 becomes 33 - 33 + 1 + 16 = 17 and 34
        // becomes 18.
        for (int& p : chapter.puzzles)
            p = p - first + 1 + 16 * (c - 1);
        // Positive cells hold puzzle numbers and shift by the same amount, so they still match the
        // chapter's list; zero and negative cells are kept.
        for (int& cell : chapter.data)
            if (cell > 0) cell = cell - first + 1 + 16 * (c - 1);
        // Must follow the renumbering, so that it gets the new number of the last puzzle.
        chapter.bossPuzzle = chapter.puzzles.back();
        // Inserting at the front leaves the chapters in descending order, 63 first and 1 last.
        bigMap.chapters.insert(bigMap.chapters.begin(), chapter);
        for (int p : chapter.puzzles) {
            PuzzlesAsset::Puzzle puzzle =
                classic->puzzles[static_cast<std::size_t>(p) % classic->puzzles.size()];
            // The content repeats once p passes the end of the shipped list, so the copy needs its
            // own number to stay distinct.
            puzzle.number = p;
            bigClassic.puzzles.push_back(puzzle);
        }
    }
    SHPuzzlesAsset bigSplit;
    for (int n = 1; n <= 1168; ++n) {
        SHPuzzlesAsset::Puzzle puzzle = split->puzzles[static_cast<std::size_t>(n) % split->puzzles.size()];
        puzzle.number = n;
        bigSplit.puzzles.push_back(puzzle);
    }

    fs::path root = fs::temp_directory_path() / "pictogrid-bench-catalogues";
    // The folder name is fixed, so whatever an interrupted run left there is removed before
    // writing.
    fs::remove_all(root);
    WriteAsset(root, "PuzzlesAsset", "english", engine::Json::Write(bigClassic));
    WriteAsset(root, "PuzzlesAsset", "Bonus/english", engine::Json::Write(*bonus));
    WriteAsset(root, "MapAsset", "english", engine::Json::Write(bigMap));
    WriteAsset(root, "SHPuzzlesAsset", "Shardplay/english", engine::Json::Write(bigSplit));
    return root;
}

void BM_LoadCataloguesAtStart(benchmark::State& state) {
    fs::path root = MakeLargeGame();
    // The order matters: MakeLargeGame loads the shipped content through the earlier path, and the
    // generated files reuse the same asset names. The path is switched afterwards, and the cache
    // dropped with it.
    engine::Folders::SetAssetsPath(root);
    engine::Resources::ClearCache();

    engine::Player player;
    engine::SceneManager::Register("Bench", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Bench");
    auto* object = engine::GameObject::Create("Managers");
    auto* puzzles = object->AddComponent<Puzzles>();
    auto* map = object->AddComponent<Map>();
    auto* split = object->AddComponent<SHPuzzles>();

    for (auto _ : state) {
        engine::Resources::ClearCache(); // every start reads and parses the files afresh
        puzzles->LoadCatalogues("english");
        map->mapAsset = engine::Resources::Load<MapAsset>("english");
        // Runs after mapAsset is replaced, so each iteration builds its tables from the map it has
        // just loaded.
        map->BuildTables();
        split->Load("english");
        // With 16 puzzles to a chapter, number 1000 lies in chapter 63, which covers 993 to 1,008.
        benchmark::DoNotOptimize(map->GetChapterNumberForPuzzleNumber(1000));
    }
    // The counters are read after the loop, from the last load, and show the size of game that was
    // timed.
    state.counters["puzzles"] = puzzles->GetNumPuzzles();
    state.counters["chapters"] = map->GetChapterCount();
    state.counters["split"] = split->GetNumPuzzles();
    fs::remove_all(root);
}
BENCHMARK(BM_LoadCataloguesAtStart)->Unit(benchmark::kMillisecond);

} // namespace
