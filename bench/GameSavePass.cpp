// The save store's end-of-frame pass runs every frame: 30 registered records, 3 of them marked.
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/io/MemoryKeyValueStore.h"
#include "engine/io/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// About the size of the game's middling records (progress of one chapter, a currency record).
struct BenchRecord : GameSaveObject {
    int chapter = 12;
    int coins = 4350;
    bool flag = true;
    float volume = 0.8f;
    std::string name = "Currency";
    std::vector<int> completed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::map<int, std::string> revealed{{101, "ABC"}, {102, "DE"}, {103, "FGHI"}};
    template <class V> void Fields(V& v) {
        v("chapter", chapter);
        v("coins", coins);
        v("flag", flag);
        v("volume", volume);
        v("name", name);
        v("completed", completed);
        v("revealed", revealed);
    }
};

struct Bench {
    engine::Player player;
    GameSave* save = nullptr;
    std::vector<std::shared_ptr<BenchRecord>> records;

    Bench() {
        engine::KeyValueStore::Install(std::make_unique<engine::MemoryKeyValueStore>());
        engine::SceneManager::Register("Bench", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Bench");
        save = engine::GameObject::Create("GameSave")->AddComponent<GameSave>();
        for (int i = 0; i < 30; ++i)
            records.push_back(
                GameSaveExtensions::PrepareObject<BenchRecord>(save, "Record." + std::to_string(i), true));
    }
};

void BM_EndOfFramePass_30Records3Marked(benchmark::State& state) {
    Bench bench;
    int turn = 0;
    for (auto _ : state) {
        for (int k = 0; k < 3; ++k) {
            auto& record = bench.records[static_cast<std::size_t>((turn + k * 10) % 30)];
            ++record->coins;
            GameSaveObjectExtensions::Save(record, false);
        }
        ++turn;
        bench.save->EndOfFramePass();
    }
}
BENCHMARK(BM_EndOfFramePass_30Records3Marked);

void BM_EndOfFramePass_NothingMarked(benchmark::State& state) {
    Bench bench;
    for (auto _ : state)
        bench.save->EndOfFramePass();
}
BENCHMARK(BM_EndOfFramePass_NothingMarked);

// A frame that saves 30 records of about 2 KB and flushes, on the SQLite store the game uses: what the
// main thread pays (writing the records and handing them to the store's worker). Between frames the
// worker's commit is waited for, untimed, so every frame hands over to an idle worker.
struct LargeRecord : GameSaveObject {
    int turn = 0;
    std::string text = std::string(2000, 'x');
    template <class V> void Fields(V& v) {
        v("turn", turn);
        v("text", text);
    }
};

void BM_EndOfFramePass_30Records2KBFlushSqlite(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pictogrid-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    {
        engine::Player player;
        engine::KeyValueStore::Install(
            std::make_unique<engine::SqliteKeyValueStore>(folder / "prefs.sqlite"));
        engine::SceneManager::Register("Bench", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Bench");
        GameSave* save = engine::GameObject::Create("GameSave")->AddComponent<GameSave>();
        std::vector<std::shared_ptr<LargeRecord>> records;
        for (int i = 0; i < 30; ++i)
            records.push_back(
                GameSaveExtensions::PrepareObject<LargeRecord>(save, "Large." + std::to_string(i), true));
        double cpu = 0;
        for (auto _ : state) {
            engine::KeyValueStore::Instance()->FlushAndWait();
            for (auto& record : records) {
                ++record->turn;
                GameSaveObjectExtensions::Save(record, true);
            }
            const double cpuStart = ThreadCpuSeconds();
            const auto start = std::chrono::steady_clock::now();
            save->EndOfFramePass();
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            cpu += ThreadCpuSeconds() - cpuStart;
        }
        // The main thread's own processor time in the pass, beside the manual time (which also counts
        // the moments the thread was kept off the processor).
        state.counters["thread_cpu_us"] =
            benchmark::Counter(cpu * 1e6 / static_cast<double>(state.iterations()));
        engine::KeyValueStore::Install(nullptr);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EndOfFramePass_30Records2KBFlushSqlite)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
