/*
 * Loads, repairs, queries and updates the progress record for the classic, bonus and split-word
 * puzzles. A completion question is answered from the current chapter's list first and then by
 * comparing the puzzle's chapter with the current one, so moving a chapter on must also empty its
 * puzzles out of the lists. Setters change the record in memory and then save it; the Forget
 * helpers and the clamping leave saving to their callers. After a successful load the record is
 * repaired in two steps, the second a frame later because it relies on the map and the split-word
 * catalogue.
 */
#include "puzzle/Progress.h"

#include "economy/WOTD.h"
#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "online/HSX.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/SHPuzzles.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <set>

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Appends unless present; true when it was added.
bool AddOnce(std::vector<int>& list, int value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

// Erases every occurrence, so a value that a loaded list holds twice is gone after one call.
void Remove(std::vector<int>& list, int value) {
    std::erase(list, value);
}

int CopyInto(const std::vector<int>& from, std::vector<int>& list) {
    list.assign(from.begin(), from.end());
    return static_cast<int>(list.size());
}

// 5000 itself is still classic; the first bonus number is 5001, which uses bit 1 of the completed
// set.
bool IsBonus(int puzzleNumber) {
    return puzzleNumber > 5000;
}

} // namespace

void Progress::Start() {
    Singleton<Progress>::Start();
    GameSave* store = GameSave::Instance();
    if (!store) {
        // The record made with the object stays in use, so the other methods still have one to
        // work on.
        engine::Debug::LogError("[Progress] No save store: progress is kept for this run only");
        return;
    }
    gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, false);
    // When nothing is loaded the record keeps its starting values and needs no repair. Otherwise
    // the chapters and split-word lists are put right before the tidy-up, which relies on both.
    if (store->Load(gameSaveData.get())) {
        ClampChapters();
        NormaliseListsSH();
        StartCoroutine(TidyUpCR());
    }
}

void Progress::ClampChapters() {
    // A saved chapter past the map (or below the first) would have every chapter before it walked and
    // counted; it is held to the map's chapters, one past the last meaning all of them are done.
    Map* map = Map::Find();
    // Stays 0 when there is no map yet, or it has no chapters, and the wide bound is used instead.
    // With a highest chapter of 120 it becomes 121. A saved 5000 would thus be cut to 1000 before
    // the map is up and be judged again by the second call from TidyUpChapters.
    int last = 0;
    for (int i = 0; map && i < map->GetChapterCount(); ++i)
        last = std::max(last, map->GetChapterWithIndex(i)->number + 1);
    if (last == 0) last = MaxSavedChapter;
    // References into the record: the log line further down needs the old values, so the
    // assignments have to stay after it.
    int& chapter = gameSaveData->currentChapter;
    int& chapterSH = gameSaveData->shardplay.currentChapter;
    int classic = std::clamp(chapter, 1, last);
    // Out of range, the completions tell the chapter: they belong to the current one, and the last
    // one's are kept rather than swept away by a jump past the map.
    if (classic != chapter && map) {
        int owner = 0;
        for (const auto* list : {&gameSaveData->completedPuzzles, &gameSaveData->unlockedPuzzles})
            for (int puzzle : *list)
                owner = std::max(owner, map->GetChapterNumberForPuzzleNumber(puzzle));
        // With a last value of 121, a saved 500 and a completed puzzle from chapter 120, the
        // result is 120 rather than 121, so that chapter's list survives the sweep of earlier
        // chapters.
        if (owner > 0) classic = owner;
    }
    // The split-word layout is fixed, so this bound needs no map: 74 means all 73 chapters are
    // done.
    const int mixup = std::clamp(chapterSH, 1, Map2::NumChapters + 1);
    if (classic != chapter || mixup != chapterSH)
        engine::Debug::LogError(
            engine::Format("[Progress] Saved chapters {0} and {1} are out of range; using {2} and {3}",
                           chapter, chapterSH, classic, mixup));
    chapter = classic;
    chapterSH = mixup;
}

void Progress::NormaliseListsSH() {
    auto& sh = gameSaveData->shardplay;
    auto keep = [](const std::vector<int>& list, const std::vector<int>& exclude) {
        std::vector<int> kept;
        for (int n : list)
            if (n >= 1 && n <= Map2::NumPuzzles && !Contains(kept, n) && !Contains(exclude, n))
                kept.push_back(n);
        return kept;
    };
    // The completed list is cleaned first because the unlocked list is then filtered against it.
    // Completed {5, 5, 2000} and unlocked {5, 6} become {5} and {6}, and the warning reports 3 + 2
    // - 1 - 1 = 3 dropped entries.
    std::vector<int> completed = keep(sh.completedPuzzles, {});
    std::vector<int> unlocked = keep(sh.unlockedPuzzles, completed);
    // The filter keeps the order of what it keeps, so equal lists mean that nothing was dropped.
    if (completed == sh.completedPuzzles && unlocked == sh.unlockedPuzzles) return;
    engine::Debug::LogWarning(engine::Format(
        "[Progress] Saved split-word lists held {0} numbers twice or out of range; dropped",
        sh.completedPuzzles.size() + sh.unlockedPuzzles.size() - completed.size() - unlocked.size()));
    // Replaced after the warning, which still reads the old sizes.
    sh.completedPuzzles = std::move(completed);
    sh.unlockedPuzzles = std::move(unlocked);
}

// Unlocks, completions, chapter moves and the opening of the split-word mode ask for a flush;
// partial puzzle state and the end of the tidy-up don't.
void Progress::Save(bool flush) {
    GameSaveObjectExtensions::Save(gameSaveData, flush);
}

void Progress::LogEvent(const std::string& text) {
    // Without an HSX instance the event is dropped, and progress itself is unaffected.
    if (HSX* desk = HSX::Instance()) desk->LogEvent(EventsKey, text, MaxEvents);
}

// ---- Chapters ----

bool Progress::IsCompletedChapterExceptBoss(int chapterNumber) const {
    if (chapterNumber < GetCurrentChapter()) return false;
    // Compares the length of the list with 15, so the answer turns false again once all sixteen
    // puzzles are listed.
    return GetNumCompletedPuzzles() == PuzzlesPerChapter - 1;
}

bool Progress::AreAllChaptersComplete() const {
    Map* map = Map::Find();
    // Without a map the answer is false, so a map that isn't up yet isn't mistaken for a finished
    // game.
    return map && GetCurrentChapter() > map->GetChapterCount();
}

bool Progress::AreAllChaptersCompleteSH() const {
    return GetCurrentChapterSH() > Map2::GetChapterCount();
}

bool Progress::HasCompletedEveryPuzzleSH(int chapterNumber) const {
    if (chapterNumber < 1 || chapterNumber > Map2::NumChapters) return false;
    for (int i = 0; i < Map2::PuzzlesPerChapter; ++i) {
        std::optional<int> number = Map2::GetPuzzleNumberForChapterAndIndex(chapterNumber, i);
        // Looks for each number rather than comparing the list's size with 16, so entries from
        // other chapters can't make up for a missing one.
        if (!number || !Contains(gameSaveData->shardplay.completedPuzzles, *number)) return false;
    }
    return true;
}

int Progress::GetCompletedChapters(std::vector<int>& list) const {
    list.clear();
    for (int chapter = 1; chapter < GetCurrentChapter(); ++chapter)
        list.push_back(chapter);
    return static_cast<int>(list.size());
}

// Clears the three places that can mention a classic puzzle. It doesn't save, so a caller can
// forget a whole chapter and save once.
void Progress::ForgetClassicPuzzle(int puzzleNumber) {
    Remove(gameSaveData->completedPuzzles, puzzleNumber);
    Remove(gameSaveData->unlockedPuzzles, puzzleNumber);
    gameSaveData->puzzles.erase(puzzleNumber);
}

void Progress::ForgetPuzzleSH(int puzzleNumber) {
    auto& sh = gameSaveData->shardplay;
    Remove(sh.completedPuzzles, puzzleNumber);
    Remove(sh.unlockedPuzzles, puzzleNumber);
    sh.puzzles.erase(puzzleNumber);
}

bool Progress::SetCompletedChapter(int chapterNumber) {
    Map* map = Map::Find();
    if (chapterNumber != GetCurrentChapter() || !map || !map->GetChapterWithNumber(chapterNumber)) {
        engine::Debug::LogError(
            engine::Format("[Progress] SetCompletedChapter: chapter {0} refused; the current chapter is {1}",
                           chapterNumber, GetCurrentChapter()));
        return false;
    }
    // The chapter's puzzles leave the lists because the chapter number now stands for them.
    // Finishing chapter 3 with 16 listed puzzles takes the total from 16 + 16 x 2 to 0 + 16 x 3,
    // both 48; entries left behind would be counted twice.
    map->GetPuzzleNumbersInChapterNumber(chapterNumber, intList);
    for (int puzzle : intList)
        ForgetClassicPuzzle(puzzle);
    gameSaveData->currentChapter = chapterNumber + 1;
    Save(true);
    LogEvent(engine::Format("Completed classic chapter {0}", chapterNumber));
    return true;
}

bool Progress::SetCompletedChapterSH(int chapterNumber) {
    // The upper bound matters even for the current chapter: with everything done that is 74, which
    // passes the first comparison but is no chapter to complete.
    if (chapterNumber != GetCurrentChapterSH() || chapterNumber < 1 || chapterNumber > Map2::NumChapters) {
        engine::Debug::LogError(engine::Format(
            "[Progress] SetCompletedChapterSH: chapter {0} refused; the current chapter is {1}",
            chapterNumber, GetCurrentChapterSH()));
        return false;
    }
    for (int i = 0; i < Map2::PuzzlesPerChapter; ++i)
        if (auto puzzle = Map2::GetPuzzleNumberForChapterAndIndex(chapterNumber, i)) ForgetPuzzleSH(*puzzle);
    // Moved on after the lists are emptied and before the save, so the saved record holds both
    // changes together.
    gameSaveData->shardplay.currentChapter = chapterNumber + 1;
    Save(true);
    LogEvent(engine::Format("Completed mixup chapter {0}", chapterNumber));
    return true;
}

// ---- Puzzles ----

bool Progress::IsCompletedPuzzle(int puzzleNumber) const {
    if (IsBonus(puzzleNumber)) {
        int bit = puzzleNumber - 5000;
        const Bits& bits = gameSaveData->completedBonusPuzzles;
        // HasBit is asked before GetBit, so a bonus number whose bit the set lacks counts as not
        // completed.
        return bits.HasBit(bit) && bits.GetBit(bit);
    }
    // The word of the day keeps its completion in WOTD, not in this record; without an instance it
    // counts as not completed.
    if (puzzleNumber == WOTD::PuzzleNumber) return WOTD::InstanceExists() && WOTD::Instance()->IsComplete();
    if (Contains(gameSaveData->completedPuzzles, puzzleNumber)) return true;
    Map* map = Map::Find();
    int chapter = map ? map->GetChapterNumberForPuzzleNumber(puzzleNumber) : 0;
    // The first test is needed because 0, the value used without a map, would otherwise pass as an
    // earlier chapter. Until the map is up, puzzles of earlier chapters that aren't listed read as
    // not completed.
    return chapter > 0 && chapter < GetCurrentChapter();
}

bool Progress::IsCompletedPuzzleSH(int puzzleNumber) const {
    if (Contains(gameSaveData->shardplay.completedPuzzles, puzzleNumber)) return true;
    std::optional<int> chapter = Map2::GetChapterNumberForPuzzleNumber(puzzleNumber);
    // In chapter 2, puzzle 47 is complete without being listed, because it belongs to chapter 1.
    return chapter && *chapter < GetCurrentChapterSH();
}

bool Progress::IsUnlockedPuzzle(int puzzleNumber) const {
    return Contains(IsBonus(puzzleNumber) ? gameSaveData->unlockedBonusPuzzles
                                          : gameSaveData->unlockedPuzzles,
                    puzzleNumber);
}

bool Progress::IsUnlockedPuzzleSH(int puzzleNumber) const {
    return Contains(gameSaveData->shardplay.unlockedPuzzles, puzzleNumber);
}

void Progress::SetUnlockedPuzzle(int puzzleNumber) {
    bool bonus = IsBonus(puzzleNumber);
    // A repeated unlock ends here, with no second save or log entry.
    if (!AddOnce(bonus ? gameSaveData->unlockedBonusPuzzles : gameSaveData->unlockedPuzzles, puzzleNumber))
        return;
    Save(true);
    LogEvent(bonus ? engine::Format("Unlocked bonus puzzle {0}", puzzleNumber)
                   : engine::Format("Unlocked classic puzzle {0}-{1}", GetCurrentChapter(), puzzleNumber));
}

void Progress::SetUnlockedPuzzleSH(int puzzleNumber) {
    if (!AddOnce(gameSaveData->shardplay.unlockedPuzzles, puzzleNumber)) return;
    Save(true);
    LogEvent(engine::Format("Unlocked mixup puzzle {0}-{1}", GetCurrentChapterSH(), puzzleNumber));
}

void Progress::SetCompletedPuzzle(int puzzleNumber) {
    if (puzzleNumber == WOTD::PuzzleNumber) {
        // Drops just the partial state, since the completion itself is held by WOTD.
        gameSaveData->puzzles.erase(puzzleNumber);
    } else if (IsBonus(puzzleNumber)) {
        if (!IsCompletedPuzzle(puzzleNumber)) gameSaveData->completedBonusPuzzles.SetBit(puzzleNumber - 5000);
        gameSaveData->bonusPuzzles.erase(puzzleNumber);
        Remove(gameSaveData->unlockedBonusPuzzles, puzzleNumber);
    } else {
        // The test covers earlier chapters as well as the list, so replaying an old puzzle doesn't
        // add it to the current chapter's completions and upset their count.
        if (!IsCompletedPuzzle(puzzleNumber)) gameSaveData->completedPuzzles.push_back(puzzleNumber);
        gameSaveData->puzzles.erase(puzzleNumber);
        Remove(gameSaveData->unlockedPuzzles, puzzleNumber);
        // Logged for a replay too: support sees every finish.
        LogEvent(engine::Format("Completed classic puzzle {0}-{1}", GetCurrentChapter(), puzzleNumber));
    }
    Save(true);
}

void Progress::SetCompletedPuzzleSH(int puzzleNumber) {
    auto& sh = gameSaveData->shardplay;
    // As in the classic mode, a replay adds no entry. The chapter isn't moved on here, even by its
    // last puzzle; that takes a call to SetCompletedChapterSH.
    if (!IsCompletedPuzzleSH(puzzleNumber)) sh.completedPuzzles.push_back(puzzleNumber);
    sh.puzzles.erase(puzzleNumber);
    Remove(sh.unlockedPuzzles, puzzleNumber);
    Save(true);
    LogEvent(engine::Format("Completed mixup puzzle {0}-{1}", GetCurrentChapterSH(), puzzleNumber));
}

int Progress::GetTotalNumCompletedPuzzles() const {
    // The list covers the current chapter and each earlier one adds 16: chapter 3 with 5 listed
    // puzzles gives 5 + 16 x 2 = 37.
    return GetNumCompletedPuzzles() + PuzzlesPerChapter * (GetCurrentChapter() - 1);
}

int Progress::GetTotalNumCompletedPuzzlesSH() const {
    return GetNumCompletedPuzzlesSH() + PuzzlesPerChapter * (GetCurrentChapterSH() - 1);
}

int Progress::GetCompletedPuzzles(std::vector<int>& list) const {
    return CopyInto(gameSaveData->completedPuzzles, list);
}
int Progress::GetCompletedPuzzlesSH(std::vector<int>& list) const {
    return CopyInto(gameSaveData->shardplay.completedPuzzles, list);
}
int Progress::GetUnlockedPuzzles(std::vector<int>& list) const {
    return CopyInto(gameSaveData->unlockedPuzzles, list);
}
int Progress::GetUnlockedPuzzlesSH(std::vector<int>& list) const {
    return CopyInto(gameSaveData->shardplay.unlockedPuzzles, list);
}
int Progress::GetUnlockedBonusPuzzles(std::vector<int>& list) const {
    return CopyInto(gameSaveData->unlockedBonusPuzzles, list);
}

int Progress::GetAllCompletedPuzzles(std::vector<int>& list) {
    CopyInto(gameSaveData->completedPuzzles, list);
    Map* map = Map::Find();
    // Without a map the earlier chapters can't be expanded, so the result is the current chapter's
    // list alone.
    if (!map) return static_cast<int>(list.size());
    for (int chapter = 1; chapter < GetCurrentChapter(); ++chapter) {
        // A chapter the map lacks adds nothing.
        map->GetPuzzleNumbersInChapterNumber(chapter, intList);
        list.insert(list.end(), intList.begin(), intList.end());
    }
    return static_cast<int>(list.size());
}

// ---- Partial state ----

Progress::Puzzle* Progress::GetPuzzle(int puzzleNumber, bool create) {
    auto& table = IsBonus(puzzleNumber) ? gameSaveData->bonusPuzzles : gameSaveData->puzzles;
    // Making an entry has a visible effect: the puzzle then counts as partially completed, which
    // is why the queries below go through FindPuzzle. The pointer leads into the record and is no
    // longer valid once the puzzle's entry is erased, as completing it does.
    if (create) return &table[puzzleNumber];
    auto it = table.find(puzzleNumber);
    return it == table.end() ? nullptr : &it->second;
}

const Progress::Puzzle* Progress::FindPuzzle(int puzzleNumber) const {
    const auto& table = IsBonus(puzzleNumber) ? gameSaveData->bonusPuzzles : gameSaveData->puzzles;
    auto it = table.find(puzzleNumber);
    return it == table.end() ? nullptr : &it->second;
}

Progress::PuzzleSH* Progress::GetPuzzleSH(int puzzleNumber, bool create) {
    auto& table = gameSaveData->shardplay.puzzles;
    if (create) return &table[puzzleNumber];
    auto it = table.find(puzzleNumber);
    return it == table.end() ? nullptr : &it->second;
}

const Progress::PuzzleSH* Progress::FindPuzzleSH(int puzzleNumber) const {
    const auto& table = gameSaveData->shardplay.puzzles;
    auto it = table.find(puzzleNumber);
    return it == table.end() ? nullptr : &it->second;
}

void Progress::SetPermanentLetter(int puzzleNumber, int wordIndex, int letterIndex) {
    AddOnce(GetPuzzle(puzzleNumber, true)->p[wordIndex], letterIndex);
    Save(false);
}

bool Progress::IsPermanentLetter(int puzzleNumber, int wordIndex, int letterIndex) const {
    const Puzzle* puzzle = FindPuzzle(puzzleNumber);
    if (!puzzle) return false;
    // Looked up with find, so asking about a word doesn't add an empty entry for it to the record.
    auto it = puzzle->p.find(wordIndex);
    return it != puzzle->p.end() && Contains(it->second, letterIndex);
}

void Progress::SetCorrectWord(int puzzleNumber, int wordIndex) {
    Puzzle* puzzle = GetPuzzle(puzzleNumber, true);
    AddOnce(puzzle->c, wordIndex);
    puzzle->p.erase(wordIndex);
    Remove(puzzle->b, wordIndex);
    Save(false);
}

bool Progress::IsCorrectWord(int puzzleNumber, int wordIndex) const {
    const Puzzle* puzzle = FindPuzzle(puzzleNumber);
    return puzzle && Contains(puzzle->c, wordIndex);
}

int Progress::GetNumCorrectWords(int puzzleNumber) const {
    const Puzzle* puzzle = FindPuzzle(puzzleNumber);
    // Gives 0 for a puzzle not started, and again after completion, because SetCompletedPuzzle
    // erases the entry.
    return puzzle ? static_cast<int>(puzzle->c.size()) : 0;
}

void Progress::SetBinUsed(int puzzleNumber, int wordIndex) {
    AddOnce(GetPuzzle(puzzleNumber, true)->b, wordIndex);
    Save(false);
}

bool Progress::IsBinUsed(int puzzleNumber, int wordIndex) const {
    const Puzzle* puzzle = FindPuzzle(puzzleNumber);
    return puzzle && Contains(puzzle->b, wordIndex);
}

void Progress::SetCorrectWordSH(int puzzleNumber, int wordIndex) {
    AddOnce(GetPuzzleSH(puzzleNumber, true)->completedWords, wordIndex);
    Save(false);
}

bool Progress::IsCorrectWordSH(int puzzleNumber, int wordIndex) const {
    const PuzzleSH* puzzle = FindPuzzleSH(puzzleNumber);
    return puzzle && Contains(puzzle->completedWords, wordIndex);
}

int Progress::GetNumCorrectWordsSH(int puzzleNumber) const {
    const PuzzleSH* puzzle = FindPuzzleSH(puzzleNumber);
    return puzzle ? static_cast<int>(puzzle->completedWords.size()) : 0;
}

void Progress::SetBinUsedSH(int puzzleNumber) {
    // Creates the entry if needed, so using the bin alone marks the puzzle as started.
    GetPuzzleSH(puzzleNumber, true)->binUsed = true;
    Save(false);
}

bool Progress::IsBinUsedSH(int puzzleNumber) const {
    const PuzzleSH* puzzle = FindPuzzleSH(puzzleNumber);
    return puzzle && puzzle->binUsed;
}

// ---- Split-word mode and clean-up ----

void Progress::SetSHOpen() {
    // Doesn't check whether the mode may open; TidyUpChapters asks CanOpenSH before calling.
    gameSaveData->shardplay.open = true;
    Save(true);
}

void Progress::TidyUpBonusPuzzles() {
    gameSaveData->completedBonusPuzzles.ForAllSetBits([this](int bit) {
        // Turns the bit back into a puzzle number, bit 4 being 5004. The set being walked isn't
        // changed, just the partial states and the unlock list.
        int number = 5000 + bit;
        gameSaveData->bonusPuzzles.erase(number);
        Remove(gameSaveData->unlockedBonusPuzzles, number);
    });
}

std::string Progress::GetGameSaveDataAsJson() const {
    return engine::Json::Write(*gameSaveData);
}

engine::Routine Progress::TidyUpCR() {
    // This half needs no map: a listed completion overrules a leftover unlock or partial state.
    // The loop changes other containers than the list it walks.
    for (int puzzle : gameSaveData->completedPuzzles) {
        Remove(gameSaveData->unlockedPuzzles, puzzle);
        gameSaveData->puzzles.erase(puzzle);
    }
    TidyUpBonusPuzzles();
    co_await engine::NextFrame();
    TidyUpChapters();
}

void Progress::TidyUpChapters() {
    ClampChapters(); // the map is surely there by now
    Map* map = Map::Find();
    if (map) {
        // Empties passed chapters out of the lists, where a loaded record may still hold them;
        // left there, they would count towards the current chapter.
        for (int chapter = 1; chapter < GetCurrentChapter(); ++chapter) {
            map->GetPuzzleNumbersInChapterNumber(chapter, intList);
            for (int puzzle : intList)
                ForgetClassicPuzzle(puzzle);
        }
        // Past the last chapter there is no boss to look for.
        if (!AreAllChaptersComplete()) {
            int boss = map->GetBossPuzzleNumberForChapterNumber(GetCurrentChapter());
            if (boss > 0 && !IsUnlockedPuzzle(boss) &&
                map->CanUnlockBossPuzzleForChapterNumber(GetCurrentChapter()))
                SetUnlockedPuzzle(boss);
        }
    }
    if (!IsSHOpen() && CanOpenSH()) SetSHOpen();
    // Asks again whether the mode is open, so one opened on the line before is handled in the same
    // pass.
    if (IsSHOpen() && !AreAllChaptersCompleteSH()) {
        SHPuzzles* catalogue = SHPuzzles::Find();
        // Walks a copy, because SetCompletedPuzzleSH removes the number from the unlocked list and
        // would invalidate a loop over the original.
        intList = gameSaveData->shardplay.unlockedPuzzles;
        for (int number : intList) {
            const PuzzleSH* state = FindPuzzleSH(number);
            // A number this language's catalogue lacks can't be judged: it stays as it is.
            const SHPuzzles::Puzzle* puzzle = catalogue ? catalogue->GetPuzzleWithNumber(number) : nullptr;
            if (!state || !puzzle) continue;
            int words = static_cast<int>(puzzle->words.size());
            // A set, so that repeated and out-of-range indices don't count. For a puzzle of 4
            // words, saved indices {0, 1, 1, 3, 7} give {0, 1, 3}: three of four, so it stays
            // unlocked.
            std::set<int> solved;
            for (int w : state->completedWords)
                if (w >= 0 && w < words) solved.insert(w);
            if (static_cast<int>(solved.size()) == words) SetCompletedPuzzleSH(number);
        }
        // Comes after the loop because a puzzle completed there may have been the chapter's last
        // one.
        if (HasCompletedEveryPuzzleSH(GetCurrentChapterSH())) SetCompletedChapterSH(GetCurrentChapterSH());
    }
    // Stores the changes that don't save themselves: the clamped chapters, the forgotten puzzles
    // and the clean-up done before the frame's wait.
    Save(false);
}
