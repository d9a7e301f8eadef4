/*
 * Loads the split-word set, checks its records and answers lookups by number or by position. A set
 * given beforehand and a loaded one both end in SetAsset, which fills the number map. That map
 * holds plain pointers into the asset's own list, so asset and map must be replaced together,
 * through SetAsset.
 */
#include "puzzle/SHPuzzles.h"

#include "puzzle/Puzzles.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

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
    else if (language != "english")
        loaded = WithEnglishBeyond(std::move(loaded));
    // With nothing loaded an empty set stands in, so IsPlayable refuses every number instead of
    // the lookups meeting a null asset.
    SetAsset(loaded ? loaded : std::make_shared<SHPuzzlesAsset>());
}

std::shared_ptr<const SHPuzzlesAsset>
SHPuzzles::WithEnglishBeyond(std::shared_ptr<const SHPuzzlesAsset> own) {
    // The chapters past the classic range are English only (the map says so): a language's set plays
    // the English puzzles of the numbers it lacks.
    auto english = engine::Resources::Load<SHPuzzlesAsset>("Shardplay/english");
    // After a fallback in Load the set handed in may already be the English one; then there is
    // nothing to add.
    if (!english || english == own) return own;
    std::unordered_set<int> have;
    for (const Puzzle& puzzle : own->puzzles)
        have.insert(puzzle.number);
    // The loaded set is shared and const, so the additions go into a copy. With own numbers 1 and
    // 2 and English 1, 2 and 3, only the English 3 is appended, after the own records.
    auto merged = std::make_shared<SHPuzzlesAsset>(*own);
    for (const Puzzle& puzzle : english->puzzles)
        if (!have.count(puzzle.number)) merged->puzzles.push_back(puzzle);
    return merged;
}

void SHPuzzles::SetAsset(std::shared_ptr<const SHPuzzlesAsset> loaded) {
    asset = std::move(loaded);
    // The old pointers lead into the previous set, which may just have been freed, so they go
    // before anything else, even when the new set is null.
    dic.clear();
    if (!asset) return;
    dic.reserve(asset->puzzles.size());
    for (const Puzzle& puzzle : asset->puzzles) {
        if (std::string problem = Problem(puzzle); !problem.empty()) {
            engine::Debug::LogError(
                engine::Format("[SHPuzzles] Split-word puzzle {0} is left out: {1}", puzzle.number, problem));
            continue;
        }
        if (!dic.emplace(puzzle.number, &puzzle).second)
            engine::Debug::LogError(engine::Format(
                "[SHPuzzles] The split-word set lists puzzle {0} twice; the first is kept", puzzle.number));
    }
}

const SHPuzzles::Puzzle* SHPuzzles::GetPuzzleWithNumber(int number) const {
    auto it = dic.find(number);
    return it == dic.end() ? nullptr : it->second;
}

// Counts the listed records, including those SetAsset left out of the map. A record reached by
// index can therefore be one that GetPuzzleWithNumber answers null for.
int SHPuzzles::GetNumPuzzles() const {
    return asset ? static_cast<int>(asset->puzzles.size()) : 0;
}

const SHPuzzles::Puzzle* SHPuzzles::GetPuzzleWithIndex(int index) const {
    if (index < 0 || index >= GetNumPuzzles()) return nullptr;
    return &asset->puzzles[static_cast<std::size_t>(index)];
}

bool SHPuzzles::IsPlayable(int number) {
    const SHPuzzles* set = Find();
    return !set || set->GetPuzzleWithNumber(number) != nullptr;
}

// Answers the first problem found. The words are checked before the grid, because the grid codes
// are resolved against their fragments.
std::string SHPuzzles::Problem(const Puzzle& puzzle) {
    constexpr std::size_t MaxCodes = 30, MaxWords = 9, MaxBits = 4;
    if (puzzle.words.empty()) return "no words";
    if (puzzle.words.size() > MaxWords) return "more than 9 words";
    if (puzzle.grid.size() > MaxCodes) return "more than 30 grid codes";
    for (std::size_t w = 0; w < puzzle.words.size(); ++w) {
        const Puzzle::Word& word = puzzle.words[w];
        if (word.bits.empty() || word.bits.size() > MaxBits)
            return engine::Format("word {0} has {1} fragments", w, word.bits.size());
        std::u16string joined;
        for (const Puzzle::Bit& bit : word.bits) {
            // The offset must equal the letters joined so far: for "CAT" and "FISH" the offsets
            // are 0 and 3, so gaps and overlaps are refused.
            if (bit.letters.empty() || bit.offset != static_cast<int>(joined.size()))
                return engine::Format("a fragment of word {0} is empty or off its place", w);
            joined += bit.letters;
        }
        if (joined != word.letters) return engine::Format("the fragments of word {0} don't spell it", w);
    }
    // Each word fragment and each decoy is on the grid exactly once.
    std::vector<int> seen;
    for (int code : puzzle.grid) {
        bool known = false;
        // Code 103 is decoy 3, and code 12 is fragment 2 of word 1. A negative code matches
        // neither branch and stays unknown.
        if (code >= 100) {
            known = static_cast<std::size_t>(code - 100) < puzzle.extraBits.size() &&
                    !puzzle.extraBits[static_cast<std::size_t>(code - 100)].letters.empty();
        } else if (code >= 0) {
            auto w = static_cast<std::size_t>(code / 10), f = static_cast<std::size_t>(code % 10);
            known = w < puzzle.words.size() && f < puzzle.words[w].bits.size();
        }
        if (!known) return engine::Format("grid code {0} names no fragment", code);
        if (std::find(seen.begin(), seen.end(), code) != seen.end())
            return engine::Format("grid code {0} is placed twice", code);
        seen.push_back(code);
    }
    std::size_t fragments = puzzle.extraBits.size();
    for (const Puzzle::Word& word : puzzle.words)
        fragments += word.bits.size();
    // The codes seen are all valid and distinct, so equal counts mean full coverage: words of 3
    // and 2 fragments with 4 decoys need 9 codes. An empty decoy is counted here but can't be
    // placed, so it fails the record.
    if (seen.size() != fragments) return "not every fragment is on the grid";
    return {};
}
