#pragma once
// The settings popup: music and sound-effect volumes, the language and other buttons, the privacy
// controls and a line with the version, build revision and cloud player id. Most buttons only report a
// code; the root UI acts on it after the fade-out. While a social sign-in is busy the popup can't be
// closed. A volume changed since the popup showed is saved when it hides (a tap on a slider's track
// changes the volume without a drag that ends).
#include "ui/UIPopup.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class Toggle;
} // namespace engine
class UIBadge;
class UISIWA;

class UISettingsPopup : public UIPopup {
public:
    static constexpr int FACEBOOK_CONNECT_SUCCEEDED = 1;
    static constexpr int FACEBOOK_CONNECT_FAILED = 2;
    static constexpr int FACEBOOK_DISCONNECT_SUCCEEDED = 3;
    static constexpr int MORE_APPS = 4;
    static constexpr int CREDITS = 5;
    static constexpr int HELP = 6;
    static constexpr int LANGUAGE = 7;
    static constexpr int MAP_MODE = 8;
    static constexpr int DELETE_ACCOUNT = 9;

    // ---- Set in the scene ----
    engine::Ref<engine::GameObject> facebookConnectUI;
    engine::Ref<UISIWA> siwaUI;
    engine::Ref<engine::Button> deleteAccountButton;
    engine::Ref<engine::Text> facebookText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> sfxSlider;
    engine::Ref<engine::Button> moreAppsButton;
    engine::Ref<engine::Button> creditsButton;
    engine::Ref<engine::Button> helpButton;
    engine::Ref<engine::Button> languageButton;
    engine::Ref<engine::Button> privacyPolicyButton;
    engine::Ref<engine::Button> termsAndConditionsButton;
    engine::Ref<engine::Button> mapModeButton;
    engine::Ref<UIBadge> helpBadge;
    engine::Ref<engine::GameObject> closeButtonSceneObject;
    engine::Ref<engine::GameObject> touchBoxSceneObject;
    engine::Ref<engine::Toggle> targetedAdsToggle;
    engine::Ref<engine::Button> privacyOptionsButton;

    // The volumes x 10, truncated, at the last show.
    int musicVolume = 0;
    int sfxVolume = 0;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void Show() override;
    void OnHide() override;

    void OnMusicSlider(float value);
    void OnSfxSlider(float value);
    void OnMusicSliderEndDrag();
    void OnSfxSliderEndDrag();
    void OnPrivacyOptionsButton();
    void OnTargetedAdsToggle(bool isOn);
    void OnConnectAttemptDone(bool success);
    void OnDisconnectDone();

    // The line under the buttons: version, ".r" and the revision, "-" and the cloud player id when there
    // is one, and " S" for a build of another brand.
    static std::string InfoLine();
    // Whether the social sign-in is busy (the popup can't close then).
    static bool SignInBusy();

    template <class V> void Fields(V& v) {
        v("facebookConnectUI", facebookConnectUI);
        v("siwaUI", siwaUI);
        v("deleteAccountButton", deleteAccountButton);
        v("facebookText", facebookText);
        v("infoText", infoText);
        v("musicSlider", musicSlider);
        v("sfxSlider", sfxSlider);
        v("moreAppsButton", moreAppsButton);
        v("creditsButton", creditsButton);
        v("helpButton", helpButton);
        v("languageButton", languageButton);
        v("privacyPolicyButton", privacyPolicyButton);
        v("termsAndConditionsButton", termsAndConditionsButton);
        v("mapModeButton", mapModeButton);
        v("helpBadge", helpBadge);
        v("closeButtonSceneObject", closeButtonSceneObject);
        v("touchBoxSceneObject", touchBoxSceneObject);
        v("targetedAdsToggle", targetedAdsToggle);
        v("privacyOptionsButton", privacyOptionsButton);
    }

private:
    void RefreshHelpBadge();
    void Subscribe(engine::Button* button, int code);
    struct Wired {
        engine::Ref<engine::Button> button;
        engine::EventToken token;
    };
    std::vector<Wired> wired_;
    engine::EventToken connectToken_ = 0, disconnectToken_ = 0, unreadToken_ = 0;
    engine::EventToken musicToken_ = 0, musicEndToken_ = 0, sfxToken_ = 0, sfxEndToken_ = 0;
    engine::EventToken targetedAdsToken_ = 0;
    // A volume moved since the show and not saved yet.
    bool volumeUnsaved_ = false;
};
