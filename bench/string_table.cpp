// Text lookups by id, as every popup and label refresh asks for them, over a table of 2,000 texts.
// Target: well under a microsecond for a plain lookup; formatting costs what the formatter costs.
#include "foundation/text/StringTable.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

// The player is the first member, so it exists before the constructor body creates the scene and
// objects, and it is destroyed last. The table pointer is not owned here.
struct Table {
    engine::Player player;
    StringTable* table = nullptr;
    Table() {
        engine::Debug::SetConsoleEnabled(false);
        engine::SceneManager::Register("Bench", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Bench");
        table = engine::GameObject::Create("StringTable")->AddComponent<StringTable>();
        std::map<std::string, std::string> texts;
        for (int i = 0; i < 2000; ++i)
            texts["popup_text_" + std::to_string(i)] = "Text number {0} of the table";
        table->Init("english", &texts);
    }
};

// Built on the first call and kept for the rest of the process. Each benchmark calls it before its
// loop, so the set-up isn't timed and any one of them can run alone.
Table& Shared() {
    static Table t;
    return t;
}

void BM_GetPlain(benchmark::State& state) {
    Shared();
    int i = 0;
    for (auto _ : state) {
        // Walks through all 2,000 ids and wraps from 1999 to 0. The time includes building the id
        // string.
        auto text = StringTable::Get("popup_text_" + std::to_string(i++ % 2000));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_GetPlain);

void BM_FindElement(benchmark::State& state) {
    StringTable* table = Shared().table;
    // Built beforehand, so unlike BM_GetPlain this times the search alone.
    const std::string id = "popup_text_1234";
    for (auto _ : state)
        benchmark::DoNotOptimize(table->FindElement(id));
}
BENCHMARK(BM_FindElement);

void BM_GetFormatted(benchmark::State& state) {
    Shared();
    for (auto _ : state) {
        // The argument 42 is for the {0} in the text.
        auto text = StringTable::Get("popup_text_77", 42);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_GetFormatted);

void BM_GetMissing(benchmark::State& state) {
    Shared();
    for (auto _ : state) {
        // This id lacks the prefix shared by all the generated ids, so it can't match one of them.
        auto text = StringTable::Get("no_such_text");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_GetMissing);

} // namespace
