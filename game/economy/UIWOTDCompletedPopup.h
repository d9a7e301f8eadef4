#pragma once
// The word-of-the-day completed popup: the solved word over its picture, a rosette, the day's tokens and
// "collect", which flies the tokens to the counter, then the come-back message and "continue". From its
// showing to the credit the tokens are held as pending currency, so an app closed in between credits
// them at the next start; the credit clears them in the same step.
#include "ui/UIPopup.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
} // namespace engine

class UIWOTDCompletedPopup : public UIPopup {
public:
    static constexpr int CONTINUE = 1;

    // ---- Set in the scene ----
    engine::Ref<engine::RawImage> clueImage;
    engine::Ref<engine::Text> wotdText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Image> tokenImage;
    engine::Ref<engine::Text> tokenText;
    engine::Ref<engine::GameObject> rosette;
    engine::Ref<engine::Button> mainButton;
    engine::Ref<engine::Text> mainButtonText;
    engine::Ref<engine::GameObject> touchBoxSceneObject;

    template <class V> void Fields(V& v) {
        v("disableTouchBox", disableTouchBox);
        v("clueImage", clueImage);
        v("wotdText", wotdText);
        v("infoText", infoText);
        v("tokenImage", tokenImage);
        v("tokenText", tokenText);
        v("rosette", rosette);
        v("mainButton", mainButton);
        v("mainButtonText", mainButtonText);
        v("touchBoxSceneObject", touchBoxSceneObject);
    }

    int clickCount = 0;
    int tokens = 0;

    void Start() override;
    void Show() override;
    void OnButtonClick(int button) override;
    void OnHide() override;

    bool RewardPending() const { return pending_; }

private:
    void Credit();
    void Localise(const engine::Ref<engine::Text>& text, const char* id) const;
    engine::Routine ShowCR();

    bool pending_ = false;
    engine::Coroutine show_;
};
