#pragma once
// The reward for reaching a new classic chapter. Each chapter from 2 to 74 has one fixed row: a one-off
// gift of tokens or coins, or a perk that lasts while the player stays in that chapter (doubled puzzle or
// bonus-puzzle rewards, a free first hint per puzzle, puzzles opened at once, one token price for every
// puzzle, or a lucky dip of up to five video prizes). The current reward is kept in "ChapterRewards" and
// counts only while the player is still in its chapter; the next boss replaces it.
#include "devtools/IControlPanelDrawer.h"
#include "economy/CurrencyType.h"
#include "foundation/Singleton.h"
#include "foundation/save/GameSaveObject.h"

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIPopup;

class ChapterRewards : public Singleton<ChapterRewards>, public IControlPanelDrawer {
public:
    static constexpr const char* GameSaveKey = "ChapterRewards";
    static constexpr int MaxNumVideos = 5;
    static constexpr int VideoIntervalSeconds = 1800;
    // The ad layer's id of the lucky dip's video.
    static constexpr int VideoId = 6;

    enum class RewardType {
        None = 0,
        Tokens = 1,
        Coins = 2,
        DoublePuzzleRewards = 3,
        FreeHintPerPuzzle = 4,
        FreePuzzles = 5,
        PuzzleCost = 6,
        DoubleBonusPuzzleRewards = 8,
        VideoAdLuckyDip = 9,
    };

    struct Reward {
        int chapter = 0;
        RewardType rewardType = RewardType::None;
        int context = 0;
    };

    class GameSaveData : public GameSaveObject {
    public:
        RewardType previousRewardType = RewardType::None;
        // The chapter the previous reward belonged to; -1 in a record kept before it was saved (then the
        // chapter before the current reward's).
        int previousChapter = -1;
        RewardType rewardType = RewardType::None;
        int context = 0;
        int chapter = 0;
        int popupCount = 0;
        int videoCount = 0;
        std::optional<engine::DateTime> nextVideoTime;
        CurrencyType videoCurrencyType = CurrencyType::Coins;
        int videoCurrencyQty = 0; // 0: no prize waiting
        std::vector<int> firstHintUsedList;

        template <class V> void Fields(V& v) {
            v("previousRewardType", previousRewardType);
            v("previousChapter", previousChapter);
            v("rewardType", rewardType);
            v("context", context);
            v("chapter", chapter);
            v("popupCount", popupCount);
            v("videoCount", videoCount);
            v("nextVideoTime", nextVideoTime);
            v("videoCurrencyType", videoCurrencyType);
            v("videoCurrencyQty", videoCurrencyQty);
            v("firstHintUsedList", firstHintUsedList);
        }
    };

    // The built-in table, in chapter order.
    const std::vector<Reward> rewards;
    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();

    ChapterRewards();

    int ExecutionOrder() const override { return -440; }
    void Start() override;
    void OnDestroy() override;

    // A boss was beaten: the reward of the chapter that now begins becomes the current one. A gift of
    // tokens or coins is held as pending currency until the popup's "collect" credits it.
    void ActivateReward(int chapter);

    // ---- Debug page ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    // The first chapter whose reward is of that kind gives its reward to the current classic chapter;
    // no such chapter, no change.
    void Debug_ActivateReward(RewardType kind);
    // The reward's videos start again (the currency type stays).
    void Debug_ResetVideos();
    // The table's row for a chapter; false (None, 0) for a chapter without one.
    bool GetReward(int chapter, RewardType& kind, int& context) const;
    RewardType GetPreviousRewardType() const { return gameSaveData->previousRewardType; }
    // The beaten boss's chapter doubles puzzle rewards, and that chapter's doubling was the reward the
    // boss's activation replaced (not one left from a chapter before).
    bool AreBossRewardsDoubled(int bossChapter) const;
    int GetPreviousRewardChapter() const;

    bool IsRewardValidForChapter(int chapter) const { return chapter == gameSaveData->chapter; }
    // The player is still in the chapter the saved reward belongs to.
    bool IsSavedRewardValid() const;
    RewardType GetCurrentRewardType() const;
    bool GetCurrentReward(RewardType& kind, int& context) const;

    bool ArePuzzleRewardsDoubled() const { return IsCurrent(RewardType::DoublePuzzleRewards); }
    bool AreBonusPuzzleRewardsDoubled() const { return IsCurrent(RewardType::DoubleBonusPuzzleRewards); }
    bool DoPuzzlesHaveFixedCost() const { return IsCurrent(RewardType::PuzzleCost); }
    // The saved price, read without the validity check (callers ask DoPuzzlesHaveFixedCost first).
    int GetPuzzlesFixedCost() const { return gameSaveData->context; }
    // The open puzzle has not yet used its free hint under the current perk.
    bool IsHintFree() const;

    // ---- Lucky dip ----
    int GetMaxNumVideos() const { return MaxNumVideos; }
    int GetNumVideosRemaining() const;
    // Until the next video may be watched; none when no wait is pending.
    std::optional<engine::TimeSpan> GetTimeUntilNextVideo() const;
    bool CanCollectVideoPrize() const { return gameSaveData->videoCurrencyQty > 0; }
    void DidCollectVideoPrize();
    CurrencyType GetVideoPrizeCurrencyType() const { return gameSaveData->videoCurrencyType; }
    int GetVideoPrizeQty() const { return gameSaveData->videoCurrencyQty; }

    // The home screen badges its chapter-rewards button.
    bool CanShowBadge() const;
    // The popup's info text in home mode and in puzzle mode, in the run's language.
    std::string GetHomeScreenText() const;
    std::string GetPuzzleScreenText() const;
    // The string ids behind those texts, with their argument (none: no argument).
    std::string HomeScreenTextId() const;
    std::string PuzzleScreenTextId() const;

private:
    static std::vector<Reward> BuildTable();
    bool IsCurrent(RewardType kind) const { return IsSavedRewardValid() && gameSaveData->rewardType == kind; }
    void Save(bool flush) const;
    void OnHintUsed(bool replaying);
    void OnPopupShown(UIPopup* popup);
    void OnDidShowRewardedVideo();
    static bool PopupIsChapterRewards(const UIPopup* popup);
};
