#pragma once
// The word of the day: one extra one-word puzzle a day (puzzle -999) from the language's word list, paid
// in tokens that grow over a streak of five days. The manager picks the day's word, keeps the streak in
// "WOTD.1", builds the puzzle and, once it is solved, runs the completed popup and the video bonus
// before the way home. Days are local calendar days compared by their day of the year alone.
#include "devtools/IControlPanelDrawer.h"
#include "economy/CurrencyType.h"
#include "economy/WOTDAsset.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameConfigObject.h"
#include "foundation/save/GameSaveObject.h"
#include "puzzle/PuzzlesAsset.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class WOTD : public Singleton<WOTD>, public IControlPanelDrawer {
public:
    // The word of the day plays as this puzzle number.
    static constexpr int PuzzleNumber = -999;
    static constexpr const char* GameSaveKey = "WOTD.1";
    static constexpr const char* RemoteKey = "wotd";
    static constexpr const char* Placement = "wotd";
    static constexpr int NumDays = 5;

    // Raised when the word of the day or its solved state changes (a new day's word, solved, a changed
    // language's list, loaded, cleared) and when the manager goes away.
    static inline engine::Event<> OnWordChangedEvent;

    class GameConfigData : public GameConfigObject {
    public:
        std::vector<int> rewards{2, 4, 6, 8, 10}; // tokens for streak days 1 to 5
        bool videoRewardIsCoins = false;
        int videoRewardCoins = 150;
        int videoRewardTokens = 15;
        bool altPopup = false; // the video offer in the one-button look

        template <class V> void Fields(V& v) {
            v("rewards", rewards);
            v("videoRewardIsCoins", videoRewardIsCoins);
            v("videoRewardCoins", videoRewardCoins);
            v("videoRewardTokens", videoRewardTokens);
            v("altPopup", altPopup);
        }
    };

    class GameSaveData : public GameSaveObject {
    public:
        int id = 0;                     // the current word; 0 or less before the first pick
        int dayOfYearLastRefreshed = 0; // the last day change handled
        int dayOfYearCompleted = 0;     // the day a word was last solved; 0 after a broken streak
        int currentDay = 0;             // streak day 1 to 5; 0 only before the first refresh
        bool completed = false;         // today's word is solved
        int consecutiveDays = 0;
        int totalDays = 0;

        template <class V> void Fields(V& v) {
            v("id", id);
            v("dayOfYearLastRefreshed", dayOfYearLastRefreshed);
            v("dayOfYearCompleted", dayOfYearCompleted);
            v("currentDay", currentDay);
            v("completed", completed);
            v("consecutiveDays", consecutiveDays);
            v("totalDays", totalDays);
        }
    };

    GameConfigData gameConfigData;
    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();
    // The list of this run's language; a scene or a test may hand one in before the start step.
    std::shared_ptr<const WOTDAsset> wotdAsset;

    int ExecutionOrder() const override { return -420; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    // The list name for this run's language ("english" for any language without its own).
    static std::string LanguageAssetName();
    // The remote settings made safe: a reward table that isn't five long gives the defaults.
    static GameConfigData Sanitised(GameConfigData config);
    // Today's local day of the year and the one before it (1 January follows 31 December).
    static int Today();
    static int Yesterday();

    // Whether the language has a word list at all; without one there is no word of the day.
    bool HasWord() const { return wotdWord_ != nullptr; }
    int GetCurrentDay() const { return gameSaveData->currentDay; }
    bool IsComplete() const { return gameSaveData->completed; }
    // Day 1 to 5 (others are clamped into that range).
    int GetRewardForDay(int day) const;
    int GetRewardForToday() const { return GetRewardForDay(GetCurrentDay()); }
    int GetRewardForTomorrow() const;
    // Today's answer as text (empty while there is no word).
    std::string GetLetters() const;
    std::string GetImageName() const;
    int GetId() const;
    // The classic picture the word shows (0 without a word).
    int GetImageNumber() const;

    // Refreshes, then today's one-word puzzle; none without a word list.
    std::optional<PuzzlesAsset::Puzzle> CreatePuzzle();
    // The crossword screen solved today's word (after recording -999 complete).
    void SetComplete();
    bool IsRunningCompletion() const { return static_cast<bool>(completion_); }

    // The bonus a video would pay after the completed popup; none when no video can show or the amount
    // is below 2.
    struct VideoBonus {
        CurrencyType type;
        int amount;
    };
    std::optional<VideoBonus> VideoBonusOffer() const;

    // Steps of the day machine, public for the debug page and tests.
    void LoadList(std::shared_ptr<const WOTDAsset> asset);
    void Refresh();

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    void Debug_ClearSave();

protected:
    // The video bonus by placement; tests play their own.
    virtual bool CanShowVideo() const;
    virtual void ShowVideo(std::function<void(bool)> started, std::function<void(bool)> completed);

private:
    const WOTDWord* FindWord(int id) const;
    void NextWord();
    void Save() const;
    void ResolveWord();
    void DropOldWordProgress() const;
    void PayToday(float delay) const;
    engine::Routine CompletionCR();
    // Raises OnWordChangedEvent when the word or its solved state differs from the last raise.
    void AnnounceChange();

    const WOTDWord* wotdWord_ = nullptr;
    engine::Coroutine completion_;
    struct Announced {
        bool hasWord = false;
        int id = 0;
        bool completed = false;
        bool operator==(const Announced&) const = default;
    };
    Announced announced_;
};
