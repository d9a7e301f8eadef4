#pragma once
// One reward a day for a returning player. Every 2 s the manager checks the day: on the first quiet
// moment of a new local day (from the second day of play on) it activates the day's reward, tells the
// player with the information popup and, when the player is stuck in the current chapter (nothing open,
// nothing affordable), opens the cheapest puzzle for free. The next finished puzzle claims the reward;
// an unclaimed one lapses at the next day change. Every fifth claim is multiplied.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameConfigObject.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <memory>

class DailyReward : public Singleton<DailyReward>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "DailyReward.1";
    static constexpr float PollSeconds = 2.0f;

    class GameConfigData : public GameConfigObject {
    public:
        int coinThreshold = 100; // coins join a token reward only below this balance
        int coinRewardMin = 50;
        int coinRewardMax = 109; // rounded down to tens, so at most 100
        int tokenRewardMin = 3;
        int tokenRewardMax = 10;
        int multiplier = 3;
        int multiplierDays = 5; // every n-th claim is multiplied; 0 or less: never

        template <class V> void Fields(V& v) {
            v("coinThreshold", coinThreshold);
            v("coinRewardMin", coinRewardMin);
            v("coinRewardMax", coinRewardMax);
            v("tokenRewardMin", tokenRewardMin);
            v("tokenRewardMax", tokenRewardMax);
            v("multiplier", multiplier);
            v("multiplierDays", multiplierDays);
        }
    };

    class GameSaveData : public GameSaveObject {
    public:
        int count = 0;     // days claimed so far
        int dayOfYear = 0; // local day of the year of the last activation (no year: as stored)
        bool active = false;

        template <class V> void Fields(V& v) {
            v("count", count);
            v("dayOfYear", dayOfYear);
            v("active", active);
        }
    };

    // Raised when the daily check opens a puzzle for a stuck player.
    static inline engine::Event<> onPuzzleOpened;

    GameConfigData gameConfigData;
    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();
    int coinReward = 0;
    int tokenReward = 0;

    // The local day of the year now, 1 to 366.
    static int dayOfYear();

    int ExecutionOrder() const override { return -430; }
    void Start() override;

    // After a finished puzzle's completed popup: claims today's reward (true) when one waits.
    bool PuzzleCompletedCheck();
    bool IsActive() const { return gameSaveData->active; }
    // Draws today's amounts (`count` already includes the claim being rewarded).
    void CalculateRewards();
    int GetCoinReward() const { return coinReward; }
    int GetTokenReward() const { return tokenReward; }
    // Credits the amounts (each doubled when `doubled`) after `delay` seconds, and logs the claim.
    void GiveReward(float delay, bool doubled);

    // The stuck-player checks: open the cheapest puzzle when nothing is open and nothing affordable.
    bool CheckPuzzles();
    bool CheckPuzzlesSH();

    // The remote tunables made safe to draw from: amounts at least 0, each minimum at most its maximum,
    // no negative multiplier.
    static GameConfigData Sanitised(GameConfigData config);
    // One poll of the day machine (the routine runs it every 2 s); false once both modes are complete.
    bool Poll();

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    engine::Routine PollCR();
    bool CanActivate() const;
    void Activate();
    void Save(bool flush) const;
    int DrawCoins() const;
};
