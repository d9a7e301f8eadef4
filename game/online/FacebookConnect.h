#pragma once
// Social sign-in: drives the three sign-in buttons (the settings popup's social and Apple buttons, the
// sign-in popup's social button), signs in and out through the social wrapper, tells the game when an
// attempt or a sign-out ends, and is where the game asks for cloud work: ProgressUpdated after every
// local progress change, and a fetch when the app regains focus.
#include "online/UIFacebookConnect.h"

#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

class UIPopup;
class UISIWA;

class FacebookConnect : public Singleton<FacebookConnect>, public IControlPanelDrawer {
public:
    enum class State {
        None = 0,
        Initialising = 1,
        Connecting = 2,
        Connected = 3,
        Disconnecting = 4,
        Disconnected = 5
    };
    using Mode = UIFacebookConnect::Mode;

    static constexpr const char* DisableKey = "disable_facebook_connect";

    engine::Ref<UIFacebookConnect> ui1;
    engine::Ref<UIFacebookConnect> ui2;
    engine::Ref<UISIWA> uiSiwa;
    // The sign-in state (static: the settings popup reads it without the manager).
    static State state() { return currentState; }
    static inline State currentState = State::None;
    bool initialised = false;
    bool isDisabled = false;

    static inline engine::Event<bool> onConnectAttemptDone;
    static inline engine::Event<> onDisconnectDone;

    // Flags the signed-in player's cloud record for a merge and an upload (nothing while signed out).
    static void ProgressUpdated();
    // How often progress was reported this run.
    static inline int progressUpdates = 0;

    void Awake() override;
    // ---- Debug page: the sign-in state ----
    void Init() override {}
    void Draw(const engine::Rect& rect) override;
    static const char* StateName(State state);
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    // Sets the buttons and the state from who is signed in.
    void Refresh();
    void OnButtonClick(Mode mode);
    void OnSIWAButtonClick(Mode mode);
    void OnShowPopup(UIPopup* popup);
    // Sets a widget's mode; an absent widget is skipped.
    static void SetMode(UIFacebookConnect* widget, Mode mode);
    static void SetMode(UISIWA* widget, Mode mode);
    // Points a social button's presses here.
    void Attach(UIFacebookConnect* widget);

private:
    engine::Routine StartCR();
    engine::Routine InitCR();
    engine::Routine FacebookLoginCR(std::function<void(bool)> done);
    engine::Routine FacebookLogoutCR(std::function<void()> done);
    engine::Routine SIWALoginCR(std::function<void(bool)> done);
    engine::Routine SIWALogoutCR(std::function<void()> done);
    UISIWA* Apple() const;
    // The buttons and state after a sign-in attempt (social or Apple) or a sign-out.
    void FinishLogin(bool signedIn, bool apple, const std::function<void(bool)>& done);
    void FinishLogout(const std::function<void()>& done);

    std::vector<engine::EventToken> tokens;
};
