#pragma once
// The extra-reward offer after a completed puzzle: watch a video for coins or for tokens. Two looks: the
// normal one with a close button, and the alternative one ("wvp_altAppearance" remotely) with a
// no-thanks button instead, a taller panel and larger choice buttons.
#include "ui/UIPopup.h"

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIWatchVideoPopup : public UIPopup {
public:
    static constexpr int COINS = 1;
    static constexpr int TOKENS = 2;

    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> tokensText;
    engine::Ref<engine::RectTransform> panelImage;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::RectTransform> coinsButton;
    engine::Ref<engine::RectTransform> tokensButton;
    engine::Ref<engine::RectTransform> coinIconImage;
    engine::Ref<engine::RectTransform> tokenIconImage;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> noThanksButton;
    bool altAppearance = false;

    void Start() override;
    void Show() override;
    // Logs the choice before the facade runs the video.
    void InvokeAction(int result) override;

    template <class V> void Fields(V& v) {
        v("coinsText", coinsText);
        v("tokensText", tokensText);
        v("panelImage", panelImage);
        v("messageText", messageText);
        v("coinsButton", coinsButton);
        v("tokensButton", tokensButton);
        v("coinIconImage", coinIconImage);
        v("tokenIconImage", tokenIconImage);
        v("closeButton", closeButton);
        v("noThanksButton", noThanksButton);
        v("altAppearance", altAppearance);
    }

private:
    void ApplyAltAppearance();
};
