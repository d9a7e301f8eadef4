#pragma once
// The daily reward's popup. In Info mode it tells a returning player that today's reward waits for the
// next finished puzzle. In Reward mode it opens the gift box, shows the coins and tokens, may double
// them for a rewarded video, and credits them with flying icons on "collect".
// From its first step to the credit the amounts are held as pending currency, so an app closed in
// between credits them at the next start; the credit clears them in the same step.
#include "ui/UIPopup.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

class UIDailyRewardPopup : public UIPopup {
public:
    enum class Mode { Info = 0, Reward = 1 };
    static constexpr int OK = 1;
    static constexpr int CONTINUE = 1;
    static constexpr int INFO = 2;
    static constexpr int VIDEO_YES = 3;
    static constexpr int VIDEO_NO = 4;
    static constexpr const char* Placement = "dailyreward";

    // ---- Set by the facade before Show ----
    Mode mode = Mode::Info;
    int coins = 0;
    int tokens = 0;

    // ---- Set in the scene ----
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> mainButtonText;
    engine::Ref<engine::GameObject> closeButtonSceneObject;
    engine::Ref<engine::GameObject> touchBoxSceneObject;
    engine::Ref<engine::GameObject> infoButtonSceneObject;
    engine::Ref<engine::Transform> coinSpawnPos;
    engine::Ref<engine::Transform> tokenSpawnPos;
    engine::Ref<engine::GameObject> dailyRewardBoxSceneObject;
    engine::Ref<engine::GameObject> boxImageSceneObject;
    engine::Ref<engine::GameObject> staticBoxSceneObject;
    engine::Ref<engine::GameObject> staticBoxPopInSceneObject;
    engine::Ref<engine::GameObject> coinSceneObject;
    engine::Ref<engine::GameObject> tokenSceneObject;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> tokenText;
    engine::Ref<engine::GameObject> watchVideo;

    template <class V> void Fields(V& v) {
        v("messageText", messageText);
        v("mainButton", mainButton);
        v("mainButtonText", mainButtonText);
        v("closeButtonSceneObject", closeButtonSceneObject);
        v("touchBoxSceneObject", touchBoxSceneObject);
        v("infoButtonSceneObject", infoButtonSceneObject);
        v("coinSpawnPos", coinSpawnPos);
        v("tokenSpawnPos", tokenSpawnPos);
        v("dailyRewardBoxSceneObject", dailyRewardBoxSceneObject);
        v("boxImageSceneObject", boxImageSceneObject);
        v("staticBoxSceneObject", staticBoxSceneObject);
        v("staticBoxPopInSceneObject", staticBoxPopInSceneObject);
        v("coinSceneObject", coinSceneObject);
        v("tokenSceneObject", tokenSceneObject);
        v("coinText", coinText);
        v("tokenText", tokenText);
        v("watchVideo", watchVideo);
    }

    // ---- State ----
    // 0 while the question waits, 1 while "collect" waits, -1 once "continue" closes.
    int clickCount = 0;
    // The answer to the video question; none until known.
    std::optional<bool> didDoubleRewardForWatchingVideo;

    void Start() override;
    void OnButtonClick(int button) override;
    void Show() override;
    void OnHide() override;

    // True from the reward's first step until it has been credited.
    bool RewardPending() const { return pending_; }

    // Debug actions.
    void Debug_SetModeInfo() { mode = Mode::Info; }
    void Debug_SetModeReward() { mode = Mode::Reward; }
    void Debug_Setup();
    void DoubleRewardForWatchingVideo();

protected:
    // The rewarded video by placement; the tests play their own.
    virtual bool CanShowVideo() const;
    virtual void ShowVideo(std::function<void(bool)> started, std::function<void(bool)> completed);

private:
    void ShowInfo();
    void VideoPath();
    void AddPending(int coinAmount, int tokenAmount) const;
    // Clears the pending credit and credits, in one step; the icons fly from the displays.
    void Credit();
    void TakeInput(bool on);
    void SetText(const engine::Ref<engine::Text>& text, const std::string& value) const;
    void Localise(const engine::Ref<engine::Text>& text, const char* id) const;
    void ShowAmounts(float t) const;
    engine::Routine RewardCR();

    bool pending_ = false;
    engine::Coroutine reward_;
};
