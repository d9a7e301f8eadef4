#pragma once
// The chapter rewards. In Puzzle mode, after a boss: a gift box the player opens to reveal the new
// chapter's reward, a "collect" for a gift of tokens or coins, and the lucky dip when that is the
// reward; it can only be left through its main button. In Home mode, from the home screen's dropdown:
// the perk that is current, or that none is. The lucky dip runs inside it in both modes: each rewarded
// video watched from its button wins a prize of coins or tokens, credited when the player collects it.
#include "economy/ChapterRewards.h"
#include "ui/UIPopup.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
} // namespace engine
class UIRewardBox;

class UIChapterRewardsPopup : public UIPopup {
public:
    enum class Mode { Puzzle = 0, Home = 1 };
    static constexpr int MAINBUTTON = 1;
    static constexpr int INFO = 2;

    struct VideoLuckyDip {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Text> text1;
        engine::Ref<engine::Text> text2;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> buttonText;
        engine::Ref<engine::GameObject> prize;
        engine::Ref<engine::GameObject> coin;
        engine::Ref<engine::GameObject> token;
        engine::Ref<engine::Text> prizeQtyText;
        engine::Ref<engine::Text> prizeMessageText;
        engine::Ref<engine::GameObject> icon;
    };

    // Set by the opener before Show.
    Mode mode = Mode::Puzzle;
    // A click of the main button in puzzle mode, taken by the showing routine.
    bool click = false;

    // ---- Set in the scene ----
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> mainButtonText;
    engine::Ref<engine::GameObject> touchBoxObject;
    engine::Ref<engine::GameObject> infoButton;
    engine::Ref<engine::Text> infoText;
    engine::Ref<UIRewardBox> rewardBox;
    engine::Ref<engine::GameObject> rewardBoxImage;
    engine::Ref<engine::GameObject> proTip;
    engine::Ref<engine::GameObject> noReward;
    engine::Ref<engine::GameObject> tokens;
    engine::Ref<engine::Text> tokensText;
    engine::Ref<engine::GameObject> coins;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::GameObject> doublePuzzleRewards;
    engine::Ref<engine::GameObject> doubleBonusPuzzleRewards;
    engine::Ref<engine::GameObject> freeHintPerPuzzle;
    engine::Ref<engine::GameObject> freePuzzles;
    engine::Ref<engine::Text> freePuzzlesText;
    engine::Ref<engine::GameObject> puzzleCost;
    engine::Ref<engine::Text> puzzleCostText;
    VideoLuckyDip videoLuckyDip;

    template <class V> void Fields(V& v) {
        v("closeButton", closeButton);
        v("mainButton", mainButton);
        v("mainButtonText", mainButtonText);
        v("touchBoxObject", touchBoxObject);
        v("infoButton", infoButton);
        v("infoText", infoText);
        v("rewardBox", rewardBox);
        v("rewardBoxImage", rewardBoxImage);
        v("proTip", proTip);
        v("noReward", noReward);
        v("tokens", tokens);
        v("tokensText", tokensText);
        v("coins", coins);
        v("coinsText", coinsText);
        v("doublePuzzleRewards", doublePuzzleRewards);
        v("doubleBonusPuzzleRewards", doubleBonusPuzzleRewards);
        v("freeHintPerPuzzle", freeHintPerPuzzle);
        v("freePuzzles", freePuzzles);
        v("freePuzzlesText", freePuzzlesText);
        v("puzzleCost", puzzleCost);
        v("puzzleCostText", puzzleCostText);
        v("luckyDipRoot", videoLuckyDip.root);
        v("luckyDipText1", videoLuckyDip.text1);
        v("luckyDipText2", videoLuckyDip.text2);
        v("luckyDipButton", videoLuckyDip.button);
        v("luckyDipButtonText", videoLuckyDip.buttonText);
        v("luckyDipPrize", videoLuckyDip.prize);
        v("luckyDipCoin", videoLuckyDip.coin);
        v("luckyDipToken", videoLuckyDip.token);
        v("luckyDipPrizeQtyText", videoLuckyDip.prizeQtyText);
        v("luckyDipPrizeMessageText", videoLuckyDip.prizeMessageText);
        v("luckyDipIcon", videoLuckyDip.icon);
    }

    void Start() override;
    void Show() override;
    void OnButtonClick(int button) override;
    // Bound to the lucky dip's button: collects a waiting prize, else plays a video for one.
    void OnVideoAdLuckyDipButton();
    // Shows exactly the icon of the kind, with its context.
    void UpdateIcon(ChapterRewards::RewardType kind, int context);

protected:
    // The chapter-rewards video of the ad layer; the tests play their own.
    virtual bool CanShowVideo() const;
    // False when no video can be shown (the callback is then never called).
    virtual bool ShowVideo(std::function<void(bool)> onDismissed);

private:
    engine::Routine ShowOnPuzzleScreenCR();
    void ShowOnHomeScreen();
    engine::Routine VideoAdLuckyDipCR();
    void StartLuckyDip();
    engine::Animator* BoxAnimator() const;
    void BlockLeaving(bool block);
    // The gift is credited as its icons set off, and its pending credit cleared in the same step.
    void CreditGift(ChapterRewards::RewardType kind, int amount);
    void Fly(CurrencyType type, const engine::Ref<engine::GameObject>& from, int count, int amount);

    engine::Coroutine showing_;
    engine::Coroutine luckyDip_;
};
