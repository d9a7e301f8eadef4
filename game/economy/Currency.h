#pragma once
// Coins and tokens. Coins are earned by solving and spent on hints; tokens open puzzles and refill for
// free, one per wait, while the balance is below a threshold. Rewards promised on screen but not yet
// credited are kept as pending amounts, so a reward survives an app closed mid-animation.
// Every change of a balance goes through its setter, which saves, asks for a flush and raises
// onBalanceChanged.
#include "devtools/IControlPanelDrawer.h"
#include "economy/CurrencyType.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameConfigObject.h"
#include "foundation/save/GameSaveObject.h"
#include "puzzle/IntKeyedMap.h"

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Currency : public Singleton<Currency>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "Currency.5";
    // Sane bounds for the remote tunables.
    static constexpr int MinFreeTokenWait = 1;
    static constexpr int MaxFreeTokenThreshold = 1000;
    // The most coins or tokens one grant from outside the game pays (a support attachment, a cloud
    // gift, a survey reward).
    static constexpr int MaxGrant = 100000;

    // Where a pending credit comes from.
    enum class PendingId {
        Dev = 0,
        BonusPuzzleFinished = 1,
        PuzzleFinished = 2,
        DailyReward = 3,
        WOTD = 4,
        SocialShare = 5,
        MapWord = 6,       // a finished map word's coins, paid as the map animates
        ChapterReward = 7, // a new chapter's gift, held from the boss until "collect"
        Word = 8,          // a solved word's coins, paid as they fly to the counter
        BonusFound = 9,    // the gift for finding a bonus puzzle, paid as its coins fly
        WOTDSkipped = 10   // today's tokens when a language change replaced the word, paid a second later
    };

    class GameSaveData : public GameSaveObject {
    public:
        int coins = 0;
        int tokens = 0;
        // When the next free token is due; 0 ticks: no refill timer runs.
        engine::DateTime nextTokenTime;
        IntKeyedMap<PendingId, int> pendingCoins;
        IntKeyedMap<PendingId, int> pendingTokens;

        template <class V> void Fields(V& v) {
            v("coins", coins);
            v("tokens", tokens);
            v("nextTokenTime", nextTokenTime);
            v("pendingCoins", pendingCoins);
            v("pendingTokens", pendingTokens);
        }
    };

    class GameConfigData : public GameConfigObject {
    public:
        int initialCoins = 500;
        int initialTokens = 10;
        int freeTokenWait = 180;     // seconds per free token
        int freeTokenThreshold = 10; // tokens refill only below this

        template <class V> void Fields(V& v) {
            v("initialCoins", initialCoins);
            v("initialTokens", initialTokens);
            v("freeTokenWait", freeTokenWait);
            v("freeTokenThreshold", freeTokenThreshold);
        }
    };

    // (type, old balance, new balance), also when the value didn't change.
    static inline engine::Event<CurrencyType, int, int> onBalanceChanged;
    // Whole seconds until the next free token; -1 when the timer stops.
    static inline engine::Event<int> onTokenWaitSecondsChanged;

    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();
    GameConfigData gameConfigData;
    std::optional<engine::TimeSpan> tokenWait;
    int tokenWaitSeconds = 0;

    int ExecutionOrder() const override { return -450; }
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    int coins() const { return gameSaveData->coins; }
    void coins(int value);
    int tokens() const { return gameSaveData->tokens; }
    // Starts the refill timer when the balance drops below the threshold, stops it when it reaches it.
    void tokens(int value);

    // Adds with its reward sound; a negative amount is refused with a log line, and balances stop at the
    // largest 32-bit value.
    void IncreaseBy(CurrencyType type, int amount);
    // Subtracts, never below 0 (callers check they can afford it first).
    void DecreaseBy(CurrencyType type, int amount);
    // The same after `delay` seconds, on this component (a reward credited as its icons land).
    void IncreaseBy(CurrencyType type, int amount, float delay);
    void DecreaseBy(CurrencyType type, int amount, float delay);

    void AddPending(PendingId id, CurrencyType type, int amount);
    void ClearPending(PendingId id, CurrencyType type);
    void ClearAllPending(PendingId id);
    // Holds the amount as pending now and credits it after `delay` seconds (with its sound), taking it off
    // the pending amount in the same step: a save holds it in one or the other, never both or neither.
    void CreditPendingLater(PendingId id, CurrencyType type, int amount, float delay);

    int GetTokenWaitSeconds() const { return tokenWaitSeconds; }
    int GetFreeTokenThreshold() const { return gameConfigData.freeTokenThreshold; }
    int GetFreeTokenWait() const { return gameConfigData.freeTokenWait; }

    // Pays the free tokens due since the timer's deadline (time spent closed included) in whole tokens,
    // each due at its own deadline; the rest of the current wait carries over.
    void UpdateTokens();

    // Builds the tunables: code defaults, then the remote values, clamped to sane ranges.
    static GameConfigData MakeConfig();
    // The instant (UTC ticks) of a stored date-time, whatever offset it was written with; the zero
    // date-time counts as long past.
    static std::int64_t InstantTicks(const engine::DateTime& dateTime);

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    // "Coins=..., Tokens=..., Token wait=mm:ss" (or "--:--" with no timer).
    std::string DebugStatusText() const;
    // Moves the next token's deadline by that many seconds (a timer starts if none runs).
    void DebugShiftNextTokenTime(int seconds);
    // The page's amount field (a text that isn't a whole number counts as 0).
    std::string debugText;
    void Debug_LoadsOfCoins() { coins(9999999); }
    void Debug_ZeroCoins() { coins(0); }
    void Debug_LoadsOfTokens() { tokens(9999); }
    void Debug_ZeroTokens() { tokens(0); }

private:
    void Save() const;
    static int Saturated(std::int64_t value);
    static void PlaySound(CurrencyType type, int amount);
    engine::DateTime NextTokenTimeFromNow() const;
};
