#include "puzzle/SHPuzzles.h"

#include "puzzle/Puzzles.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"

void SHPuzzles::Start() {
    Singleton<SHPuzzles>::Start();
    // A set the scene (or a test) gave is kept; otherwise the one of this run's language.
    if (asset)
        SetAsset(asset);
    else
        Load(Puzzles::CurrentLanguageAssetName());
}

void SHPuzzles::Load(const std::string& language) {
    auto loaded = engine::Resources::Load<SHPuzzlesAsset>("Shardplay/" + language);
    if (!loaded && language != "english") {
        engine::Debug::LogWarning("[SHPuzzles] No split-word set \"Shardplay/" + language +
                                  "\"; playing English");
        loaded = engine::Resources::Load<SHPuzzlesAsset>("Shardplay/english");
    }
    if (!loaded)
        engine::Debug::LogError("[SHPuzzles] No split-word set \"Shardplay/english\": it stays empty");
    SetAsset(loaded ? loaded : std::make_shared<SHPuzzlesAsset>());
}

void SHPuzzles::SetAsset(std::shared_ptr<const SHPuzzlesAsset> loaded) {
    asset = std::move(loaded);
    dic.clear();
    if (!asset) return;
    dic.reserve(asset->puzzles.size());
    for (const Puzzle& puzzle : asset->puzzles)
        if (!dic.emplace(puzzle.number, &puzzle).second)
            engine::Debug::LogError(engine::Format(
                "[SHPuzzles] The split-word set lists puzzle {0} twice; the first is kept", puzzle.number));
}

const SHPuzzles::Puzzle* SHPuzzles::GetPuzzleWithNumber(int number) const {
    auto it = dic.find(number);
    return it == dic.end() ? nullptr : it->second;
}

int SHPuzzles::GetNumPuzzles() const {
    return asset ? static_cast<int>(asset->puzzles.size()) : 0;
}

const SHPuzzles::Puzzle* SHPuzzles::GetPuzzleWithIndex(int index) const {
    if (index < 0 || index >= GetNumPuzzles()) return nullptr;
    return &asset->puzzles[static_cast<std::size_t>(index)];
}
