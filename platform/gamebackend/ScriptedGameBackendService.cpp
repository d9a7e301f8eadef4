/*
 * Plays the backend from public maps that a test can fill and inspect. An operation first records
 * its call, then gives Answer the work to do; Answer swaps in a failure if the settings ask for
 * one and puts the result in the frame queue. The work looks at the sign-in and the data when it
 * runs, not when the operation was called, so changes made during a delay count. The lambdas copy
 * their arguments, since the caller's may be gone by then.
 */
#include "platform/gamebackend/ScriptedGameBackendService.h"

#include <algorithm>

namespace platform {

namespace {

// Codes other than ServiceUnavailable carry 400, NotAuthenticated included.
GameBackendError Failure(GameBackendErrorCode code) {
    GameBackendError error;
    error.error = code;
    error.errorMessage = "scripted " + ToString(code);
    error.httpCode = code == GameBackendErrorCode::ServiceUnavailable ? 503 : 400;
    error.httpStatus = code == GameBackendErrorCode::ServiceUnavailable ? "ServiceUnavailable" : "BadRequest";
    return error;
}

GameBackendError NotSignedIn() {
    return Failure(GameBackendErrorCode::NotAuthenticated);
}

} // namespace

void ScriptedGameBackendService::Answer(const std::string& operation, std::function<void()> work,
                                        Failed failed) {
    // The lookup adds a default entry for an operation the test hasn't configured: no delay and no
    // failure.
    FailSettings& s = settings[operation];
    std::function<void()> run = std::move(work);
    if (s.fail) {
        GameBackendErrorCode code = *s.fail;
        // The failure is used up when the operation is called, not when it answers. Of two calls
        // made before a Step, the first fails and the second does its work. The code is copied
        // beforehand because reset empties it.
        if (s.failOnce) s.fail.reset();
        run = [failed, code] { failed(Failure(code)); };
    }
    // `never` wins over the delay and also holds back a scripted failure, though a failOnce one is
    // already spent.
    queue_.Later(s.never ? -1 : s.delayFrames, std::move(run));
}

// Calls are recorded before they are answered, so waiting and failed ones count too.
int ScriptedGameBackendService::Count(const std::string& operation) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.operation == operation; }));
}

void ScriptedGameBackendService::Login(GameBackendCredential, const std::string& credential,
                                       bool createAccount, Done<GameBackendLoginResult> done, Failed failed) {
    // The kind is ignored: the same text given as a Facebook token or as a custom id is one
    // credential here.
    calls.push_back({"login", {}, {}, credential});
    Answer(
        "login",
        [this, credential, createAccount, done, failed] {
            GameBackendLoginResult result;
            auto it = players.find(credential);
            if (it == players.end()) {
                // An empty credential is refused even with createAccount, and the refusal ends an
                // earlier sign-in.
                if (!createAccount || credential.empty()) {
                    loggedInPlayer.clear();
                    return failed(Failure(GameBackendErrorCode::AccountNotFound));
                }
                it = players.emplace(credential, "P-" + credential).first;
                result.newlyCreated = true;
            }
            // Taken from the map, not built from the credential: after Link, "abc" may lead to
            // "P-xyz".
            result.playFabId = it->second;
            result.sessionTicket = "ticket-" + credential;
            loggedInPlayer = result.playFabId;
            done(result);
        },
        [this, failed](const GameBackendError& e) {
            // A scripted failure skips the work above, so the sign-out has to be repeated here for
            // both kinds of failed login to leave nobody signed in.
            loggedInPlayer.clear();
            failed(e);
        });
}

void ScriptedGameBackendService::Link(GameBackendCredential, const std::string& credential, bool,
                                      Done<bool> done, Failed failed) {
    calls.push_back({"link", {}, {}, credential});
    Answer(
        "link",
        [this, credential, done, failed] {
            if (loggedInPlayer.empty()) return failed(NotSignedIn());
            // Takes the credential over whoever held it, as forceLink is ignored. To see
            // LinkedAccountAlreadyClaimed, a test sets it as the "link" failure.
            players[credential] = loggedInPlayer;
            done(true);
        },
        failed);
}

void ScriptedGameBackendService::Unlink(GameBackendCredential, Done<bool> done, Failed failed) {
    calls.push_back({"unlink", {}, {}, {}});
    Answer(
        "unlink",
        [this, done, failed] {
            // Checked when the answer comes: forgetting the credentials during the delay turns it
            // into NotAuthenticated. `players` isn't changed, so the credential still leads to its
            // player.
            if (loggedInPlayer.empty()) return failed(NotSignedIn());
            done(true);
        },
        failed);
}

void ScriptedGameBackendService::UpdateUserData(const GameBackendData& values,
                                                const std::vector<std::string>& keysToRemove, Done<bool> done,
                                                Failed failed) {
    calls.push_back({"setUserData", values, keysToRemove, {}});
    Answer(
        "setUserData",
        [this, values, keysToRemove, done, failed] {
            if (loggedInPlayer.empty()) return failed(NotSignedIn());
            GameBackendData& record = data[loggedInPlayer];
            for (const auto& [key, value] : values)
                record[key] = value;
            // Erasing after writing matches LocalGameBackendService: a key in both lists ends up
            // absent.
            for (const std::string& key : keysToRemove)
                record.erase(key);
            done(true);
        },
        failed);
}

void ScriptedGameBackendService::UpdateUserDataIf(const GameBackendData& expected,
                                                  const GameBackendData& values, Done<bool> done,
                                                  Failed failed) {
    calls.push_back({"setUserDataIf", values, {}, {}});
    Answer(
        "setUserDataIf",
        [this, expected, values, done, failed] {
            if (loggedInPlayer.empty()) return failed(NotSignedIn());
            GameBackendData& record = data[loggedInPlayer];
            // All comparisons finish before the first write, so a mismatch leaves the record's
            // values as they were. As in the local service, a missing key equals empty text.
            for (const auto& [key, text] : expected) {
                auto it = record.find(key);
                if ((it == record.end() ? std::string() : it->second) != text) return done(false);
            }
            for (const auto& [key, value] : values)
                record[key] = value;
            done(true);
        },
        failed);
}

void ScriptedGameBackendService::GetUserData(const std::optional<std::vector<std::string>>& keys,
                                             Done<GameBackendData> done, Failed failed) {
    // Null keys are recorded as an empty list, so the record looks alike for "all" and "none"; the
    // answer below still tells them apart.
    calls.push_back({"getUserData", {}, keys.value_or(std::vector<std::string>{}), {}});
    Answer(
        "getUserData",
        [this, keys, done, failed] {
            if (loggedInPlayer.empty()) return failed(NotSignedIn());
            GameBackendData out;
            for (const auto& [key, value] : data[loggedInPlayer])
                if (!keys || std::find(keys->begin(), keys->end(), key) != keys->end()) out[key] = value;
            done(out);
        },
        failed);
}

void ScriptedGameBackendService::GetTitleData(const std::optional<std::vector<std::string>>& keys,
                                              Done<GameBackendData> done, Failed failed) {
    calls.push_back({"getTitleData", {}, keys.value_or(std::vector<std::string>{}), {}});
    Answer(
        "getTitleData",
        [this, keys, done] {
            // No sign-in check, as title data belongs to no player.
            GameBackendData out;
            for (const auto& [key, value] : titleData)
                if (!keys || std::find(keys->begin(), keys->end(), key) != keys->end()) out[key] = value;
            done(out);
        },
        failed);
}

void ScriptedGameBackendService::GetAccountInfo(Done<GameBackendAccountInfo> done, Failed failed) {
    calls.push_back({"getAccountInfo", {}, {}, {}});
    Answer(
        "getAccountInfo",
        [this, done, failed] {
            if (loggedInPlayer.empty()) return failed(NotSignedIn());
            // Only the id is filled in; linked ids and dates stay unset.
            GameBackendAccountInfo info;
            info.playFabId = loggedInPlayer;
            done(info);
        },
        failed);
}

} // namespace platform
