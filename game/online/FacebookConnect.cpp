/*
 * Keeps the sign-in buttons and one shared sign-in state in step with the Facebook and SIWA
 * wrappers. Start initialises the Facebook wrapper, hooks up the buttons, waits for the visible
 * ones to start, then calls Refresh and sets initialised, the flag the cloud work waits for. A
 * button press starts a login or logout coroutine, which moves the state through Connecting or
 * Disconnecting, sets the button modes and ends with a callback that raises an event and logs it.
 * Progress reports and focus changes just raise flags on FacebookConnectAssistant, whose loops do
 * the network work.
 */
#include "online/FacebookConnect.h"

#include "ads/Banners.h"
#include "engine/core/Debug.h"
#include "foundation/config/RemoteConfig.h"
#include "online/FacebookAssistant.h"
#include "online/FacebookConnectAssistant.h"
#include "online/PlayFabPlayer.h"
#include "online/SIWAAssistant.h"
#include "online/UIFacebookPopup.h"
#include "telemetry/Analytics.h"
#include "ui/UIPopup.h"
#include "ui/UIPopups.h"
#include "ui/UISIWA.h"
#include "ui/UISettingsPopup.h"

#include <memory>
#include <optional>
#include <string>

void FacebookConnect::ProgressUpdated() {
    // Counted before the gate, so reports made while signed out or still initialising are
    // included.
    ++progressUpdates;
    // A report stopped here is not queued. Its progress still reaches the cloud later, because a
    // merge reads the device's progress afresh.
    if (!InstanceExists() || !Instance()->initialised || !FacebookConnectAssistant::canDoPlayFabOps()) return;
    FacebookConnectAssistant::NeedToUpdateCurrentUser();
}

void FacebookConnect::Awake() {
    Singleton::Awake();
    initialised = false;
    currentState = State::None;
    // Covers a sign-out that no button press caused: Refresh asks the wrappers again and sets
    // modes and state to match.
    SIWAAssistant::OnDidAutoLogoutEvent.Subscribe(this, [this] { Refresh(); });
}

void FacebookConnect::Start() {
    Singleton::Start();
    bool disabled = false;
    // The remote flag can only turn sign-in off: a missing key or a false value leaves isDisabled
    // as it was. It is read before StartCR, so the first Refresh already sees it.
    if (RemoteConfig::TryGetBool(DisableKey, disabled) && disabled) isDisabled = true;
    StartCoroutine(StartCR());
}

void FacebookConnect::OnDestroy() {
    Singleton::OnDestroy();
}

void FacebookConnect::OnApplicationFocus(bool focused) {
    // This raises a flag and SyncProgressCR fetches later, so several focus changes before then
    // lead to one fetch.
    if (focused && initialised && FacebookConnectAssistant::canDoPlayFabOps())
        FacebookConnectAssistant::NeedToSyncProgress();
}

UISIWA* FacebookConnect::Apple() const {
    return uiSiwa.Get();
}

void FacebookConnect::SetMode(UIFacebookConnect* widget, Mode mode) {
    if (widget) widget->SetMode(mode);
}

void FacebookConnect::SetMode(UISIWA* widget, Mode mode) {
    // The two buttons number their modes alike.
    if (widget) widget->SetMode(static_cast<UISIWA::Mode>(mode));
}

void FacebookConnect::Attach(UIFacebookConnect* widget) {
    // Assigned rather than added, so attaching the same button twice still gives one call per
    // press.
    if (widget) widget->onButtonClick = [this](Mode mode) { OnButtonClick(mode); };
}

engine::Routine FacebookConnect::StartCR() {
    currentState = State::Initialising;
    // The wrapper must finish before InitCR runs, because Refresh there decides the modes from
    // IsLoggedIn.
    if (FacebookAssistant::InstanceExists()) co_await FacebookAssistant::Instance()->Initialise();
    Attach(ui1.Get());
    Attach(ui2.Get());
    if (UISIWA* apple = Apple())
        apple->onButtonClick.Subscribe(
            [this](UISIWA::Mode mode) { OnSIWAButtonClick(static_cast<Mode>(mode)); });
    UIPopup::onShow.Subscribe(this, [this](UIPopup* popup) { OnShowPopup(popup); });
    co_await InitCR();
}

engine::Routine FacebookConnect::InitCR() {
    // Missing widgets count as ready, so a scene without one of the buttons doesn't wait forever.
    engine::WaitUntil started([this] {
        // A button in a popup not yet shown starts only when it shows: it is not waited for.
        for (BaseSceneComponent* w :
             {static_cast<BaseSceneComponent*>(ui1.Get()), static_cast<BaseSceneComponent*>(ui2.Get()),
              static_cast<BaseSceneComponent*>(Apple())})
            if (w && w->gameObject()->ActiveInHierarchy() && !w->StartDone()) return false;
        return true;
    });
    co_await started;
    Refresh();
    // Set after Refresh, so code gated on this flag finds the state already settled as Connected
    // or Disconnected.
    initialised = true;
    engine::Debug::Log(std::string("[FacebookConnect] Ready: ") +
                       (currentState == State::Connected ? "signed in" : "signed out"));
}

// Facebook is asked first: if both wrappers report a sign-in, only its button offers to
// disconnect. isDisabled hides just the offer to connect, so a player who is already signed in can
// still sign out.
void FacebookConnect::Refresh() {
    if (FacebookAssistant::IsLoggedIn()) {
        SetMode(ui1.Get(), Mode::Disconnect);
        SetMode(ui2.Get(), Mode::None);
        SetMode(Apple(), Mode::None);
        currentState = State::Connected;
    } else if (SIWAAssistant::IsLoggedIn()) {
        SetMode(ui1.Get(), Mode::None);
        SetMode(ui2.Get(), Mode::None);
        SetMode(Apple(), Mode::Disconnect);
        currentState = State::Connected;
    } else {
        const Mode mode = isDisabled ? Mode::None : Mode::Connect;
        SetMode(ui1.Get(), mode);
        SetMode(ui2.Get(), mode);
        SetMode(Apple(), mode);
        currentState = State::Disconnected;
    }
}

namespace {

// "SignIn" (with "<which>.success") or "SignOut", with "which".
void LogSignEvent(const char* which, std::optional<bool> success) {
    Analytics::ClearParams();
    Analytics::AddParam("which", which);
    if (success) Analytics::AddParam(std::string(which) + ".success", *success);
    // The test is whether success holds a value, not whether it is true: a failed attempt is still
    // logged as SignIn.
    Analytics::LogEvent(success ? Analytics::EVENT::SignIn : Analytics::EVENT::SignOut);
}

// Builds the callback for the end of an attempt, run on success and failure alike. It lifts the
// banner suppression that the button handlers switch on, so a login path that skipped it would
// leave banners suppressed. The text behind which is not copied: pass a string literal.
std::function<void(bool)> AttemptDone(const char* which) {
    return [which](bool success) {
        FacebookConnect::onConnectAttemptDone.Raise(success);
        Banners::Supress(false);
        LogSignEvent(which, success);
    };
}

} // namespace

// A press reported with any other mode, such as Connecting, does nothing, so it can't start a
// second attempt.
void FacebookConnect::OnButtonClick(Mode mode) {
    if (mode == Mode::Disconnect) {
        SetMode(ui1.Get(), Mode::Disconnecting);
        SetMode(ui2.Get(), Mode::None);
        StartCoroutine(FacebookLogoutCR([] {
            onDisconnectDone.Raise();
            LogSignEvent("facebook", std::nullopt);
        }));
    } else if (mode == Mode::Connect) {
        SetMode(ui1.Get(), Mode::Connecting);
        SetMode(ui2.Get(), Mode::Connecting);
        Banners::Supress(true);
        StartCoroutine(FacebookLoginCR(AttemptDone("facebook")));
    }
}

void FacebookConnect::OnSIWAButtonClick(Mode mode) {
    if (mode == Mode::Disconnect) {
        SetMode(ui1.Get(), Mode::Disconnecting);
        SetMode(ui2.Get(), Mode::None);
        SetMode(Apple(), Mode::Disconnecting);
        StartCoroutine(SIWALogoutCR([] {
            onDisconnectDone.Raise();
            LogSignEvent("siwa", std::nullopt);
        }));
    } else if (mode == Mode::Connect) {
        // All three buttons turn busy together; FinishLogin later gives each its final mode,
        // whatever the outcome.
        SetMode(ui1.Get(), Mode::Connecting);
        SetMode(ui2.Get(), Mode::Connecting);
        SetMode(Apple(), Mode::Connecting);
        Banners::Supress(true);
        StartCoroutine(SIWALoginCR(AttemptDone("siwa")));
    }
}

void FacebookConnect::OnShowPopup(UIPopup* popup) {
    UIPopups* popups = UIPopups::Find();
    // Acts only when nobody is signed in and no cloud player is left, so it can't overwrite the
    // busy modes of a running attempt. A sign-out leaves the buttons at None, and this is what
    // offers Connect again when a popup next opens.
    if (!popups || !popup || currentState != State::Disconnected || PlayFabPlayer::CurrentPlayer()) return;
    if (popup == popups->settingsPopup.Get()) {
        SetMode(ui1.Get(), isDisabled ? Mode::None : Mode::Connect);
        SetMode(Apple(), isDisabled ? Mode::None : Mode::Connect);
    } else if (popup == popups->facebookPopup.Get()) {
        // The sign-in popup's button follows the sign-in state too, so it is back after a sign-out.
        SetMode(ui2.Get(), isDisabled ? Mode::None : Mode::Connect);
    }
}

engine::Routine FacebookConnect::FacebookLoginCR(std::function<void(bool)> done) {
    currentState = State::Connecting;
    if (FacebookAssistant::InstanceExists()) {
        std::vector<std::string> permissions{"public_profile"};
        std::function<void(bool)> ignored = [](bool) {};
        co_await FacebookAssistant::Instance()->LogInWithReadPermissions(std::move(permissions),
                                                                         std::move(ignored));
    }
    // The result comes from IsLoggedIn, not from the wrapper's callback. With no wrapper the
    // attempt ends through this same call, so done still runs.
    FinishLogin(FacebookAssistant::IsLoggedIn(), false, done);
}

// After a Facebook success ui1 gets Disconnect and the other two None; after an Apple success the
// Apple button gets Disconnect instead. A failure puts all three back to Connect.
void FacebookConnect::FinishLogin(bool signedIn, bool apple, const std::function<void(bool)>& done) {
    const Mode signedInAs = signedIn ? Mode::Disconnect : Mode::Connect;
    const Mode other = signedIn ? Mode::None : Mode::Connect;
    SetMode(ui1.Get(), apple ? other : signedInAs);
    SetMode(ui2.Get(), other);
    SetMode(Apple(), apple ? signedInAs : other);
    currentState = signedIn ? State::Connected : State::Disconnected;
    if (done) done(signedIn);
}

void FacebookConnect::FinishLogout(const std::function<void()>& done) {
    SetMode(ui1.Get(), Mode::None);
    SetMode(ui2.Get(), Mode::None);
    SetMode(Apple(), Mode::None);
    currentState = State::Disconnected;
    // Runs last, so listeners to the event it raises already read Disconnected.
    if (done) done();
}

engine::Routine FacebookConnect::FacebookLogoutCR(std::function<void()> done) {
    currentState = State::Disconnecting;
    if (FacebookAssistant::IsLoggedIn() && FacebookAssistant::InstanceExists())
        FacebookAssistant::Instance()->Logout();
    SetMode(ui1.Get(), Mode::None);
    SetMode(ui2.Get(), Mode::None);
    SetMode(Apple(), Mode::None);
    currentState = State::Disconnected;
    if (done) done();
    // All the work is done by now; the await is what makes this function a coroutine, as its
    // return type needs.
    co_await engine::NextFrame();
}

engine::Routine FacebookConnect::SIWALoginCR(std::function<void(bool)> done) {
    currentState = State::Connecting;
    std::function<void(bool)> ignored = [](bool) {};
    co_await SIWAAssistant::Login(std::move(ignored));
    FinishLogin(SIWAAssistant::IsLoggedIn(), true, done);
}

engine::Routine FacebookConnect::SIWALogoutCR(std::function<void()> done) {
    currentState = State::Disconnecting;
    if (SIWAAssistant::IsLoggedIn()) SIWAAssistant::Logout();
    FinishLogout(done);
    co_await engine::NextFrame();
}
