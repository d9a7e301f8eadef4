/*
 * Decides which sign-in component an object gets, turns the enum values into text, and runs the
 * desktop's canned sign-in. A request there is queued with the frame it was made in; Update later
 * takes out the due ones and runs them, each raising one event. The queued closures read the
 * canned answers when they run, so UseCannedAnswers still affects requests already waiting.
 */
#include "platform/applesignin/SignInWithApple.h"

#include "platform/applesignin/LocalSignInWithApple.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <vector>

namespace platform {

namespace {

SignInWithApple::Factory& InstalledFactory() {
    static SignInWithApple::Factory factory;
    return factory;
}

} // namespace

const char* ToString(UserCredentialState state) {
    switch (state) {
    case UserCredentialState::Revoked:
        return "Revoked";
    case UserCredentialState::Authorized:
        return "Authorized";
    case UserCredentialState::NotFound:
        return "NotFound";
    }
    // Reached only by a value outside the enum, such as one cast from an int.
    return "Unknown";
}

const char* ToString(UserDetectionStatus status) {
    switch (status) {
    case UserDetectionStatus::LikelyReal:
        return "LikelyReal";
    case UserDetectionStatus::Unknown:
        return "Unknown";
    case UserDetectionStatus::Unsupported:
        return "Unsupported";
    }
    return "Unknown";
}

SignInWithApple* SignInWithApple::AddTo(engine::GameObject& owner) {
    // An empty std::function tests false, so a null Install leads to the local component.
    if (const Factory& factory = InstalledFactory()) return factory(owner);
    return owner.AddComponent<LocalSignInWithApple>();
}

void SignInWithApple::Install(Factory factory) {
    InstalledFactory() = std::move(factory);
}

// ---- The desktop's plug-in ----

void LocalSignInWithApple::UseCannedAnswers(const Args& login, bool loginSuccess,
                                            UserCredentialState credentialState) {
    login_ = login;
    loginSuccess_ = loginSuccess;
    credentialState_ = credentialState;
}

void LocalSignInWithApple::Login() {
    asked_.push_back({engine::Time::FrameCount(), [this] {
                          if (loginSuccess_) {
                              onLogin.Raise(login_);
                          } else {
                              Args failed;
                              failed.error = "The login was refused";
                              onError.Raise(failed);
                          }
                      }});
}

void LocalSignInWithApple::GetCredentialState(const std::string& /*userId*/) {
    asked_.push_back({engine::Time::FrameCount(), [this] {
                          Args answer;
                          answer.credentialState = credentialState_;
                          onCredentialState.Raise(answer);
                      }});
}

void LocalSignInWithApple::Update() {
    const std::int64_t now = engine::Time::FrameCount();
    // Due answers are moved out before any runs: one that calls Login() adds to asked_, which must
    // not happen while erase_if walks it.
    std::vector<std::function<void()>> due;
    std::erase_if(asked_, [&](Asked& asked) {
        // A request from frame 10 stays through the update of frame 10 and is taken in that of
        // frame 11.
        if (asked.frame >= now) return false;
        due.push_back(std::move(asked.answer));
        return true;
    });
    // An answer may ask again; that waits for the next frame.
    for (auto& answer : due)
        answer();
}

} // namespace platform
