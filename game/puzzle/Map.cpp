/*
 * Answers questions about chapters, puzzles, bosses and map words from the map asset through two
 * lookup tables. BuildTables fills them: one takes a puzzle number to its chapter number, the
 * other a chapter number to its position in the asset, and most lookups chain the two. The tables
 * hold numbers and positions rather than pointers, so they must be built again whenever mapAsset
 * is replaced. Chapter and word pointers handed out point into the asset and last only as long as
 * it does. The unlock and token queries also read the live Progress and Economy managers, so their
 * answers change as the player advances.
 */
#include "puzzle/Map.h"

#include "economy/Economy.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"

void Map::Start() {
    Singleton<Map>::Start();
    // An asset that is already set is kept; without one and with a failed load, BuildTables still
    // runs and leaves both tables empty, so lookups report nothing found.
    if (!mapAsset) {
        mapAsset = engine::Resources::Load<MapAsset>("english");
        if (!mapAsset) engine::Debug::LogError("[Map] No map asset: the classic map is empty");
    }
    BuildTables();
}

void Map::BuildTables() {
    // Clearing comes before the null check, so a rebuild without an asset also drops the entries
    // of the previous one.
    chapterLut.clear();
    chapterIndex.clear();
    if (!mapAsset) return;
    const auto& chapters = mapAsset->chapters;
    chapterIndex.reserve(chapters.size());
    // Counts the puzzles first so that chapterLut is sized once and doesn't rehash while it fills.
    std::size_t puzzleCount = 0;
    for (const auto& chapter : chapters)
        puzzleCount += chapter.puzzles.size();
    chapterLut.reserve(puzzleCount);
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const MapAsset::Chapter& chapter = chapters[i];
        // emplace leaves an existing key alone, so with chapter 7 at positions 2 and 5,
        // chapterIndex keeps 2.
        if (!chapterIndex.emplace(chapter.number, static_cast<int>(i)).second)
            engine::Debug::LogError(
                engine::Format("[Map] Chapter {0} is listed twice; the first is kept", chapter.number));
        for (int puzzle : chapter.puzzles) {
            auto [it, added] = chapterLut.emplace(puzzle, chapter.number);
            // A puzzle belongs to one chapter: the first keeps it and the table goes on.
            if (!added)
                engine::Debug::LogError(engine::Format(
                    "[Map] Puzzle {0} of chapter {1} is already in chapter {2}; the first is kept", puzzle,
                    chapter.number, it->second));
        }
    }
}

int Map::GetChapterCount() const {
    return mapAsset ? static_cast<int>(mapAsset->chapters.size()) : 0;
}

const MapAsset::Chapter* Map::GetChapterWithIndex(int index) const {
    if (!mapAsset || index < 0 || index >= GetChapterCount()) return nullptr;
    return &mapAsset->chapters[static_cast<std::size_t>(index)];
}

const MapAsset::Chapter* Map::GetChapterWithNumber(int number) const {
    auto it = chapterIndex.find(number);
    return it == chapterIndex.end() ? nullptr : GetChapterWithIndex(it->second);
}

const MapAsset::Chapter* Map::GetChapterWithPuzzleNumber(int number) const {
    // Goes from puzzle to chapter number to position: puzzle 57 gives chapter 3, chapter 3 gives
    // position 0, and the result is chapters[0].
    auto it = chapterLut.find(number);
    return it == chapterLut.end() ? nullptr : GetChapterWithNumber(it->second);
}

int Map::GetChapterNumberForPuzzleNumber(int number) const {
    auto it = chapterLut.find(number);
    return it == chapterLut.end() ? 0 : it->second;
}

bool Map::IsPuzzleNumberInChapterNumber(int puzzleNumber, int chapterNumber) const {
    // A puzzle in no chapter has chapter number 0, so it matches a chapterNumber of 0.
    return GetChapterNumberForPuzzleNumber(puzzleNumber) == chapterNumber;
}

int Map::GetPuzzleCountForChapterNumber(int chapterNumber) const {
    const MapAsset::Chapter* chapter = GetChapterWithNumber(chapterNumber);
    return chapter ? static_cast<int>(chapter->puzzles.size()) : 0;
}

int Map::GetPuzzleNumberForChapterNumberWithIndex(int chapterNumber, int index) const {
    const MapAsset::Chapter* chapter = GetChapterWithNumber(chapterNumber);
    if (!chapter || index < 0 || index >= static_cast<int>(chapter->puzzles.size())) return 0;
    return chapter->puzzles[static_cast<std::size_t>(index)];
}

int Map::GetPuzzleNumbersInChapterNumber(int chapterNumber, std::vector<int>& list) const {
    // The list is emptied before the lookup, so a caller reusing it never sees an earlier
    // chapter's puzzles.
    list.clear();
    if (const MapAsset::Chapter* chapter = GetChapterWithNumber(chapterNumber))
        list.assign(chapter->puzzles.begin(), chapter->puzzles.end());
    return static_cast<int>(list.size());
}

int Map::GetBossPuzzleNumberForChapterNumber(int chapterNumber) const {
    const MapAsset::Chapter* chapter = GetChapterWithNumber(chapterNumber);
    return chapter ? chapter->bossPuzzle : 0;
}

bool Map::IsPuzzleNumberABossPuzzle(int puzzleNumber) const {
    const MapAsset::Chapter* chapter = GetChapterWithPuzzleNumber(puzzleNumber);
    // The chapter is found through its puzzle list, so a boss is recognised only if some chapter's
    // list holds its number.
    return chapter && chapter->bossPuzzle == puzzleNumber;
}

bool Map::CanUnlockBossPuzzleForChapterNumber(int chapterNumber) const {
    const MapAsset::Chapter* chapter = GetChapterWithNumber(chapterNumber);
    // A chapter the map lacks has nothing left to complete and gives true, while a missing
    // Progress gives false.
    if (!chapter) return true;
    Progress* progress = Progress::Instance();
    if (!progress) return false;
    // The boss is skipped because it may be in the list itself, and waiting for it would keep it
    // locked.
    for (int puzzle : chapter->puzzles)
        if (puzzle != chapter->bossPuzzle && !progress->IsCompletedPuzzle(puzzle)) return false;
    return true;
}

namespace {

// The current chapter's puzzles that still need tokens: not the boss, not completed, not unlocked.
template <class F> void ForEachTokenLocked(const Map& map, const Progress& progress, F&& action) {
    // Once all chapters are complete, the current chapter number isn't consulted and the action
    // never runs.
    if (progress.AreAllChaptersComplete()) return;
    const MapAsset::Chapter* chapter = map.GetChapterWithNumber(progress.GetCurrentChapter());
    if (!chapter) return;
    for (int puzzle : chapter->puzzles) {
        if (puzzle == chapter->bossPuzzle || progress.IsCompletedPuzzle(puzzle) ||
            progress.IsUnlockedPuzzle(puzzle))
            continue;
        action(puzzle);
    }
}

} // namespace

int Map::GetNumTokenLockedPuzzlesForCurrentChapter() const {
    Progress* progress = Progress::Instance();
    if (!progress) return 0;
    int count = 0;
    ForEachTokenLocked(*this, *progress, [&](int) { ++count; });
    return count;
}

int Map::GetCheapestTokenLockedPuzzleInCurrentChapter() const {
    Progress* progress = Progress::Instance();
    Economy* economy = Economy::Instance();
    if (!progress || !economy) return 0;
    int best = 0;
    // The strict comparison below makes this an upper limit: prices 20, 10, 10 choose the second
    // puzzle, and a lone price of 999 leaves best at 0.
    int bestCost = 999;
    ForEachTokenLocked(*this, *progress, [&](int puzzle) {
        int cost = economy->GetPuzzleTokenCost(puzzle);
        if (cost < bestCost) {
            bestCost = cost;
            best = puzzle;
        }
    });
    return best;
}

const MapAsset::Chapter::Localisation* Map::GetLocalisationForChapterNumber(int chapterNumber) const {
    const MapAsset::Chapter* chapter = GetChapterWithNumber(chapterNumber);
    if (!chapter) return nullptr;
    // The letters and words of the catalogue in play; the English ones where the map has none for it.
    if (const auto* own = chapter->FindLocalisation(Puzzles::PlayedCatalogueLanguage())) return own;
    return chapter->FindLocalisation("english");
}

int Map::GetNumWordsInChapter(int chapterNumber) const {
    const MapAsset::Chapter::Localisation* l = GetLocalisationForChapterNumber(chapterNumber);
    return l ? static_cast<int>(l->words.size()) : 0;
}

const MapAsset::Chapter::Word* Map::GetWord(int chapterNumber, int index) const {
    const MapAsset::Chapter::Localisation* l = GetLocalisationForChapterNumber(chapterNumber);
    // Covers both a missing localisation and a bad index; GetNumWordsInChapter reads the same
    // localisation, so indexes below its count are valid.
    if (!l || index < 0 || index >= static_cast<int>(l->words.size())) return nullptr;
    return &l->words[static_cast<std::size_t>(index)];
}

int Map::ForEachWordInChapter(int chapterNumber,
                              const std::function<void(const MapAsset::Chapter::Word&)>& action) const {
    const MapAsset::Chapter::Localisation* l = GetLocalisationForChapterNumber(chapterNumber);
    if (!l) return 0;
    // The action gets references into the asset, so it must copy any word it wants to keep beyond
    // the asset's life.
    for (const auto& word : l->words)
        action(word);
    return static_cast<int>(l->words.size());
}
