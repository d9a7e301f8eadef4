#pragma once
// The popup after a finished classic or split-word puzzle: it reveals the coins and tokens one by one,
// may double them (the chapter reward, or a rewarded video the player accepts), holds them as pending
// currency while it runs, credits them with flying icons on "collect", and reports CONTINUE.
// Pending currency means a closed or killed app loses nothing; a popup closed before its credit step
// credits at once, so whatever opens next can't drop the amount by clearing its own pending credits.
#include "foundation/save/GameSaveObject.h"
#include "ui/UIPopup.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
} // namespace engine

class UIPuzzleCompletedPopup : public UIPopup {
public:
    static constexpr const char* GameSaveKey = "UIPuzzleCompletedPopup.1";
    // The ad layer's id of this popup's video.
    static constexpr int VideoId = 7;

    static constexpr int CONTINUE = 1;
    static constexpr int VIDEO_YES = 2;
    static constexpr int VIDEO_NO = 3;

    struct VideoSettings {
        bool enabled = true;
        float coinChance = 0.9f;
        float tokenChance = 0.5f;
    };

    class GameSaveData : public GameSaveObject {
    public:
        int facebookRewardDayOfYear = 0;
        int twitterRewardDayOfYear = 0;

        template <class V> void Fields(V& v) {
            v("facebookRewardDayOfYear", facebookRewardDayOfYear);
            v("twitterRewardDayOfYear", twitterRewardDayOfYear);
        }
    };

    // ---- Set by the facade before Show (coins and tokens change while the popup runs) ----
    int chapterNumber = 0;
    int puzzleNumber = 0;
    int coins = 0;
    int tokens = 0;
    bool shardplay = false;

    // ---- Set in the scene ----
    engine::Ref<engine::RawImage> clueImage;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> mainButtonText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> coinImage;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Image> tokenImage;
    engine::Ref<engine::Text> tokenText;
    engine::Ref<engine::Transform> coinSpawnPos;
    engine::Ref<engine::Transform> tokenSpawnPos;
    engine::Ref<engine::GameObject> touchBoxSceneObject;
    engine::Ref<engine::GameObject> rosette;
    // The double-for-video question; its yes and no buttons report VIDEO_YES and VIDEO_NO.
    engine::Ref<engine::GameObject> watchVideoSubGroup;
    engine::Ref<engine::Text> watchVideoText;
    engine::Ref<engine::Text> watchVideoYesText;
    engine::Ref<engine::Text> watchVideoNoText;
    // The two share groups stay hidden.
    engine::Ref<engine::GameObject> facebook;
    engine::Ref<engine::GameObject> twitter;
    template <class V> void Fields(V& v) {
        v("disableTouchBox", disableTouchBox);
        v("clueImage", clueImage);
        v("mainButton", mainButton);
        v("mainButtonText", mainButtonText);
        v("infoText", infoText);
        v("coinImage", coinImage);
        v("coinText", coinText);
        v("tokenImage", tokenImage);
        v("tokenText", tokenText);
        v("coinSpawnPos", coinSpawnPos);
        v("tokenSpawnPos", tokenSpawnPos);
        v("touchBoxSceneObject", touchBoxSceneObject);
        v("rosette", rosette);
        v("watchVideoSubGroup", watchVideoSubGroup);
        v("watchVideoText", watchVideoText);
        v("watchVideoYesText", watchVideoYesText);
        v("watchVideoNoText", watchVideoNoText);
        v("facebook", facebook);
        v("twitter", twitter);
    }

    // ---- State ----
    // The answer to the video question; none until answered.
    std::optional<bool> didDoubleRewardForWatchingVideo;
    bool videoOption = false;
    // Taps since Show: 0 while the question is open, 1 while "collect" waits, 2 while "continue" waits.
    int clickCount = 0;
    std::shared_ptr<GameSaveData> gameSaveData = std::make_shared<GameSaveData>();
    VideoSettings videoSettings;
    bool puzzleRewardsAreDoubled = false;
    // Coin multiplier from the remote configuration; 0: no boost.
    float coinBoost = 0.0f;

    void Start() override;
    void OnButtonClick(int button) override;
    void Show() override;
    void OnHide() override;

    // The finished puzzle's amounts as the popup will show them (boost and chapter doubling applied),
    // held as pending currency at once: the completion calls it in the frame it records the puzzle, so
    // the save that holds the completion holds its rewards too. The popup's later Show for the same
    // puzzle shows and credits these amounts and holds nothing more.
    void HoldRewards(int chapter, int puzzle, int coinAmount, int tokenAmount);

    // True from the rewards being held (or Show) until they have been credited.
    bool RewardsPending() const { return pending_; }

    // Debug actions.
    void Debug_Setup();
    void DoubleRewardForWatchingVideo();

    // The coins a boost gives: rounded half to even, then down to a multiple of 5.
    static int BoostedCoins(int coins, float boost);

protected:
    // The rewarded video of the ad layer; the tests play their own.
    virtual bool CanShowVideo() const;
    // False when the video didn't start (the callback is then never called).
    virtual bool ShowVideo(std::function<void(bool)> onDismissed);

private:
    void ReadSettings();
    bool BossRewardsDoubled() const;
    bool IsBoss() const;
    // Whether the chapter reward doubles this puzzle's rewards.
    bool ChapterDoubles() const;
    // The boost and the chapter doubling on the amounts set.
    void ApplyBoostAndDoubling();
    void AddPending() const;
    void VideoPath();
    void OnVideoDismissed(bool paid);
    // Held amounts, shown amounts and what's credited all double together.
    void DoubleForVideo();
    void LogAnswer(bool yes) const;
    // Clears the pending credits and raises the balances by the amounts shown; launches the icons unless
    // the credit step already did.
    void Credit();
    void LaunchIcons();
    void PlaySound(const std::string& name) const;
    void SetAmount(engine::Text* text, int amount) const;
    // The shown amounts counting up from half to full over 1 s, at t of it.
    void ShowCountUp(int coinsFrom, int tokensFrom, float t) const;

    engine::Routine RevealCR();

    bool pending_ = false;
    // The puzzle whose rewards HoldRewards holds, until its Show.
    struct Held {
        int chapter = 0;
        int puzzle = 0;
        int coins = 0;
        int tokens = 0;
        bool doubled = false;
    };
    std::optional<Held> held_;
    bool iconsLaunched_ = false;
    engine::Coroutine reveal_;
};
