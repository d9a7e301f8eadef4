// Writing and reading back a save record with 1,000 table entries (the size of a long game's
// progress record). Target: 200 µs or less each way.
#include "engine/json/Json.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace {

enum class State { Locked = 0, Playable = 1, Completed = 2 };

struct PuzzleSave {
    State state = State::Locked;
    int hintsUsed = 0;
    float bestTime = 0.0f;
    bool bonus = false;
    std::vector<int> foundWords;
    // The visitor is a template parameter and receives each member by reference, so this one list
    // can serve both writing and reading. A member left out here is invisible to the visitor.
    template <class V> void Fields(V& v) {
        v("state", state);
        v("hintsUsed", hintsUsed);
        v("bestTime", bestTime);
        v("bonus", bonus);
        v("foundWords", foundWords);
    }
};

struct ProgressSave {
    int lastPuzzle = 0;
    std::string version = "1.4.0";
    std::map<int, PuzzleSave> puzzles;
    template <class V> void Fields(V& v) {
        v("lastPuzzle", lastPuzzle);
        v("version", version);
        v("puzzles", puzzles);
    }
};

// A table of plain integers, to measure map entries without the cost of a nested record in each.
struct IntTable {
    std::map<int, int> counts;
    template <class V> void Fields(V& v) { v("counts", counts); }
};

// Builds the same record on every call, so the write, read and parse benchmarks all work on equal
// data.
ProgressSave Make() {
    ProgressSave p;
    p.lastPuzzle = 1000;
    for (int n = 1; n <= 1000; ++n) {
        PuzzleSave s;
        // Multiples of 3 are Playable and the rest Completed: 333 and 667 of the 1,000. None is
        // Locked, so no entry keeps the default state.
        s.state = n % 3 ? State::Completed : State::Playable;
        s.hintsUsed = n % 4;
        // Ranges from 30.5 to 126.5; halves are exact in a float.
        s.bestTime = 30.5f + static_cast<float>(n % 97);
        s.bonus = n % 10 == 0;
        s.foundWords = {0, 1, 2};
        // The keys 1 to 1000 are distinct, so no emplace is dropped and the reader can expect
        // exactly 1,000 entries.
        p.puzzles.emplace(n, s);
    }
    return p;
}

void BM_WriteRecord1000(benchmark::State& state) {
    ProgressSave p = Make();
    // Declared outside the loop so that the size of the last text is still there for the counter.
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = engine::Json::Write(p);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteRecord1000)->Unit(benchmark::kMicrosecond);

void BM_ReadRecord1000(benchmark::State& state) {
    const std::string text = engine::Json::Write(Make());
    for (auto _ : state) {
        // A new record each time, so entries from an earlier iteration can't satisfy the size
        // check. Creating and destroying it is part of the measured time.
        ProgressSave p;
        auto r = engine::Json::Read(text, p);
        // Checks the entry count as well as the result, so a read that fills only part of the
        // table also marks the run as failed.
        if (!r || p.puzzles.size() != 1000) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_ReadRecord1000)->Unit(benchmark::kMicrosecond);

void BM_ReadIntTable1000(benchmark::State& state) {
    IntTable t;
    // Keys are spaced by 7, from 0 to 6993, giving 1,000 distinct entries that are not
    // consecutive.
    for (int n = 0; n < 1000; ++n)
        t.counts[n * 7] = n;
    const std::string text = engine::Json::Write(t);
    for (auto _ : state) {
        IntTable back;
        engine::Json::Read(text, back);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ReadIntTable1000)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
// For scale: the same text through the general-purpose parser alone, without filling a record.
void BM_ParseTreeOnly1000(benchmark::State& state) {
    const std::string text = engine::Json::Write(Make());
    for (auto _ : state) {
        // The tree is destroyed at the end of each iteration, so the time covers freeing its nodes
        // as well as parsing.
        auto tree = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(tree);
    }
}
BENCHMARK(BM_ParseTreeOnly1000)->Unit(benchmark::kMicrosecond);
} // namespace

namespace {
void BM_WriteIntTable1000(benchmark::State& state) {
    // The same entries as in BM_ReadIntTable1000, built once before the loop, so the two times can
    // be set side by side.
    IntTable t;
    for (int n = 0; n < 1000; ++n)
        t.counts[n * 7] = n;
    for (auto _ : state) {
        std::string text = engine::Json::Write(t);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WriteIntTable1000)->Unit(benchmark::kMicrosecond);
} // namespace
