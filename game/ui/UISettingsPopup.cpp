/*
 * Runs the settings popup: Start wires the controls, Show fills them from the current settings,
 * and Update keeps their availability in step with the sign-in. Most buttons send a code to
 * OnButtonClick, as do the results of a sign-in or sign-out, while the privacy controls call
 * PrivacyFlow directly. Slider moves reach Settings at once but are saved only at the end of a
 * drag or in OnHide, with volumeUnsaved_ telling OnHide whether anything is left to save. The
 * targeted-ads switch is subscribed per show and released in OnHide; the other subscriptions last
 * from Start to OnDestroy.
 */
#include "ui/UISettingsPopup.h"

#include "foundation/Settings.h"
#include "foundation/audio/Sfx.h"
#include "foundation/device/App.h"
#include "online/FacebookConnect.h"
#include "online/HSX.h"
#include "online/MoreGames.h"
#include "online/PlayFabPlayer.h"
#include "puzzle/Tutorial.h"
#include "puzzle/UIScreens.h"
#include "telemetry/PrivacyFlow.h"
#include "telemetry/VCSRevision.h"
#include "ui/UIBadge.h"
#include "ui/UIHomeScreen.h"
#include "ui/UISIWA.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {
// Without an HSX instance the count is 0, which keeps the help badge hidden.
int UnreadMessages() {
    HSX* hsx = HSX::Instance();
    return hsx ? hsx->UnreadMessageCount() : 0;
}

// Components are switched through their game object. A null pointer is skipped, so callers can
// pass a scene reference that was left unset.
template <class C> void SetActive(C* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
// Chosen over the template when the argument is a game object itself, which is switched directly.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetInteractable(engine::Button* button, bool on) {
    if (button) button->Interactable(on);
}
} // namespace

// Version 1.2 at revision 345 with player id AB gives "1.2.r345-AB", and "1.2.r345-AB S" when
// isBrackenly() is false. Without a current player the "-AB" part is left out.
std::string UISettingsPopup::InfoLine() {
    std::string line = App::version() + ".r" + VCSRevision::Value();
    if (PlayFabPlayer* player = PlayFabPlayer::CurrentPlayer()) line += "-" + player->playFabId;
    if (!App::isBrackenly()) line += " S";
    return line;
}

// Both directions count as busy, connecting as well as disconnecting.
bool UISettingsPopup::SignInBusy() {
    FacebookConnect::State state = FacebookConnect::state();
    return state == FacebookConnect::State::Connecting || state == FacebookConnect::State::Disconnecting;
}

// The token is stored with its button in wired_ so that OnDestroy can undo the subscription; the
// handler captures this and must not outlive the popup.
void UISettingsPopup::Subscribe(engine::Button* button, int code) {
    if (!button) return;
    wired_.push_back({button, button->onClick.Subscribe([this, code] { OnButtonClick(code); })});
}

void UISettingsPopup::Start() {
    UIPopup::Start();
    // Credits and map mode are not offered here.
    SetActive(creditsButton.Get(), false);
    // Hidden here, but both buttons are still wired below, and Update goes on setting whether the
    // map mode button can be pressed.
    SetActive(mapModeButton.Get(), false);
    connectToken_ =
        FacebookConnect::onConnectAttemptDone.Subscribe([this](bool ok) { OnConnectAttemptDone(ok); });
    disconnectToken_ = FacebookConnect::onDisconnectDone.Subscribe([this] { OnDisconnectDone(); });
    unreadToken_ = HSX::OnUnreadMessageCountChangedEvent.Subscribe([this] { RefreshHelpBadge(); });
    Subscribe(moreAppsButton.Get(), MORE_APPS);
    Subscribe(creditsButton.Get(), CREDITS);
    Subscribe(helpButton.Get(), HELP);
    Subscribe(languageButton.Get(), LANGUAGE);
    Subscribe(mapModeButton.Get(), MAP_MODE);
    Subscribe(deleteAccountButton.Get(), DELETE_ACCOUNT);
    // The privacy policy and terms buttons report no code: they open their page directly and leave
    // the popup as it is. Their handlers don't use the popup, yet their tokens go into wired_ like
    // the others.
    if (engine::Button* b = privacyPolicyButton.Get())
        wired_.push_back({b, b->onClick.Subscribe([] {
                              if (PrivacyFlow* flow = PrivacyFlow::Instance()) flow->ShowPrivacyPolicy();
                          })});
    if (engine::Button* b = termsAndConditionsButton.Get())
        wired_.push_back({b, b->onClick.Subscribe([] {
                              if (PrivacyFlow* flow = PrivacyFlow::Instance()) flow->ShowTermsAndConditions();
                          })});
    if (engine::Button* b = privacyOptionsButton.Get())
        wired_.push_back({b, b->onClick.Subscribe([this] { OnPrivacyOptionsButton(); })});
    // Each slider needs two handlers: one applies the volume while it moves, the other saves once
    // when the drag ends, so a drag doesn't save at every step.
    if (engine::Slider* s = musicSlider.Get()) {
        musicToken_ = s->onValueChanged.Subscribe([this](float v) { OnMusicSlider(v); });
        musicEndToken_ = s->onEndDrag.Subscribe([this] { OnMusicSliderEndDrag(); });
    }
    if (engine::Slider* s = sfxSlider.Get()) {
        sfxToken_ = s->onValueChanged.Subscribe([this](float v) { OnSfxSlider(v); });
        sfxEndToken_ = s->onEndDrag.Subscribe([this] { OnSfxSliderEndDrag(); });
    }
}

// The Facebook and HSX events are static and outlive this popup, so their handlers, which capture
// this, have to be removed here.
void UISettingsPopup::OnDestroy() {
    FacebookConnect::onConnectAttemptDone.Unsubscribe(connectToken_);
    FacebookConnect::onDisconnectDone.Unsubscribe(disconnectToken_);
    HSX::OnUnreadMessageCountChangedEvent.Unsubscribe(unreadToken_);
    // Each reference is resolved again, and a button that is no longer there is skipped.
    for (auto& w : wired_)
        if (engine::Button* b = w.button.Get()) b->onClick.Unsubscribe(w.token);
    wired_.clear();
    if (engine::Slider* s = musicSlider.Get()) {
        s->onValueChanged.Unsubscribe(musicToken_);
        s->onEndDrag.Unsubscribe(musicEndToken_);
    }
    if (engine::Slider* s = sfxSlider.Get()) {
        s->onValueChanged.Unsubscribe(sfxToken_);
        s->onEndDrag.Unsubscribe(sfxEndToken_);
    }
    UIPopup::OnDestroy();
}

void UISettingsPopup::RefreshHelpBadge() {
    if (UIBadge* badge = helpBadge.Get()) badge->Show(UnreadMessages() > 0);
}

// Volumes, info line and badge are filled in before the base shows the popup; the sign-in and
// privacy controls are set after it.
void UISettingsPopup::Show() {
    // More apps shows once the label's catalogue has loaded.
    SetActive(moreAppsButton.Get(), !Tutorial::isOn && MoreGames::isLoaded());
    Settings* settings = Settings::Find();
    // Without Settings both sliders stand at 0.
    float music = settings ? settings->musicVolume() : 0;
    float sfx = settings ? settings->sfxVolume() : 0;
    // Set without notifying, so that OnMusicSlider and OnSfxSlider don't run and mark an untouched
    // volume as unsaved.
    if (engine::Slider* s = musicSlider.Get()) s->SetValueWithoutNotify(music);
    if (engine::Slider* s = sfxSlider.Get()) s->SetValueWithoutNotify(sfx);
    // The cast drops the fraction: a volume of 0.75 gives 7.5 and is kept as 7.
    musicVolume = static_cast<int>(music * 10);
    sfxVolume = static_cast<int>(sfx * 10);
    volumeUnsaved_ = false;
    if (engine::Text* t = infoText.Get()) t->text = InfoLine();
    RefreshHelpBadge();
    UIPopup::Show();
    // The social connect control shows only while the sign-in has something to offer.
    bool signIn = FacebookConnect::state() != FacebookConnect::State::None;
    SetActive(facebookConnectUI.Get(), !Tutorial::isOn && signIn);
    UISIWA* siwa = siwaUI.Get();
    // The text needs all of these at once: no tutorial, a sign-in that is disconnected, and a siwa
    // control in Connect mode. The siwa control itself is switched off on the next step at every
    // show.
    SetActive(facebookText.Get(), !Tutorial::isOn && signIn &&
                                      FacebookConnect::state() == FacebookConnect::State::Disconnected &&
                                      siwa && siwa->GetMode() == UISIWA::Mode::Connect);
    SetActive(siwa, false);
    engine::Toggle* toggle = targetedAdsToggle.Get();
    // At most one of the two privacy controls is shown. The options button takes precedence over
    // the switch, and both are hidden when neither is exposed.
    if (PrivacyFlow::PrivacyOptionsButtonIsExposed()) {
        SetActive(privacyOptionsButton.Get(), true);
        SetActive(toggle, false);
    } else if (PrivacyFlow::TargetedAdsSettingIsExposed()) {
        SetActive(privacyOptionsButton.Get(), false);
        SetActive(toggle, true);
        if (toggle) {
            // The stored state is put on the switch silently, before the handler is attached, so
            // showing the popup can't start a consent or revoke request.
            toggle->SetIsOnWithoutNotify(PrivacyFlow::TargetedAdsSettingState());
            // A second Show without an OnHide between them would otherwise leave two handlers on
            // the switch. Token 0 means not subscribed.
            if (targetedAdsToken_) toggle->onValueChanged.Unsubscribe(targetedAdsToken_);
            targetedAdsToken_ =
                toggle->onValueChanged.Subscribe([this](bool on) { OnTargetedAdsToggle(on); });
        }
    } else {
        SetActive(privacyOptionsButton.Get(), false);
        SetActive(toggle, false);
    }
}

void UISettingsPopup::OnHide() {
    if (engine::Toggle* toggle = targetedAdsToggle.Get(); toggle && targetedAdsToken_)
        toggle->onValueChanged.Unsubscribe(targetedAdsToken_);
    targetedAdsToken_ = 0;
    // A volume set by a tap (no drag ended) is kept too.
    if (volumeUnsaved_)
        if (Settings* settings = Settings::Find()) settings->Save();
    volumeUnsaved_ = false;
    UIPopup::OnHide();
}

// The sign-in state is polled every frame because it can change while the popup is open. Removing
// the close button and the touch box is what keeps the popup from being closed while busy.
void UISettingsPopup::Update() {
    if (!isActive()) return;
    bool busy = SignInBusy();
    SetActive(closeButtonSceneObject.Get(), !busy);
    SetActive(touchBoxSceneObject.Get(), !busy);
    SetInteractable(helpButton.Get(), !busy);
    SetInteractable(languageButton.Get(), !busy);
    // Only the button's response is updated here; whether it is visible was decided in Show.
    SetInteractable(moreAppsButton.Get(), !busy && MoreGames::isLoaded());
    UIScreens* screens = UIScreens::Find();
    UIHomeScreen* home = screens ? screens->homeScreen.Get() : nullptr;
    // Map mode can be pressed only while the home screen is found and visible, and the sign-in is
    // idle.
    SetInteractable(mapModeButton.Get(), !busy && home && home->visible());
    // Deleting an account goes through a support-desk conversation, for a signed-in player.
    SetActive(deleteAccountButton.Get(), FacebookConnect::state() == FacebookConnect::State::Connected);
}

// The new volume is applied at once; saving is left to the end of the drag or to OnHide.
void UISettingsPopup::OnMusicSlider(float value) {
    if (Settings* settings = Settings::Find()) settings->musicVolume(value);
    volumeUnsaved_ = true;
}

void UISettingsPopup::OnSfxSlider(float value) {
    if (Settings* settings = Settings::Find()) settings->sfxVolume(value);
    volumeUnsaved_ = true;
}

// The flag is shared by both sliders, so a save after either drag clears it and OnHide doesn't
// save again.
void UISettingsPopup::OnMusicSliderEndDrag() {
    if (Settings* settings = Settings::Find()) settings->Save();
    volumeUnsaved_ = false;
}

void UISettingsPopup::OnSfxSliderEndDrag() {
    // The player hears the new volume.
    if (Sfx::InstanceExists()) Sfx::Instance()->Play("ButtonBack");
    if (Settings* settings = Settings::Find()) settings->Save();
    volumeUnsaved_ = false;
}

void UISettingsPopup::OnPrivacyOptionsButton() {
    if (PrivacyFlow* flow = PrivacyFlow::Instance()) flow->ShowPrivacyOptions();
}

// Only a change by the player should arrive here, since the popup's own updates of the switch are
// silent. The answers may come after the popup is gone, so the callbacks hold a Ref and check it
// instead of capturing this.
void UISettingsPopup::OnTargetedAdsToggle(bool isOn) {
    engine::Debug::Log(std::string("Calling toggle handler: isOn=") + (isOn ? "True" : "False"));
    engine::Ref<UISettingsPopup> self(this);
    if (isOn) {
        // Once consent is given, the switch is hidden if the setting is no longer exposed.
        PrivacyFlow::TargetedAdsConsentGiven([self] {
            UISettingsPopup* popup = self.Get();
            if (popup && !PrivacyFlow::TargetedAdsSettingIsExposed())
                SetActive(popup->targetedAdsToggle.Get(), false);
        });
    } else {
        // Put back silently, because a notification would call this handler again with isOn true
        // and ask for consent anew.
        PrivacyFlow::OnRevoke([self] {
            UISettingsPopup* popup = self.Get();
            // The player kept consent: the switch goes back on.
            if (popup && PrivacyFlow::TargetedAdsSettingState())
                if (engine::Toggle* t = popup->targetedAdsToggle.Get()) t->SetIsOnWithoutNotify(true);
        });
    }
}

// The result takes the same route as a button press, as code 1 or 2. It is ignored while the popup
// isn't active, since the event reaches it even when hidden.
void UISettingsPopup::OnConnectAttemptDone(bool success) {
    if (isActive()) OnButtonClick(success ? FACEBOOK_CONNECT_SUCCEEDED : FACEBOOK_CONNECT_FAILED);
}

void UISettingsPopup::OnDisconnectDone() {
    if (isActive()) OnButtonClick(FACEBOOK_DISCONNECT_SUCCEEDED);
}
