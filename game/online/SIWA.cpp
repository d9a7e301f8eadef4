/*
 * Wraps the Sign in with Apple plug-in, which answers through events, in routines that can be
 * awaited. Login and GetCredentialState both go through Run, which listens for the success and
 * error events, starts the request, waits frame by frame and then reports to the caller's callback
 * and to a shared event. The debug page subscribes to those shared events and so shows the latest
 * answer whoever asked for it. Awake has to run first, since it creates the plug-in component that
 * the routines use.
 */
#include "online/SIWA.h"

#include "devtools/CP.h"

#include "engine/app/SystemInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"

#include <memory>

namespace Common {

namespace {

std::string TF(bool b) {
    return b ? "True" : "False";
}

// A listener on one of the plug-in's events for as long as a routine waits: it goes when the routine
// ends, however it ends (answered, or its host gone).
class Listening {
public:
    using Event = platform::SignInWithApple::Callback;
    // Subscribes at once and keeps the token, which the destructor needs to remove exactly this
    // handler.
    Listening(platform::SignInWithApple* plugin, Event platform::SignInWithApple::*event,
              std::function<void(const platform::SignInWithAppleCallbackArgs&)> handler)
        : plugin_(plugin), event_(event), token_((plugin->*event).Subscribe(std::move(handler))) {}
    // The plug-in can be gone before the routine is, so it is looked up again through the
    // reference, and nothing is unsubscribed when it no longer exists.
    ~Listening() {
        if (platform::SignInWithApple* plugin = plugin_.Get()) (plugin->*event_).Unsubscribe(token_);
    }
    // A copy would hold the same token and unsubscribe it a second time.
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    engine::Ref<platform::SignInWithApple> plugin_;
    Event platform::SignInWithApple::*event_;
    engine::EventToken token_;
};

// The answer shared between the waiting routine and its two event handlers. `done` ends the wait;
// `success` tells which of the two events came.
struct Outcome {
    bool done = false;
    bool success = false;
    platform::SignInWithAppleCallbackArgs args;
};

} // namespace

// Registers this component as the instance, adds the plug-in to the same game object and hands it
// the answers configured in editorBehaviour. The user id among them is either the device's
// identifier or the configured text, depending on useDeviceIdAsUserId.
void SIWA::Awake() {
    BaseSceneComponent::Awake();
    instance = this;
    signInWithApple = platform::SignInWithApple::AddTo(*gameObject());
    CallbackArgs canned;
    canned.credentialState = editorBehaviour.getCredentialState.credentialState;
    canned.userInfo.userId = editorBehaviour.login.useDeviceIdAsUserId
                                 ? engine::SystemInfo::DeviceUniqueIdentifier()
                                 : editorBehaviour.login.userId;
    canned.userInfo.idToken = editorBehaviour.login.idToken;
    canned.userInfo.userDetectionStatus = platform::UserDetectionStatus::LikelyReal;
    signInWithApple->UseCannedAnswers(canned, editorBehaviour.login.success,
                                      editorBehaviour.getCredentialState.credentialState);
}

void SIWA::OnDestroy() {
    BaseSceneComponent::OnDestroy();
    // Only the registered component clears the shared state. If a second one has awoken since and
    // taken over `instance`, destroying the first leaves the reference and the busy flags alone.
    if (instance.Get() == this) {
        instance.Reset();
        // Routines end with their host; nothing is in flight any more.
        isDoingLogin = false;
        isDoingGetCredentialState = false;
    }
}

engine::Routine SIWA::Login(Callback callback) {
    platform::SignInWithApple* plugin = signInWithApple;
    engine::Routine run = Run(
        &platform::SignInWithApple::onLogin, [plugin] { plugin->Login(); }, isDoingLogin, std::move(callback),
        OnLoginEvent);
    co_await std::move(run);
}

engine::Routine SIWA::GetCredentialState(std::string userId, Callback callback) {
    // A request made while another is running ends here, and its callback is not called. Callers
    // that need an answer have to check the busy state first.
    if (isDoingGetCredentialState) co_return;
    platform::SignInWithApple* plugin = signInWithApple;
    engine::Routine run = Run(
        &platform::SignInWithApple::onCredentialState,
        [plugin, userId] { plugin->GetCredentialState(userId); }, isDoingGetCredentialState,
        std::move(callback), OnGetCredentialStateEvent);
    co_await std::move(run);
}

// `busy` and `raised` are references used again after the wait, so what they refer to has to
// outlive the routine. `success` selects the plug-in event that counts as a good answer; onError
// serves as the failure for both kinds of request.
engine::Routine SIWA::Run(platform::SignInWithApple::Callback platform::SignInWithApple::*success,
                          std::function<void()> start, bool& busy, Callback callback,
                          engine::Event<bool, const CallbackArgs&>& raised) {
    busy = true;
    auto outcome = std::make_shared<Outcome>();
    {
        // Both handlers ignore anything after the first answer, so a late error cannot overwrite a
        // success, or the reverse. They share ownership of the outcome with the routine.
        Listening answered(signInWithApple, success, [outcome](const CallbackArgs& args) {
            if (outcome->done) return;
            *outcome = {true, true, args};
        });
        Listening failed(signInWithApple, &platform::SignInWithApple::onError,
                         [outcome](const CallbackArgs& args) {
                             if (outcome->done) return;
                             *outcome = {true, false, args};
                         });
        // Started only after both listeners are in place, so an answer raised during the call
        // itself is caught; the loop then ends without waiting a frame.
        start();
        while (!outcome->done)
            co_await engine::NextFrame();
    }
    // By now the listeners are gone and the flag is cleared, so the callback sees the operation as
    // finished and may start the next one. The shared event is raised after the callback has
    // returned.
    busy = false;
    if (callback) callback(outcome->success, outcome->args);
    raised.Raise(outcome->success, outcome->args);
}

// The identity token is reduced to "(present)" or "(none)", so its text does not reach the log or
// the page through this string.
std::string SIWA::CallbackArgsToString(const CallbackArgs& args) {
    const auto& info = args.userInfo;
    return "credentialState: " + std::string(platform::ToString(args.credentialState)) +
           " userInfo.userId: " + info.userId + " userInfo.email: " + info.email +
           " userInfo.displayName: " + info.displayName +
           " userInfo.idToken: " + (info.idToken.empty() ? "(none)" : "(present)") +
           " userInfo.error: " + info.error +
           " userInfo.userDetectionStatus: " + platform::ToString(info.userDetectionStatus) +
           " error: " + args.error;
}

// ---- Debug page ----

void SIWA::Init() {
    // A second call would subscribe the handlers again, so setup runs once per component.
    if (pageInitialised_) return;
    pageInitialised_ = true;
    // Failed answers are stored as well, so the page shows the latest result rather than the
    // latest success.
    OnLoginEvent.Subscribe(this, [this](bool, const CallbackArgs& args) { _loginArgs = args; });
    OnGetCredentialStateEvent.Subscribe(
        this, [this](bool, const CallbackArgs& args) { _getCredentialStateArgs = args; });
}

void SIWA::Draw(const engine::Rect& /*rect*/) {
    using engine::Gui;
    const auto cell = CP::LO(0.99f, 0.04f), tall = CP::LO(0.99f, 0.3f);
    Gui::Label("IsDoingLogin: " + TF(IsDoingLogin()), cell);
    Gui::Label("IsDoingGetCredentialState: " + TF(IsDoingGetCredentialState()), cell);
    const bool idle = !IsDoingOperation();

    Gui::Enabled(idle);
    if (Gui::Button("Log in", cell))
        StartCoroutine(Login([](bool success, const CallbackArgs& args) {
            engine::Debug::Log("Login: success=" + TF(success) + " args=" + CallbackArgsToString(args));
            if (!args.error.empty()) engine::Debug::LogError(args.error);
        }));
    Gui::Label(_loginArgs ? CallbackArgsToString(*_loginArgs) : std::string(), tall);

    // The id comes from the last login answer. Until one has delivered an id, the credential state
    // button stays disabled, and an answer with an empty id disables it again.
    const std::string userId = _loginArgs ? _loginArgs->userInfo.userId : std::string();
    Gui::Enabled(idle && !userId.empty());
    if (Gui::Button("Get credential state", cell))
        StartCoroutine(GetCredentialState(userId, [](bool success, const CallbackArgs& args) {
            engine::Debug::Log("GetCredentialState: success=" + TF(success) +
                               " args=" + CallbackArgsToString(args));
            if (!args.error.empty()) engine::Debug::LogError(args.error);
        }));
    Gui::Enabled(idle);
    Gui::Label(_getCredentialStateArgs ? CallbackArgsToString(*_getCredentialStateArgs) : std::string(),
               tall);
    // Switches the GUI back on, so that whatever is drawn after this page is not left disabled
    // while an operation runs.
    Gui::Enabled(true);
}

} // namespace Common
