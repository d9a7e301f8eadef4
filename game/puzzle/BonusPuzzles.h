#pragma once
// Bonus puzzles: phrase-clued crosswords numbered from 5001, each carried by one classic puzzle. Solving
// word 1 of the carrier finds its bonus puzzle; found puzzles wait in four slots, and a slot's puzzle
// opens either by a four-hour timer the player starts (one at a time) or at once for tokens. Once
// completed it leaves its slot and the next found puzzle moves in.
//
// The found set is never stored: it is rebuilt from progress at every start and merged with the cloud
// copy's set. The slots and the timer are kept in "BonusPuzzles.4".
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/helpers/Bits.h"
#include "foundation/save/GameSaveObject.h"
#include "puzzle/BonusPuzzleInfoCollectionAsset.h"
#include "telemetry/NotificationAssistant.h"

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TimeSpan.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class UIBonusPuzzleFound;

class BonusPuzzles : public Singleton<BonusPuzzles>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "BonusPuzzles.4";
    // The word of a classic puzzle whose solving finds its bonus puzzle.
    static constexpr int WordIndex = 1;
    static constexpr double TimerDurationSeconds = 14400.0;
    // The price of a slot whose unlock hasn't begun.
    static constexpr int TokenCost = 30;
    static constexpr int NumSlots = 4;
    static constexpr const char* TableAsset = "all";

    enum class SlotState { Empty = 0, PlayNow = 1, Continue = 2, Open = 3, Timer = 4, Cost = 5 };

    class GameSaveData : public GameSaveObject {
    public:
        // The bonus puzzle number in each slot, 0 for an empty one.
        std::vector<int> slots = std::vector<int>(NumSlots, 0);
        // The slot whose unlock timer runs and when it ends (local); both set or both empty.
        std::optional<int> timerSlot;
        std::optional<engine::DateTime> timerEnd;

        // Puts a damaged record right: four slots, bonus numbers only, a timer on a real slot with both
        // halves. True when something had to change.
        bool Normalise();

        template <class V> void Fields(V& v) {
            v("slots", slots);
            v("timerSlot", timerSlot);
            v("timerEnd", timerEnd);
        }
    };

    // Raised once when the unlock timer ends while the game runs.
    static inline engine::Event<> OnTimerEndedEvent;

    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();
    // Found bonus puzzles: bit (number - 5000).
    Bits foundPuzzles;
    // The crossword screen's found overlay; set in the scene.
    engine::Ref<UIBonusPuzzleFound> uiBonusPuzzleFound;
    // Slots filled since the bonus popup last took them.
    std::vector<int> newSlots;

    void Start() override;
    void OnApplicationPause(bool) override {}

    // Uses this table instead of the shipped one: rows the bonus catalogue lacks, numbers outside the
    // bonus range and second rows for one classic puzzle are skipped with a log line.
    void SetTable(std::shared_ptr<const BonusPuzzleInfoCollectionAsset> table);
    const std::vector<BonusPuzzleInfo>& Rows() const { return rows_; }

    // ---- Table and found set ----
    int GetNumBonusPuzzles() const { return static_cast<int>(rows_.size()); }
    std::optional<int> CheckForBonusPuzzle(int puzzleNumber) const;
    // Only word 1 finds anything.
    std::optional<int> CheckForBonusPuzzle(int puzzleNumber, int wordIndex) const;
    bool HasFoundBonusPuzzle(int bonusPuzzleNumber) const;
    void FoundBonusPuzzle(int bonusPuzzleNumber);
    // Cloud upload and merge.
    void GetFoundBonusPuzzles(Bits& bits) const { foundPuzzles.CopyTo(bits); }
    void UpdatePuzzlesFound(const Bits& bits) { UpdateFound(&bits); }
    int GetNumPuzzlesFound() const;
    int GetNumPuzzlesCompleted() const;
    int GetNumSlotsUsed() const;

    // ---- The found overlay ----
    // Plays it; without an overlay `onDone` runs at once.
    void ShowBonusPuzzleFound(int bonusPuzzleNumber, std::function<void()> onDone);
    bool IsShowingBonusPuzzleFound() const;

    // ---- Slots ----
    int GetSlotBonusPuzzleNumber(int slot) const;
    SlotState GetSlotState(int slot) const;
    // Tokens to open the slot now: 30 for Cost, the part of the timer still to run for Timer, else 0.
    int GetSlotCost(int slot) const;
    // The timer's end minus now (negative once passed); none while no timer runs.
    std::optional<engine::TimeSpan> GetTimeRemaining() const;
    std::optional<int> GetTimerSlot() const { return gameSaveData->timerSlot; }
    bool IsSlotNew(int slot) const;
    void ClearNewSlot(int slot);
    // Starts the four-hour timer on an Open slot; any other state is refused with a log line.
    void OpenSlot(int slot);
    // Drops the timer when it runs on this slot, then unlocks the slot's puzzle when it holds a locked,
    // uncompleted bonus puzzle. True when a puzzle was unlocked.
    bool UnlockSlot(int slot);
    // Empties the slots of completed puzzles and fills the empty ones: unlocked puzzles first, then
    // the other found ones, each in table order.
    void UpdateSlots();
    // The reminders for the notification set; none when there is nothing to remind of.
    std::optional<std::vector<NotificationAssistant::ScheduleInfo>> ScheduleNotifications() const;

    // The price of a running timer with `remaining` left.
    static int TimerCost(engine::TimeSpan remaining);
    static const char* SlotStateName(SlotState state);

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect&) override {}
    // Forgets the found set and the slot record.
    void Debug_Clear();
    void Debug_SetFound(int bonusPuzzleNumber, bool found);
    // "5001, 5003" or "none".
    std::string Debug_FoundPuzzlesText() const;
    // Makes the running timer end in that many seconds.
    void Debug_EndTimerIn(double seconds);
    // One line per slot: "0: 5001 Timer 12".
    std::string Debug_SlotsText() const;

private:
    engine::Routine StartCR();
    engine::Routine TimerCR();
    // The found update: an optional cloud set joined in, then everything progress says was found.
    void UpdateFound(const Bits* cloud);
    void CheckTimerEnd(bool raise);
    void ClearTimer();
    void MarkDirty() const;
    bool ValidSlot(int slot) const { return slot >= 0 && slot < NumSlots; }
    bool IsInSlot(int bonusPuzzleNumber) const;
    bool IsCompleted(int bonusPuzzleNumber) const;
    bool IsUnlocked(int bonusPuzzleNumber) const;

    std::vector<BonusPuzzleInfo> rows_;
    // Classic puzzle number -> index into rows_.
    std::unordered_map<int, int> lut_;
};
