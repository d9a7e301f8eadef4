#pragma once
// The studio's module over the Apple sign-in plug-in: a login and a credential-state query as routines
// that wait for the plug-in's answer and report it, and a debug page that drives both. Nothing in the
// game's own flow uses it (the settings' Apple button goes through SIWAAssistant).
#include "devtools/IControlPanelDrawer.h"
#include "foundation/BaseSceneComponent.h"

#include "platform/applesignin/SignInWithApple.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace Common {

class SIWA : public BaseSceneComponent, public IControlPanelDrawer {
public:
    using CallbackArgs = platform::SignInWithAppleCallbackArgs;
    using Callback = std::function<void(bool success, const CallbackArgs& args)>;

    // Canned answers for a machine without Apple's service (the desktop's plug-in answers with them).
    struct EditorBehaviour {
        struct Login {
            bool success = true;
            bool useDeviceIdAsUserId = true;
            std::string userId = "001427.5f3c0a9be2d84c61a7e09b3f4d6c2e18.0931";
            std::string idToken = "eyJraWQiOiJsb2NhbCIsImFsZyI6Im5vbmUifQ.eyJzdWIiOiJsb2NhbCJ9.bG9jYWw";
        } login;
        struct GetCredentialState {
            platform::UserCredentialState credentialState = platform::UserCredentialState::Authorized;
        } getCredentialState;
    };

    // The component, set when it wakes.
    static SIWA* Instance() { return instance.Get(); }

    // Raised after every login and every credential-state query, with the plug-in's answer.
    static inline engine::Event<bool, const CallbackArgs&> OnLoginEvent;
    static inline engine::Event<bool, const CallbackArgs&> OnGetCredentialStateEvent;

    static bool IsDoingLogin() { return isDoingLogin; }
    static bool IsDoingGetCredentialState() { return isDoingGetCredentialState; }
    static bool IsDoingOperation() { return isDoingLogin || isDoingGetCredentialState; }

    void Awake() override;
    void OnDestroy() override;

    // Runs the plug-in's login and reports its answer (the callback may be empty). A login started while
    // one runs starts another plug-in login.
    engine::Routine Login(Callback callback);
    // Runs the plug-in's credential-state query for the user; ends at once, calling nothing, while
    // another query runs.
    engine::Routine GetCredentialState(std::string userId, Callback callback);

    // One line for logs and the debug page; the identity token itself is never written, only whether
    // the record holds one.
    static std::string CallbackArgsToString(const CallbackArgs& args);

    // ---- Debug page ----
    void Init() override;
    void Draw(const engine::Rect& rect) override;

    EditorBehaviour editorBehaviour;
    platform::SignInWithApple* signInWithApple = nullptr;
    std::optional<CallbackArgs> _loginArgs;
    std::optional<CallbackArgs> _getCredentialStateArgs;

private:
    // Waits for the plug-in's answer on `success` or its error event, then reports it.
    engine::Routine Run(platform::SignInWithApple::Callback platform::SignInWithApple::*success,
                        std::function<void()> start, bool& busy, Callback callback,
                        engine::Event<bool, const CallbackArgs&>& raised);

    static inline engine::Ref<SIWA> instance;
    static inline bool isDoingLogin = false;
    static inline bool isDoingGetCredentialState = false;
    bool pageInitialised_ = false;
};

} // namespace Common

// An editor-only component with the answers an editor run would give; nothing reads it.
class SIWAInEditor : public BaseSceneComponent {
public:
    enum class UserCredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };

    bool loginSuccess = true;
    UserCredentialState getCredentialState = UserCredentialState::Authorized;
};
