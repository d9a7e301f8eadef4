/*
 * Runs the bonus puzzles from discovery to play. A set of bits records what was found, UpdateSlots
 * moves found puzzles into the saved slots, and a single timer, a direct unlock or existing
 * progress makes a slot playable. Progress holds the unlocked and completed states, so a slot's
 * state is worked out on each request and never stored. Start loads the record and the table; the
 * rest of the set-up waits a frame, and then the timer is checked every frame.
 */
#include "puzzle/BonusPuzzles.h"

#include "foundation/save/GameSave.h"
#include "foundation/save/GameSaveExtensions.h"
#include "foundation/save/GameSaveObjectExtensions.h"
#include "foundation/text/StringTable.h"
#include "online/FacebookConnect.h"
#include "puzzle/Map.h"
#include "puzzle/Progress.h"
#include "puzzle/PuzzleNumbers.h"
#include "puzzle/Puzzles.h"
#include "puzzle/UIBonusPuzzleFound.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/Resources.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// Bits count from 1: puzzle 5001 is bit 1.
constexpr int FirstBit = PuzzleNumbers::FirstBonus - 1; // bit = number - 5000

Progress* TheProgress() {
    return Progress::Find();
}

void LogError(const std::string& text) {
    engine::Debug::LogError("[BonusPuzzles] " + text);
}

} // namespace

// ---- The record ----

bool BonusPuzzles::GameSaveData::Normalise() {
    // True tells the caller that the record was changed and needs saving.
    bool changed = false;
    if (slots.size() != NumSlots) {
        // Keeps the leading slots and fills added ones with 0, which stands for empty.
        slots.resize(NumSlots, 0);
        changed = true;
    }
    for (int& number : slots)
        if (number != 0 && !PuzzleNumbers::IsBonus(number)) {
            number = 0;
            changed = true;
        }
    // Slot and end time must be both set or both absent, and the slot in range. A slot with no end
    // time, or one equal to NumSlots, drops the whole timer.
    bool timerOk = timerSlot.has_value() == timerEnd.has_value() &&
                   (!timerSlot || (*timerSlot >= 0 && *timerSlot < NumSlots));
    if (!timerOk) {
        timerSlot.reset();
        timerEnd.reset();
        changed = true;
    }
    return changed;
}

// ---- Set-up ----

void BonusPuzzles::Start() {
    Singleton<BonusPuzzles>::Start();
    if (GameSave* store = GameSave::Find()) {
        gameSaveData = GameSaveExtensions::PrepareObject<GameSaveData>(store, GameSaveKey, false);
        bool loaded = store->Load(gameSaveData.get());
        if (gameSaveData->Normalise()) {
            LogError("The stored slots were damaged and have been put right");
            loaded = false;
        }
        // Also writes the record when nothing could be loaded or when it had to be put right.
        if (!loaded) MarkDirty();
    } else {
        LogError("No save store: the slots are kept for this run only");
    }
    // A table given through SetTable before Start is kept.
    if (rows_.empty()) {
        if (auto table = engine::Resources::Load<BonusPuzzleInfoCollectionAsset>(TableAsset))
            SetTable(std::move(table));
        else
            LogError(
                engine::Format("The bonus table \"{0}\" could not be loaded: no bonus puzzles", TableAsset));
    }
    StartCoroutine(StartCR());
}

void BonusPuzzles::SetTable(std::shared_ptr<const BonusPuzzleInfoCollectionAsset> table) {
    // Cleared first, so a null table leaves no bonus puzzles at all.
    rows_.clear();
    lut_.clear();
    if (!table) return;
    Puzzles* puzzles = Puzzles::Find();
    std::unordered_set<int> bonusNumbers;
    for (const BonusPuzzleInfo& row : table->collection.list) {
        // Without the catalogue only the number's range can be checked.
        if (!PuzzleNumbers::IsBonus(row.bonusPuzzleNumber) ||
            (puzzles && !puzzles->FindBonusPuzzleWithNumber(row.bonusPuzzleNumber))) {
            LogError(
                engine::Format("Bonus puzzle {0} (in puzzle {1}) is not in the bonus catalogue; row skipped",
                               row.bonusPuzzleNumber, row.puzzleNumber));
            continue;
        }
        // The order of the two tests matters: a row refused for its puzzle number does not claim
        // its bonus number. With rows 10 to 5001, 10 to 5002 and 20 to 5002, the second is skipped
        // and the third still goes in.
        if (lut_.contains(row.puzzleNumber) || !bonusNumbers.insert(row.bonusPuzzleNumber).second) {
            LogError(
                engine::Format("Puzzle {0} or bonus puzzle {1} is in the table twice; the first row is kept",
                               row.puzzleNumber, row.bonusPuzzleNumber));
            continue;
        }
        // The index is the size before the row is added, so this line must come before push_back.
        lut_.emplace(row.puzzleNumber, static_cast<int>(rows_.size()));
        rows_.push_back(row);
    }
}

engine::Routine BonusPuzzles::StartCR() {
    // Progress, the catalogues and the map have all started one frame on.
    co_await engine::NextFrame{};
    GameSaveData& data = *gameSaveData;
    if (data.timerSlot) {
        int number = data.slots[*data.timerSlot];
        // A timer is pointless on an empty slot or on a puzzle that is already playable, and while
        // it stayed it would make the other slots cost tokens.
        if (number == 0 || IsUnlocked(number) || IsCompleted(number)) {
            ClearTimer();
            MarkDirty();
        }
    }
    // The order counts: slots are filled from the found set, so that is brought up to date first.
    UpdateFound(nullptr);
    UpdateSlots();
    // A timer that ended while the game was closed: unlock quietly, views read the state when they show.
    CheckTimerEnd(false);
    // Started after the quiet check, because this loop raises the event for any ended timer it
    // meets.
    StartCoroutine(TimerCR());
    // The delegate may be called after this component is gone, so it holds a Ref and gives nothing
    // then.
    engine::Ref<BonusPuzzles> self(this);
    NotificationAssistant::AddScheduleDelegate(
        [self]() -> std::optional<std::vector<NotificationAssistant::ScheduleInfo>> {
            if (BonusPuzzles* bonus = self.Get()) return bonus->ScheduleNotifications();
            return std::nullopt;
        });
}

engine::Routine BonusPuzzles::TimerCR() {
    for (;;) {
        CheckTimerEnd(true);
        co_await engine::NextFrame{};
    }
}

void BonusPuzzles::CheckTimerEnd(bool raise) {
    GameSaveData& data = *gameSaveData;
    // The end time itself still counts as running; the timer ends only once the clock has passed
    // it.
    if (!data.timerSlot || !data.timerEnd || engine::DateTime::Now() <= *data.timerEnd) return;
    // The timer goes first, whatever the slot holds now, so an end is handled exactly once.
    int slot = *data.timerSlot;
    ClearTimer();
    MarkDirty();
    UnlockSlot(slot);
    // Raised even if UnlockSlot found nothing to unlock, since the timer has ended all the same.
    if (raise) OnTimerEndedEvent.Raise();
}

void BonusPuzzles::ClearTimer() {
    gameSaveData->timerSlot.reset();
    gameSaveData->timerEnd.reset();
}

void BonusPuzzles::MarkDirty() const {
    GameSaveObjectExtensions::Save(gameSaveData, false);
}

// ---- Table and found set ----

std::optional<int> BonusPuzzles::CheckForBonusPuzzle(int puzzleNumber) const {
    auto it = lut_.find(puzzleNumber);
    if (it == lut_.end()) return std::nullopt;
    return rows_[static_cast<std::size_t>(it->second)].bonusPuzzleNumber;
}

std::optional<int> BonusPuzzles::CheckForBonusPuzzle(int puzzleNumber, int wordIndex) const {
    // Only the word at WordIndex carries the bonus; any other word finds nothing.
    if (wordIndex != WordIndex) return std::nullopt;
    return CheckForBonusPuzzle(puzzleNumber);
}

bool BonusPuzzles::HasFoundBonusPuzzle(int bonusPuzzleNumber) const {
    if (!PuzzleNumbers::IsBonus(bonusPuzzleNumber)) return false;
    int bit = bonusPuzzleNumber - FirstBit;
    // HasBit comes first, so a number past the stored bits counts as not found.
    return foundPuzzles.HasBit(bit) && foundPuzzles.GetBit(bit);
}

// Marks the puzzle as found and no more; it enters a slot at the next UpdateSlots.
void BonusPuzzles::FoundBonusPuzzle(int bonusPuzzleNumber) {
    if (!PuzzleNumbers::IsBonus(bonusPuzzleNumber)) {
        LogError(engine::Format("FoundBonusPuzzle: {0} is not a bonus puzzle", bonusPuzzleNumber));
        return;
    }
    foundPuzzles.SetBit(bonusPuzzleNumber - FirstBit);
    engine::Debug::Log(engine::Format("[BonusPuzzles] Found bonus puzzle {0}", bonusPuzzleNumber));
    FacebookConnect::ProgressUpdated();
}

// Merges the cloud's bits, the classic puzzles' progress and the bonus puzzles' own progress. Bits
// are only ever added, so running it again does no harm and a cloud record that lags behind takes
// nothing away.
void BonusPuzzles::UpdateFound(const Bits* cloud) {
    if (cloud) {
        // Capped at MaxWords, whatever the cloud's list holds. Two words cover bits 1 to 64, which
        // are puzzles 5001 to 5064.
        int words = static_cast<int>(std::min(cloud->list.size(), Bits::MaxWords));
        for (int bit = 1; bit <= words * 32; ++bit)
            if (cloud->GetBit(bit)) foundPuzzles.SetBit(bit);
    }
    Progress* progress = TheProgress();
    if (!progress) return;
    Puzzles* puzzles = Puzzles::Find();
    Map* map = Map::Find();
    if (puzzles && map) {
        for (int i = 0, n = puzzles->GetNumPuzzles(); i < n; ++i) {
            int number = puzzles->GetPuzzleWithIndex(i).number;
            // Chapter 0 means that the map does not place the puzzle, so it cannot give a bonus.
            if (map->GetChapterNumberForPuzzleNumber(number) == 0) continue;
            // The whole puzzle need not be finished: the correct word at WordIndex is enough.
            bool found =
                progress->IsCompletedPuzzle(number) ||
                (progress->IsPartiallyCompletedPuzzle(number) && progress->IsCorrectWord(number, WordIndex));
            if (!found) continue;
            if (auto bonus = CheckForBonusPuzzle(number)) foundPuzzles.SetBit(*bonus - FirstBit);
        }
    }
    // A bonus puzzle that is already unlocked or completed must have been found, even if its bit
    // was lost.
    for (const BonusPuzzleInfo& row : rows_) {
        int number = row.bonusPuzzleNumber;
        if (!HasFoundBonusPuzzle(number) && (IsUnlocked(number) || IsCompleted(number)))
            foundPuzzles.SetBit(number - FirstBit);
    }
}

// Counts table rows and not bits, so a found bit without a row does not raise the total.
int BonusPuzzles::GetNumPuzzlesFound() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [this](const BonusPuzzleInfo& row) {
        return HasFoundBonusPuzzle(row.bonusPuzzleNumber);
    }));
}

int BonusPuzzles::GetNumPuzzlesCompleted() const {
    return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [this](const BonusPuzzleInfo& row) {
        return HasFoundBonusPuzzle(row.bonusPuzzleNumber) && IsCompleted(row.bonusPuzzleNumber);
    }));
}

int BonusPuzzles::GetNumSlotsUsed() const {
    const auto& slots = gameSaveData->slots;
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), PuzzleNumbers::IsBonus));
}

bool BonusPuzzles::IsCompleted(int number) const {
    Progress* progress = TheProgress();
    return progress && progress->IsCompletedPuzzle(number);
}

bool BonusPuzzles::IsUnlocked(int number) const {
    Progress* progress = TheProgress();
    return progress && progress->IsUnlockedPuzzle(number);
}

bool BonusPuzzles::IsInSlot(int number) const {
    // Asked about 0, this tells whether a slot is empty.
    const auto& slots = gameSaveData->slots;
    return std::find(slots.begin(), slots.end(), number) != slots.end();
}

// ---- The found overlay ----

void BonusPuzzles::ShowBonusPuzzleFound(int bonusPuzzleNumber, std::function<void()> onDone) {
    if (UIBonusPuzzleFound* overlay = uiBonusPuzzleFound.Get()) {
        overlay->Show(bonusPuzzleNumber, std::move(onDone));
        return;
    }
    // Without an overlay the callback runs at once, so a caller waiting for it still goes on.
    if (onDone) onDone();
}

bool BonusPuzzles::IsShowingBonusPuzzleFound() const {
    UIBonusPuzzleFound* overlay = uiBonusPuzzleFound.Get();
    return overlay && overlay->IsVisible();
}

// ---- Slots ----

int BonusPuzzles::GetSlotBonusPuzzleNumber(int slot) const {
    // A slot out of range reads as 0, so its state is Empty and its cost 0.
    return ValidSlot(slot) ? gameSaveData->slots[static_cast<std::size_t>(slot)] : 0;
}

BonusPuzzles::SlotState BonusPuzzles::GetSlotState(int slot) const {
    int number = GetSlotBonusPuzzleNumber(slot);
    if (number == 0) return SlotState::Empty;
    Progress* progress = TheProgress();
    // The order decides the state: a started puzzle is Continue before it can count as PlayNow,
    // and progress outranks the timer. With locked puzzles in slots 0 and 1 and the timer on 0,
    // slot 0 is Timer and slot 1 is Cost; with no timer both are Open.
    if (progress && progress->IsPartiallyCompletedPuzzle(number)) return SlotState::Continue;
    if (progress && progress->IsUnlockedPuzzle(number)) return SlotState::PlayNow;
    const std::optional<int>& timerSlot = gameSaveData->timerSlot;
    if (timerSlot && *timerSlot == slot) return SlotState::Timer;
    if (timerSlot) return SlotState::Cost;
    return SlotState::Open;
}

int BonusPuzzles::TimerCost(engine::TimeSpan remaining) {
    float part = static_cast<float>(remaining.TotalSeconds() / TimerDurationSeconds);
    // An overdue timer gives a negative part and a clock set back one above 1; clamping keeps the
    // cost from 0 to TokenCost. The result is rounded up: a part of 0.25 with a TokenCost of, say,
    // 10 gives 3.
    part = std::clamp(part, 0.0f, 1.0f);
    return static_cast<int>(std::ceil(part * static_cast<float>(TokenCost)));
}

int BonusPuzzles::GetSlotCost(int slot) const {
    switch (GetSlotState(slot)) {
    case SlotState::Cost:
        return TokenCost;
    case SlotState::Timer:
        return TimerCost(GetTimeRemaining().value_or(engine::TimeSpan()));
    default:
        return 0;
    }
}

std::optional<engine::TimeSpan> BonusPuzzles::GetTimeRemaining() const {
    if (!gameSaveData->timerEnd) return std::nullopt;
    // Negative between the end of the timer and the check that clears it.
    return *gameSaveData->timerEnd - engine::DateTime::Now();
}

bool BonusPuzzles::IsSlotNew(int slot) const {
    return std::find(newSlots.begin(), newSlots.end(), slot) != newSlots.end();
}

void BonusPuzzles::ClearNewSlot(int slot) {
    auto it = std::find(newSlots.begin(), newSlots.end(), slot);
    if (it != newSlots.end()) newSlots.erase(it);
}

void BonusPuzzles::OpenSlot(int slot) {
    // Open implies that no timer runs, so starting one here can never replace another.
    if (GetSlotState(slot) != SlotState::Open) {
        LogError(engine::Format("OpenSlot: slot {0} is {1}, not Open; no timer started", slot,
                                SlotStateName(GetSlotState(slot))));
        return;
    }
    gameSaveData->timerSlot = slot;
    gameSaveData->timerEnd = engine::DateTime::Now().AddSeconds(TimerDurationSeconds);
    MarkDirty();
}

// Unlocks at once, whatever the state or cost of the slot; GetSlotCost is not consulted. True only
// when this call did the unlocking: an empty slot or a puzzle already playable gives false.
bool BonusPuzzles::UnlockSlot(int slot) {
    if (!ValidSlot(slot)) return false;
    // The timer goes even if the unlock below is refused.
    if (gameSaveData->timerSlot == slot) {
        ClearTimer();
        MarkDirty();
    }
    int number = GetSlotBonusPuzzleNumber(slot);
    Progress* progress = TheProgress();
    if (!progress || !PuzzleNumbers::IsBonus(number) || progress->IsUnlockedPuzzle(number) ||
        progress->IsCompletedPuzzle(number))
        return false;
    progress->SetUnlockedPuzzle(number);
    FacebookConnect::ProgressUpdated();
    return true;
}

// Empties the slots of completed puzzles, then fills free slots with found ones in table order.
// Occupied slots keep their place.
void BonusPuzzles::UpdateSlots() {
    GameSaveData& data = *gameSaveData;
    for (int slot = 0; slot < NumSlots; ++slot) {
        int number = data.slots[static_cast<std::size_t>(slot)];
        if (number <= 0) continue;
        if (IsCompleted(number)) data.slots[static_cast<std::size_t>(slot)] = 0;
        // Uses the number read before the slot was emptied, so a completed puzzle takes its timer
        // with it.
        if (data.timerSlot == slot && (IsUnlocked(number) || IsCompleted(number))) ClearTimer();
    }
    auto nextEmpty = [&data](int from) {
        for (int slot = from; slot < NumSlots; ++slot)
            if (data.slots[static_cast<std::size_t>(slot)] == 0) return slot;
        // -1 means that no slot is free, which ends the filling below.
        return -1;
    };
    int slot = nextEmpty(0);
    // Puzzles already unlocked (on another device, say) come before those still to be opened.
    for (bool unlockedOnly : {true, false}) {
        // If 5001 is found but locked, 5002 is found and unlocked, and two slots are free, the
        // first pass puts 5002 in the first and the second puts 5001 in the next.
        for (const BonusPuzzleInfo& row : rows_) {
            if (slot < 0) break;
            int number = row.bonusPuzzleNumber;
            // The slot test also stops the second pass from placing a puzzle that the first one
            // placed.
            if (!HasFoundBonusPuzzle(number) || IsCompleted(number) || IsInSlot(number)) continue;
            if (unlockedOnly && !IsUnlocked(number)) continue;
            data.slots[static_cast<std::size_t>(slot)] = number;
            if (!IsSlotNew(slot)) newSlots.push_back(slot);
            slot = nextEmpty(slot + 1);
        }
    }
    MarkDirty();
}

std::optional<std::vector<NotificationAssistant::ScheduleInfo>> BonusPuzzles::ScheduleNotifications() const {
    std::vector<NotificationAssistant::ScheduleInfo> list;
    auto text = [](const char* id) { return StringTable::Get(id).value_or(std::string()); };
    if (gameSaveData->timerEnd)
        list.push_back({text("local_notification_bonus_puzzle"), *gameSaveData->timerEnd, "BonusPuzzles1"});
    int waiting = 0;
    for (int slot = 0; slot < NumSlots; ++slot) {
        SlotState state = GetSlotState(slot);
        // A running timer counts as waiting too; Open and Cost slots do not.
        if (state == SlotState::PlayNow || state == SlotState::Continue || state == SlotState::Timer)
            ++waiting;
    }
    if (waiting > 0) {
        // 71 and a half hours from the time of scheduling.
        engine::DateTime when = engine::DateTime::Now().AddDays(3).AddMinutes(-30);
        if (waiting == 1)
            list.push_back({text("local_notification_bonus_puzzle2"), when, "BonusPuzzles2"});
        else
            list.push_back({text("local_notification_bonus_puzzle3"), when, "BonusPuzzles3"});
    }
    // Nothing to schedule is reported as no value, not as an empty list.
    if (list.empty()) return std::nullopt;
    return list;
}

const char* BonusPuzzles::SlotStateName(SlotState state) {
    switch (state) {
    case SlotState::Empty:
        return "Empty";
    case SlotState::PlayNow:
        return "PlayNow";
    case SlotState::Continue:
        return "Continue";
    case SlotState::Open:
        return "Open";
    case SlotState::Timer:
        return "Timer";
    case SlotState::Cost:
        return "Cost";
    }
    // Reached only by a value outside the enum; with no default case, a compiler can point out a
    // state left without a name.
    return "Empty";
}

// ---- Debug page ----

void BonusPuzzles::Debug_Clear() {
    // Progress is untouched, so the next UpdateFound marks again whatever the player's progress
    // still proves.
    foundPuzzles.Clear();
    newSlots.clear();
    if (GameSave* store = GameSave::Find())
        GameSaveExtensions::NewObject(store, gameSaveData);
    else
        gameSaveData = std::make_shared<GameSaveData>();
    MarkDirty();
}

void BonusPuzzles::Debug_SetFound(int bonusPuzzleNumber, bool found) {
    if (!PuzzleNumbers::IsBonus(bonusPuzzleNumber)) return;
    // Changes the bit alone; a puzzle already in a slot stays there.
    foundPuzzles.Set(bonusPuzzleNumber - FirstBit, found);
}

std::string BonusPuzzles::Debug_FoundPuzzlesText() const {
    std::string text;
    // Turns bits back into numbers: bits 1 and 3 read "5001, 5003".
    for (int bit = 1, n = static_cast<int>(foundPuzzles.list.size()) * 32; bit <= n; ++bit)
        if (foundPuzzles.GetBit(bit)) text += (text.empty() ? "" : ", ") + std::to_string(bit + FirstBit);
    return text.empty() ? "none" : text;
}

void BonusPuzzles::Debug_EndTimerIn(double seconds) {
    // Moves the end of a running timer and never starts one; a negative time makes it end at the
    // next check.
    if (!gameSaveData->timerSlot) return;
    gameSaveData->timerEnd = engine::DateTime::Now().AddSeconds(seconds);
    MarkDirty();
}

std::string BonusPuzzles::Debug_SlotsText() const {
    std::string text;
    for (int slot = 0; slot < NumSlots; ++slot)
        text += engine::Format("{0}: {1} {2} {3}\n", slot, GetSlotBonusPuzzleNumber(slot),
                               SlotStateName(GetSlotState(slot)), GetSlotCost(slot));
    return text;
}
