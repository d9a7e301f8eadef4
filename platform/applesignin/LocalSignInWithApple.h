#pragma once
// The desktop's Apple sign-in: there is no Apple account here, so a login answers with the canned record
// it was given and a credential-state query with the canned state, one frame after it was asked, from
// this component's update on the main thread.
#include "platform/applesignin/SignInWithApple.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

class LocalSignInWithApple : public SignInWithApple {
public:
    void Login() override;
    void GetCredentialState(const std::string& userId) override;
    void UseCannedAnswers(const Args& login, bool loginSuccess, UserCredentialState credentialState) override;
    void Update() override;

private:
    Args login_;
    bool loginSuccess_ = true;
    UserCredentialState credentialState_ = UserCredentialState::Authorized;
    struct Asked {
        std::int64_t frame;
        std::function<void()> answer;
    };
    // Answers wait for the first update of a later frame than the one they were asked in.
    std::vector<Asked> asked_;
};

} // namespace platform
