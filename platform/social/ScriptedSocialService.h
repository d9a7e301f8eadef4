#pragma once
// The tests' social network: each sign-in and graph query answers as the test scripted it (success,
// cancel, error, an empty body, never), at once or after a number of Step calls (one per frame); the
// graph answers are set per query prefix; every call is recorded.
#include "platform/records/FrameQueue.h"
#include "platform/social/SocialService.h"

#include <map>
#include <vector>

namespace platform {

class ScriptedSocialService : public SocialService {
public:
    enum class Outcome { Success, Cancel, Error, EmptyBody, Never };

    Outcome loginOutcome = Outcome::Success;
    Outcome apiOutcome = Outcome::Success;
    int delayFrames = 0;
    int initDelayFrames = 0;
    std::string userId = "U1";
    // Query prefix -> raw answer of a successful query.
    std::map<std::string, std::string> graph = {{"/me", R"({"id":"U1","name":"Ada"})"}};
    std::vector<std::string> calls; // "init", "login", "logout", "api <query>", "share"

    void Init(std::function<void()> initialised) override;
    bool IsInitialized() const override { return initialised_; }
    void ActivateApp() override { calls.push_back("activate"); }
    std::string AppId() const override { return "test-app"; }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Done done) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return loggedIn; }
    std::optional<SocialAccessToken> CurrentAccessToken() const override;

    void API(const std::string& query, const std::string& method, Done done) override;
    void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                   const std::string& pictureUrl, Done done) override;

    // One frame.
    void Step() { queue_.Step(); }

    bool loggedIn = false;
    bool hasToken = true; // signed in with no token to hand (a broken SDK state)
    std::string token = "secret-token-1";
    int Pending() const { return queue_.Pending(); }

private:
    // The scripted answer of a sign-in or a query (a success is filled by `success`).
    void Answer(Outcome outcome, Done done, std::function<void(SocialResult&)> success);
    FrameQueue queue_;
    bool initialised_ = false;
};

} // namespace platform
