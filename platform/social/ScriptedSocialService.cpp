/*
 * Turns scripted outcomes into SocialResults, delivered through one frame queue. Sign-in and graph
 * queries share Answer, Init queues with its own delay, and ShareLink answers before it returns. A
 * sign-in takes effect only when its queued answer runs, so a test with a delay has to Step
 * through it first.
 */
#include "platform/social/ScriptedSocialService.h"

namespace platform {

// Outcome and delay are fixed when the call is made; changing the script later doesn't touch
// answers already queued. `done` is called unchecked, so it must not be empty.
void ScriptedSocialService::Answer(Outcome outcome, Done done, std::function<void(SocialResult&)> success) {
    queue_.Later(outcome == Outcome::Never ? -1 : delayFrames, [outcome, done, success] {
        SocialResult result;
        switch (outcome) {
        case Outcome::Success:
            success(result);
            break;
        case Outcome::Cancel:
            result.cancelled = true;
            break;
        case Outcome::Error:
            result.error = "scripted error";
            break;
        // The result stays as constructed: no text, no error, not cancelled.
        case Outcome::EmptyBody:
        case Outcome::Never:
            break;
        }
        done(result);
    });
}

void ScriptedSocialService::Init(std::function<void()> initialised) {
    calls.push_back("init");
    queue_.Later(initDelayFrames, [this, initialised] {
        initialised_ = true;
        if (initialised) initialised();
    });
}

void ScriptedSocialService::LogInWithReadPermissions(const std::vector<std::string>&, Done done) {
    calls.push_back("login");
    Answer(loginOutcome, std::move(done), [this](SocialResult& result) {
        // Reached on Success alone; a cancel or error leaves an earlier sign-in standing.
        loggedIn = true;
        result.rawResult = R"({"granted_permissions":"public_profile"})";
    });
}

void ScriptedSocialService::LogOut() {
    calls.push_back("logout");
    loggedIn = false;
}

std::optional<SocialAccessToken> ScriptedSocialService::CurrentAccessToken() const {
    if (!loggedIn || !hasToken) return std::nullopt;
    return SocialAccessToken{token, userId, engine::DateTime(2030, 1, 1, 0, 0, 0)};
}

void ScriptedSocialService::API(const std::string& query, const std::string&, Done done) {
    calls.push_back("api " + query);
    Answer(apiOutcome, std::move(done), [this, query](SocialResult& result) {
        std::string best;
        // The longest matching prefix wins: with "/me" and "/me/friends" set,
        // "/me/friends?limit=5" matches both, and the 11-character one replaces the 3-character
        // one.
        for (const auto& [prefix, raw] : graph)
            if (query.rfind(prefix, 0) == 0 && prefix.size() >= best.size()) {
                best = prefix;
                result.rawResult = raw;
            }
        if (best.empty()) result.error = "unknown query";
    });
}

void ScriptedSocialService::ShareLink(const std::string&, const std::string&, const std::string&,
                                      const std::string&, Done done) {
    calls.push_back("share");
    SocialResult result;
    result.rawResult = R"({"postId":"1"})";
    done(result);
}

} // namespace platform
