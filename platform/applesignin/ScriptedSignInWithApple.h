#pragma once
// The tests' Apple sign-in: each login and credential-state query answers as scripted (success, error
// with the scripted record, never) after a number of Step calls; every call is recorded.
#include "platform/applesignin/SignInWithApple.h"
#include "platform/records/FrameQueue.h"

#include <vector>

namespace platform {

class ScriptedSignInWithApple : public SignInWithApple {
public:
    enum class Outcome { Success, Error, Never };

    Outcome loginOutcome = Outcome::Success;
    Outcome credentialStateOutcome = Outcome::Success;
    int delayFrames = 1;
    Args loginAnswer;
    Args credentialStateAnswer;
    std::vector<std::string> calls; // "login", "credentialState <user id>"

    void Login() override {
        calls.push_back("login");
        Answer(loginOutcome, onLogin, loginAnswer);
    }
    void GetCredentialState(const std::string& userId) override {
        calls.push_back("credentialState " + userId);
        Answer(credentialStateOutcome, onCredentialState, credentialStateAnswer);
    }
    // One frame.
    void Step() { queue_.Step(); }
    // Raises the error event now, as the plug-in would for any operation.
    void RaiseError(const Args& args) { onError.Raise(args); }

private:
    void Answer(Outcome outcome, Callback& success, const Args& args) {
        if (outcome == Outcome::Never) return;
        Callback* event = outcome == Outcome::Success ? &success : &onError;
        queue_.Later(delayFrames, [event, args] { event->Raise(args); });
    }
    FrameQueue queue_;
};

} // namespace platform
