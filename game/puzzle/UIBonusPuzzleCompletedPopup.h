#pragma once
// The popup after a solved bonus puzzle: the phrase, then the coin and token reward revealed one by one,
// doubled by the current chapter reward or for a rewarded video the player accepts, credited with
// flying icons on "collect"; it reports CONTINUE. The reward is pending currency from Show until the
// credit, so an app closed on the way loses nothing. It has no background tap: only CONTINUE ends it.
#include "ui/UIPopup.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

class UIBonusPuzzleCompletedPopup : public UIPopup {
public:
    static constexpr int CONTINUE = 1;
    static constexpr int VIDEO_YES = 2;
    static constexpr int VIDEO_NO = 3;

    // ---- Set by the facade before Show ----
    int puzzleNumber = 0;
    int coins = 0;
    int tokens = 0;

    // ---- Set in the scene ----
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> mainButtonText;
    engine::Ref<engine::Text> phraseText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> coinImage;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Image> tokenImage;
    engine::Ref<engine::Text> tokenText;
    engine::Ref<engine::Transform> coinSpawnPos;
    engine::Ref<engine::Transform> tokenSpawnPos;
    // The double-for-video offer; its buttons report VIDEO_YES and VIDEO_NO.
    engine::Ref<engine::GameObject> watchVideoSubGroup;

    template <class V> void Fields(V& v) {
        v("disableTouchBox", disableTouchBox);
        v("mainButton", mainButton);
        v("mainButtonText", mainButtonText);
        v("phraseText", phraseText);
        v("infoText", infoText);
        v("coinImage", coinImage);
        v("coinText", coinText);
        v("tokenImage", tokenImage);
        v("tokenText", tokenText);
        v("coinSpawnPos", coinSpawnPos);
        v("tokenSpawnPos", tokenSpawnPos);
        v("watchVideoSubGroup", watchVideoSubGroup);
    }

    // ---- State ----
    // Taps since Show: 0 while the offer is open, 1 while "collect" waits, 2 while "continue" waits.
    int clickCount = 0;
    std::optional<bool> didDoubleRewardForWatchingVideo;

    void OnButtonClick(int button) override;
    void Show() override;
    void OnHide() override;

    // True from Show until the reward has been credited.
    bool RewardsPending() const { return pending_; }
    // Test values: puzzle 5001, 100 coins, 20 tokens.
    void Setup();

protected:
    // The ad layer's rewarded video; tests may play their own.
    virtual bool CanShowVideo() const;
    // False when no video started (the callback is then never called).
    virtual bool ShowVideo(std::function<void(bool)> onDismissed);
    // The current chapter reward doubles bonus rewards.
    virtual bool RewardsDoubledByChapter() const;

private:
    void AddPending() const;
    void VideoChoice();
    void DoubleAmounts();
    void OnVideoDismissed(bool answer);
    void LogAnswer(bool answer) const;
    void LaunchIcons();
    void Credit();
    void SetAmount(engine::Text* text, int amount) const;
    void PlaySound(const std::string& name) const;
    // Waits half a second, then counts the shown amounts up from these to the full amounts over 1 s.
    engine::Routine CountUpCR(int coinsFrom, int tokensFrom);
    engine::Routine RevealCR();

    bool rewardsDoubled_ = false;
    bool pending_ = false;
    bool iconsLaunched_ = false;
    engine::Coroutine reveal_;
};
