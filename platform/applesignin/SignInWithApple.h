#pragma once
// The Apple sign-in plug-in as the game's module uses it: a component on the module's own object that
// starts a login or a credential-state query and answers through one of three events (login, credential
// state, error), on the main thread, on a later frame.
//
// LocalSignInWithApple is the desktop game's (it answers with the canned answers it was given, one frame
// later); ScriptedSignInWithApple the tests' (success, an error with a record, or no answer at all).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace platform {

enum class UserCredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };
enum class UserDetectionStatus { LikelyReal = 0, Unknown = 1, Unsupported = 2 };

const char* ToString(UserCredentialState state);
const char* ToString(UserDetectionStatus status);

// What the plug-in reports with every answer.
struct SignInWithAppleCallbackArgs {
    struct UserInfo {
        std::string userId;
        std::string email;
        std::string displayName;
        std::string idToken; // a secret: never logged or shown
        std::string error;
        UserDetectionStatus userDetectionStatus = UserDetectionStatus::LikelyReal;
    };
    UserCredentialState credentialState = UserCredentialState::Revoked;
    UserInfo userInfo;
    std::string error;
};

class SignInWithApple : public engine::Component {
public:
    using Args = SignInWithAppleCallbackArgs;
    using Callback = engine::Event<const Args&>;

    // The three events the module gives the plug-in; each answer raises exactly one of them.
    Callback onLogin;
    Callback onCredentialState;
    Callback onError;

    virtual void Login() = 0;
    virtual void GetCredentialState(const std::string& userId) = 0;

    // The answers a plug-in without a real account service gives (the desktop's); others ignore them.
    virtual void UseCannedAnswers(const Args& /*login*/, bool /*loginSuccess*/,
                                  UserCredentialState /*credentialState*/) {}

    // Adds the installed kind of plug-in to the object (the local one when none was installed).
    using Factory = std::function<SignInWithApple*(engine::GameObject&)>;
    static SignInWithApple* AddTo(engine::GameObject& owner);
    // Null puts the local plug-in back.
    static void Install(Factory factory);
};

} // namespace platform
