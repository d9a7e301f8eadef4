#pragma once
// Asks the player, now and then on the home screen, to rate the game, and pays a small reward in coins or
// tokens for accepting. The prompt waits for enough completed puzzles, stays away during the tutorial,
// for 12 hours after "later" and for good after "never", and comes back for a new app version once
// accepted. It may show on the third, sixth, ninth... animated showing of the home screen in a run.
// Ok also opens the store page given by the remote-config string "afr_storePage" (https only).
#include "devtools/IControlPanelDrawer.h"
#include "economy/CurrencyType.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameConfigObject.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>

class UIScreen;

class AskForReview : public Singleton<AskForReview>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "AskForReview.4";
    // The pause after "later" (and after a close).
    static constexpr double LaterHours = 12;

    class GameConfigData : public GameConfigObject {
    public:
        bool active = true;
        int minPuzzles = 5;
        int tokens = 20;
        int coins = 200;
        // A coin balance above this makes the reward tokens (outside chapter 1).
        int coinThreshold = 300;
    };

    class GameSaveData : public GameSaveObject {
    public:
        std::optional<std::string> appVersion; // the version the player accepted for
        bool neverShow = false;
        engine::DateTime when; // local; no prompt before it
        template <class V> void Fields(V& v) {
            v("appVersion", appVersion);
            v("neverShow", neverShow);
            v("when", when);
        }
    };

    GameConfigData gameConfigData;
    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();

    void Start() override;

    bool CanShow() const;
    // Picks the reward for the popup being shown.
    void GenerateReward();
    CurrencyType GetRewardCurrency() const { return rewardType; }
    int GetRewardAmount() const { return rewardAmount; }

    void ShowPopup();
    void Show() { ShowPopup(); }
    void NeverShowAgain();
    void SetVersion();
    void SetWhen();
    void GiveReward();
    // The answer of the popup, after it has faded out (0 Ok, 1 Later, 2 Never, 3 Cancel).
    void OnPopupResult(int result);
    // Opens the store page of "afr_storePage" when it is an https address, else the game's own page;
    // false when the store refused it.
    bool OpenStorePage() const;
    // The game's page in the store.
    static std::string DefaultStorePage();
    void OpenReviewPage() {}

    // The debug page: whether the prompt may show, and a button that shows it.
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    void OnShowScreen(UIScreen* screen, bool animate);
    engine::Routine TriggerCR();
    void Save();

    CurrencyType rewardType = CurrencyType::Coins;
    int rewardAmount = 0;
};
