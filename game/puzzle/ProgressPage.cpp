// The progress debug page: chapter jumps, the record's load, save and reset, single puzzles of the
// current chapter, chapter shortcuts and the record itself, all on the mode whose map shows; then the
// testers' bonus and split-word resets.
#include "devtools/CP.h"
#include "economy/WOTD.h"
#include "foundation/Settings.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIMap2.h"

#include "engine/core/Format.h"
#include "engine/gui/Gui.h"
#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace {

// The whole text must be one decimal number that fits an int: "12" gives 12 and "-5" gives -5,
// while "", "12a", " 12", "+12" and an overflowing number give nothing.
std::optional<int> ParseNumber(const std::string& text) {
    int value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

Map* MapOrNull() {
    return Map::Find();
}

} // namespace

// Moves one mode to a chapter and empties its completed, unlocked and per-puzzle records, so
// nothing from the chapter left behind stays beside the new number. It saves but doesn't refresh a
// map, which is up to the caller.
void Progress::DebugJumpToChapter(int chapterNumber, bool mixup) {
    if (mixup) {
        // One past the last split-word chapter is accepted, so a jump can land beyond the final
        // chapter.
        gameSaveData->shardplay.currentChapter = std::clamp(chapterNumber, 1, Map2::NumChapters + 1);
        gameSaveData->shardplay.completedPuzzles.clear();
        gameSaveData->shardplay.unlockedPuzzles.clear();
        gameSaveData->shardplay.puzzles.clear();
    } else {
        // Only the lower bound is applied here. The upper one depends on the Map, and
        // Debug_GotoChapter clamps to it before calling.
        gameSaveData->currentChapter = std::max(chapterNumber, 1);
        gameSaveData->completedPuzzles.clear();
        gameSaveData->unlockedPuzzles.clear();
        gameSaveData->puzzles.clear();
    }
    Save(true);
}

// A jump to the chapter that is already current: the number stays and the lists are emptied.
void Progress::DebugClearCurrentChapter() {
    DebugJumpToChapter(GetCurrentChapter(), false);
}

// Takes the last entry of the list, whereas Debug_ClearOneCompletedPuzzle takes the first and also
// refreshes the map.
void Progress::DebugClearOneCompletedPuzzle() {
    if (gameSaveData->completedPuzzles.empty()) return;
    gameSaveData->completedPuzzles.pop_back();
    Save(true);
}

namespace {

// The current chapter's puzzles that aren't done, boss last; at most `limit`.
std::vector<int> OpenPuzzlesOfCurrentChapter(const Progress& progress, bool withBoss, std::size_t limit) {
    std::vector<int> open;
    Map* map = MapOrNull();
    // Without a Map the list is empty, so callers that loop over it do nothing.
    if (!map) return open;
    int chapter = progress.GetCurrentChapter();
    int boss = map->GetBossPuzzleNumberForChapterNumber(chapter);
    std::vector<int> puzzles;
    map->GetPuzzleNumbersInChapterNumber(chapter, puzzles);
    // With puzzles 11, 12 and 13, boss 13 and 11 done, a limit of 1 gives {12}. Once 12 is done
    // too, the result is {13} with the boss and empty without it.
    for (int puzzle : puzzles)
        if (puzzle != boss && !progress.IsCompletedPuzzle(puzzle) && open.size() < limit)
            open.push_back(puzzle);
    // A boss number of 0 or less counts as no boss and is never listed.
    if (withBoss && boss > 0 && !progress.IsCompletedPuzzle(boss) && open.size() < limit)
        open.push_back(boss);
    return open;
}

} // namespace

// The limit of 1 makes this loop run at most once, and the boss's turn comes only when the
// chapter's other puzzles are done.
void Progress::DebugCompleteOnePuzzle() {
    for (int puzzle : OpenPuzzlesOfCurrentChapter(*this, true, 1))
        SetCompletedPuzzle(puzzle);
}

// The list is complete before the first puzzle is set, so changes SetCompletedPuzzle makes to the
// record can't disturb the loop.
void Progress::DebugCompleteChapterExceptBoss() {
    for (int puzzle : OpenPuzzlesOfCurrentChapter(*this, false, SIZE_MAX))
        SetCompletedPuzzle(puzzle);
}

void Progress::DebugClearPuzzle(int puzzleNumber) {
    ForgetClassicPuzzle(puzzleNumber);
    Save(true);
}

// Bits count from 1, matching the bonus numbers that start at 5001, so lower values are ignored.
void Progress::DebugSetCompletedBonusBit(int bit, bool value) {
    if (bit < 1) return;
    gameSaveData->completedBonusPuzzles.Set(bit, value);
    Save(true);
}

// Lists puzzle numbers rather than bits: bits 1 and 3 read "5001, 5003", and an empty set reads
// "none".
std::string Progress::DebugCompletedBonusPuzzlesText() const {
    std::string text;
    gameSaveData->completedBonusPuzzles.ForAllSetBits(
        [&text](int bit) { text += (text.empty() ? "" : ", ") + std::to_string(5000 + bit); });
    return text.empty() ? "none" : text;
}

// The word of the day keeps its entry among the classic per-puzzle records, under its own number.
void Progress::DebugRemoveWordOfTheDay() {
    gameSaveData->puzzles.erase(WOTD::PuzzleNumber);
    Save(true);
}

// Clears the split-word record as a whole, chapter included, and leaves the classic one alone. No
// map is refreshed here.
void Progress::DebugClearSH() {
    gameSaveData->shardplay.Clear();
    Save(true);
}

// ---- The page's actions ----

namespace {

// A view counts as shown only when it is active in the hierarchy, so a map under an inactive
// parent is hidden even though Find returns it.
template <class T> bool Shown() {
    T* view = T::Find();
    return view && view->gameObject() && view->gameObject()->ActiveInHierarchy();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A value that isn't in the list changes nothing, so callers needn't look first.
void RemoveFirst(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

// Empty when there is no Map, which makes each Contains test on it fail and keeps the classic
// actions off.
std::vector<int> CurrentClassicPuzzles(const Progress& progress) {
    std::vector<int> puzzles;
    if (Map* map = MapOrNull()) map->GetPuzzleNumbersInChapterNumber(progress.GetCurrentChapter(), puzzles);
    return puzzles;
}

} // namespace

bool Progress::IsClassicMapShown() {
    return Shown<UIMap>();
}

bool Progress::IsSplitWordMapShown() {
    return Shown<UIMap2>();
}

// Classic wins if both maps show. Draw uses this for the number of jump buttons and one enabled
// state; the actions ask about each map themselves.
Progress::ShownMap Progress::GetShownMap() {
    return IsClassicMapShown()     ? ShownMap::Classic
           : IsSplitWordMapShown() ? ShownMap::SplitWord
                                   : ShownMap::None;
}

// The limit is one past the last chapter. With no map shown the larger limit counts: 30 classic
// and 20 split-word chapters would give 31. Without a Map the classic limit is 1.
int Progress::GetMaxJumpChapter(ShownMap shown) {
    Map* map = MapOrNull();
    int classic = map ? map->GetChapterCount() + 1 : 1;
    int splitWord = Map2::NumChapters + 1;
    return shown == ShownMap::Classic     ? classic
           : shown == ShownMap::SplitWord ? splitWord
                                          : std::max(classic, splitWord);
}

void Progress::RefreshShownMaps(bool classic, bool splitWord) {
    if (classic)
        if (UIMap* view = UIMap::Find()) view->Refresh(true);
    if (splitWord)
        if (UIMap2* view = UIMap2::Find()) view->Refresh(true);
}

// Jumps every mode whose map shows, so both move if both are visible, and neither if none is.
void Progress::Debug_GotoChapter(int chapter) {
    // Both states are read once, before the record changes, so the maps refreshed are those whose
    // records were changed.
    bool classic = IsClassicMapShown(), splitWord = IsSplitWordMapShown();
    // The classic chapter has to be clamped here, while DebugJumpToChapter clamps the split-word
    // one itself.
    if (classic) DebugJumpToChapter(std::clamp(chapter, 1, GetMaxJumpChapter(ShownMap::Classic)), false);
    if (splitWord) DebugJumpToChapter(chapter, true);
    RefreshShownMaps(classic, splitWord);
}

void Progress::Debug_ClearCurrentChapter() {
    bool classic = IsClassicMapShown(), splitWord = IsSplitWordMapShown();
    if (classic) DebugJumpToChapter(GetCurrentChapter(), false);
    if (splitWord) DebugJumpToChapter(GetCurrentChapterSH(), true);
    RefreshShownMaps(classic, splitWord);
}

// The classic map is asked first, in the same order as Debug_ClearOneCompletedPuzzle, so the
// button's state and its action concern the same mode.
bool Progress::Debug_CanClearOneCompletedPuzzle() const {
    if (IsClassicMapShown()) return !AreAllChaptersComplete() && !gameSaveData->completedPuzzles.empty();
    if (IsSplitWordMapShown())
        return !AreAllChaptersCompleteSH() && !gameSaveData->shardplay.completedPuzzles.empty();
    return false;
}

void Progress::Debug_ClearOneCompletedPuzzle() {
    if (IsClassicMapShown() && !gameSaveData->completedPuzzles.empty()) {
        // The first entry goes: {11, 12, 13} becomes {12, 13}. The puzzle's own entry in `puzzles`
        // stays.
        gameSaveData->completedPuzzles.erase(gameSaveData->completedPuzzles.begin());
        // The boss loses its unlocked mark as well, because the chapter is one puzzle short again.
        if (Map* map = MapOrNull())
            RemoveFirst(gameSaveData->unlockedPuzzles,
                        map->GetBossPuzzleNumberForChapterNumber(GetCurrentChapter()));
        Save(true);
        RefreshShownMaps(true, false);
    } else if (IsSplitWordMapShown() && !gameSaveData->shardplay.completedPuzzles.empty()) {
        auto& completed = gameSaveData->shardplay.completedPuzzles;
        completed.erase(completed.begin());
        Save(true);
        RefreshShownMaps(false, true);
    }
}

bool Progress::Debug_CanCompleteOnePuzzleExceptBoss() const {
    if (IsClassicMapShown()) {
        if (AreAllChaptersComplete()) return false;
        // One open puzzle is enough to decide, so the search is limited to 1.
        return !OpenPuzzlesOfCurrentChapter(*this, false, 1).empty();
    }
    // Split-word mode goes by count: if a chapter had 10 puzzles, the button would stay on up to 8
    // completed and turn off at 9.
    if (IsSplitWordMapShown())
        return !AreAllChaptersCompleteSH() && GetNumCompletedPuzzlesSH() < Map2::PuzzlesPerChapter - 1;
    return false;
}

void Progress::Debug_CompleteOnePuzzleExceptBoss() {
    if (IsClassicMapShown()) {
        for (int puzzle : OpenPuzzlesOfCurrentChapter(*this, false, 1))
            SetCompletedPuzzle(puzzle);
        RefreshShownMaps(true, false);
    } else if (IsSplitWordMapShown()) {
        // The loop covers every index, the last included. The count limit lives in
        // Debug_CanCompleteOnePuzzleExceptBoss, which Draw checks before enabling the button.
        for (int index = 0; index < Map2::PuzzlesPerChapter; ++index) {
            // An index may have no puzzle number, in which case it is passed over.
            std::optional<int> puzzle = Map2::GetPuzzleNumberForChapterAndIndex(GetCurrentChapterSH(), index);
            if (puzzle && !IsCompletedPuzzleSH(*puzzle)) {
                SetCompletedPuzzleSH(*puzzle);
                // Stops after the first open puzzle, so one press completes one.
                break;
            }
        }
        RefreshShownMaps(false, true);
    }
}

// Classic only, and off whenever the split-word map shows, even if the classic map is visible too.
bool Progress::Debug_CanCompleteCurrentChapterExceptBoss() const {
    if (IsSplitWordMapShown() || !IsClassicMapShown() || AreAllChaptersComplete()) return false;
    Map* map = MapOrNull();
    int boss = map ? map->GetBossPuzzleNumberForChapterNumber(GetCurrentChapter()) : 0;
    // The action unlocks the boss, so an unlocked boss keeps the button off.
    return boss > 0 && !IsCompletedPuzzle(boss) && !IsUnlockedPuzzle(boss);
}

void Progress::Debug_CompleteCurrentChapterExceptBoss() {
    if (!IsClassicMapShown()) return;
    Map* map = MapOrNull();
    if (!map) return;
    // The boss is looked up and unlocked before the other puzzles are completed, so it belongs to
    // the chapter that was current when the button was pressed.
    int boss = map->GetBossPuzzleNumberForChapterNumber(GetCurrentChapter());
    if (boss > 0) SetUnlockedPuzzle(boss);
    DebugCompleteChapterExceptBoss();
    RefreshShownMaps(true, false);
}

// Draw passes 0 for text that isn't a number, which is refused here. Otherwise the puzzle must
// belong to the current chapter of a shown mode and still be open there.
bool Progress::Debug_CanCompletePuzzle(int n) const {
    if (n < 1) return false;
    bool can = false;
    if (IsClassicMapShown())
        can = can || (Contains(CurrentClassicPuzzles(*this), n) && !IsCompletedPuzzle(n));
    if (IsSplitWordMapShown())
        can =
            can || (Map2::IsPuzzleNumberInChapterNumber(n, GetCurrentChapterSH()) && !IsCompletedPuzzleSH(n));
    return can;
}

void Progress::Debug_CompletePuzzle(int n) {
    if (n < 1) return;
    // Both modes are judged before either record changes, so completing the puzzle in one can't
    // alter the decision for the other.
    bool classic = IsClassicMapShown() && Contains(CurrentClassicPuzzles(*this), n) && !IsCompletedPuzzle(n);
    bool splitWord = IsSplitWordMapShown() && Map2::IsPuzzleNumberInChapterNumber(n, GetCurrentChapterSH()) &&
                     !IsCompletedPuzzleSH(n);
    if (classic) SetCompletedPuzzle(n);
    if (splitWord) SetCompletedPuzzleSH(n);
    RefreshShownMaps(classic, splitWord);
}

// Partial progress is enough, so a puzzle that was begun but not finished can be cleared too.
bool Progress::Debug_CanClearPuzzle(int n) const {
    if (n < 1) return false;
    bool can = false;
    if (IsClassicMapShown())
        can = can || (Contains(CurrentClassicPuzzles(*this), n) &&
                      (IsCompletedPuzzle(n) || IsPartiallyCompletedPuzzle(n)));
    if (IsSplitWordMapShown())
        can = can || (Map2::IsPuzzleNumberInChapterNumber(n, GetCurrentChapterSH()) &&
                      (IsCompletedPuzzleSH(n) || IsPartiallyCompletedPuzzleSH(n)));
    return can;
}

void Progress::Debug_ClearPuzzle(int n) {
    if (!Debug_CanClearPuzzle(n)) return;
    // From here only chapter membership counts for each mode. A mode without progress on the
    // puzzle has nothing to remove.
    bool classic = IsClassicMapShown() && Contains(CurrentClassicPuzzles(*this), n);
    bool splitWord = IsSplitWordMapShown() && Map2::IsPuzzleNumberInChapterNumber(n, GetCurrentChapterSH());
    if (classic) {
        // Both the completed mark and the per-puzzle entry go, since Debug_CanClearPuzzle accepts
        // a puzzle on the strength of completed or partial progress.
        RemoveFirst(gameSaveData->completedPuzzles, n);
        gameSaveData->puzzles.erase(n);
    }
    if (splitWord) {
        RemoveFirst(gameSaveData->shardplay.completedPuzzles, n);
        gameSaveData->shardplay.puzzles.erase(n);
    }
    Save(true);
    RefreshShownMaps(classic, splitWord);
}

void Progress::Debug_ClearBonusPuzzles() {
    // Completed bits, unlocked list and per-puzzle records are reset together, so no trace of a
    // bonus puzzle remains in one of them.
    gameSaveData->completedBonusPuzzles = Bits{512};
    gameSaveData->unlockedBonusPuzzles.clear();
    gameSaveData->bonusPuzzles.clear();
    Save(true);
}

// Wipes the whole split-word record before the jump. Unlike Debug_GotoChapter it works with the
// map hidden, and refreshes the map only if it shows.
void Progress::Debug_GotoSHChapter(int chapter) {
    DebugClearSH();
    DebugJumpToChapter(chapter, true);
    RefreshShownMaps(false, IsSplitWordMapShown());
}

// Immediate-mode drawing: each button call draws the button and returns true when it is pressed,
// so its action runs in the middle of the pass and later controls already see the changed record.
void Progress::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    ShownMap shown = GetShownMap();
    // 1. Chapter jumps, eight to a row.
    int last = GetMaxJumpChapter(shown);
    for (int chapter = 1; chapter <= last; ++chapter) {
        // With 18 chapters, rows open at 1, 9 and 17 and close at 8, 16 and 18. The test for the
        // last chapter closes a row that isn't full, so each begin has its end.
        if ((chapter - 1) % 8 == 0) Gui::BeginHorizontal();
        if (Gui::Button(engine::Format("{0:00}", chapter), CP::LO(0.12f, 0.035f))) Debug_GotoChapter(chapter);
        if (chapter % 8 == 0 || chapter == last) Gui::EndHorizontal();
    }
    // 2. The record.
    const auto third = CP::LO(0.33f, 0.04f);
    Gui::BeginHorizontal();
    // These three act on the record as a whole, both modes together, with no RefreshShownMaps call
    // afterwards.
    if (Gui::Button("Load", third)) GameSaveObjectExtensions::Load(gameSaveData);
    if (Gui::Button("Save", third)) Save(true);
    if (Gui::Button("Clear", third)) gameSaveData->Clear();
    Gui::EndHorizontal();
    // 3. One puzzle of the shown mode's current chapter.
    Gui::BeginHorizontal();
    debugText = Gui::TextField(debugText, third);
    // Text that doesn't parse becomes 0, which both checks below refuse, so the buttons read "#0"
    // and stay disabled.
    int n = ParseNumber(debugText).value_or(0);
    Gui::Enabled(Debug_CanCompletePuzzle(n));
    if (Gui::Button("Complete puzzle #" + std::to_string(n), third)) Debug_CompletePuzzle(n);
    // Asked after the complete button has run, so a puzzle completed in this pass can already be
    // cleared.
    Gui::Enabled(Debug_CanClearPuzzle(n));
    if (Gui::Button("Clear puzzle #" + std::to_string(n), third)) Debug_ClearPuzzle(n);
    // The enabled state holds for all controls that follow, so it must be turned on again before
    // the next group.
    Gui::Enabled(true);
    Gui::EndHorizontal();
    // 4. Chapter shortcuts.
    const auto quarter = CP::LO(0.245f, 0.05f);
    Gui::BeginHorizontal();
    Gui::Enabled(shown != ShownMap::None);
    if (Gui::Button("Clear current chapter", quarter)) Debug_ClearCurrentChapter();
    Gui::Enabled(Debug_CanClearOneCompletedPuzzle());
    if (Gui::Button("Clear 1 completed puzzle", quarter)) Debug_ClearOneCompletedPuzzle();
    Gui::Enabled(Debug_CanCompleteOnePuzzleExceptBoss());
    if (Gui::Button("Complete 1 puzzle\nexcept boss", quarter)) Debug_CompleteOnePuzzleExceptBoss();
    Gui::Enabled(Debug_CanCompleteCurrentChapterExceptBoss());
    if (Gui::Button("Complete current chapter\nexcept boss", quarter))
        Debug_CompleteCurrentChapterExceptBoss();
    Gui::Enabled(true);
    Gui::EndHorizontal();
    // The testers' resets of the bonus puzzles, the word of the day and the split-word mode.
    Gui::BeginHorizontal();
    if (Gui::Button("Remove WOTD puzzle", third)) DebugRemoveWordOfTheDay();
    if (Gui::Button("Clear bonus puzzles", third)) Debug_ClearBonusPuzzles();
    if (Gui::Button("Clear SH puzzles", third)) DebugClearSH();
    Gui::EndHorizontal();
    Gui::BeginHorizontal();
    debugBitText = Gui::TextField(debugBitText, third);
    // As with the puzzle number, unusable text becomes 0 and disables both bit buttons.
    int bit = ParseNumber(debugBitText).value_or(0);
    Gui::Enabled(bit >= 1);
    if (Gui::Button("Set bit " + std::to_string(bit), third)) DebugSetCompletedBonusBit(bit, true);
    if (Gui::Button("Clear bit " + std::to_string(bit), third)) DebugSetCompletedBonusBit(bit, false);
    Gui::Enabled(true);
    Gui::EndHorizontal();
    Gui::Label("Completed bonus puzzles: " + DebugCompletedBonusPuzzlesText(), CP::LO(1, 0.03f));
    Gui::BeginHorizontal();
    debugSHChapterText = Gui::TextField(debugSHChapterText, third);
    int shChapter = ParseNumber(debugSHChapterText).value_or(0);
    Gui::Enabled(shChapter >= 1);
    if (Gui::Button("Goto SH chapter " + std::to_string(shChapter), third)) Debug_GotoSHChapter(shChapter);
    Gui::Enabled(true);
    Gui::EndHorizontal();
    // 5. The record as it stands.
    debugScroll = Gui::BeginScrollView(debugScroll, CP::LO(1, 0), true);
    // Comes after the buttons, so the text includes whatever a press in this pass changed.
    Gui::Label(CP::ObjectToJson(*gameSaveData, true));
    Gui::EndScrollView();
}
