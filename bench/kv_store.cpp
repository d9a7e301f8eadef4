// Flushing the key-value store: 30 changed keys of 2 KB in one transaction, as at the end of a busy
// frame, waited for until the worker's commit is on the disk. Durable (fsync, what the game does) and
// without fsync, to show what the disk costs.
#include "engine/io/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pictogrid-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void FlushThirtyKeys(benchmark::State& state, bool durable) {
    const std::filesystem::path folder = BenchFolder();
    {
        engine::SqliteKeyValueStore::Options options;
        options.durable = durable;
        engine::SqliteKeyValueStore store(folder / "prefs.sqlite", options);
        std::string value(2048, 'x');
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (int k = 0; k < 30; ++k) {
                value[0] = static_cast<char>('a' + (round + k) % 26);
                store.SetString("GameSave.Record" + std::to_string(k), value);
            }
            state.ResumeTiming();
            if (!store.FlushAndWait()) state.SkipWithError("flush failed");
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_Flush30Keys2KB_Durable(benchmark::State& state) {
    FlushThirtyKeys(state, true);
}
void BM_Flush30Keys2KB_NoSync(benchmark::State& state) {
    FlushThirtyKeys(state, false);
}
BENCHMARK(BM_Flush30Keys2KB_Durable)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Flush30Keys2KB_NoSync)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Setting a key only changes memory: what a feature pays on every change.
void BM_SetString(benchmark::State& state) {
    const std::filesystem::path folder = BenchFolder();
    {
        engine::SqliteKeyValueStore store(folder / "prefs.sqlite");
        std::string value(2048, 'x');
        for (auto _ : state)
            store.SetString("GameSave.Progress.8", value);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SetString);

} // namespace
