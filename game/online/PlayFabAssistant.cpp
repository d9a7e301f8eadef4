/*
 * Wraps the callback-based game backend service in coroutines for logins, linking, unlinking, user
 * and title data and account info. A request function makes a shared Outcome and a start function
 * and hands both to Run, which raises a busy flag, starts the request, waits for the answer,
 * lowers the flag and calls done or failed. Logins also store or clear the player's details, which
 * the static getters return only while the service reports a logged-in client. A missing service
 * ends in the same error path as a failed request.
 */
#include "online/PlayFabAssistant.h"

#include "engine/core/Debug.h"

namespace {

// Gives a missing service the form of an ordinary backend error, so callers need no separate case
// for it.
platform::GameBackendError NoService() {
    platform::GameBackendError error;
    error.error = platform::GameBackendErrorCode::ServiceUnavailable;
    error.errorMessage = "No game backend is installed";
    return error;
}

} // namespace

bool PlayFabAssistant::IsClientLoggedIn() {
    auto* service = platform::GameBackendService::Instance();
    // No installed service counts as not logged in, which makes the getters below return nothing.
    return service && service->IsClientLoggedIn();
}

std::optional<std::string> PlayFabAssistant::PlayFabId() {
    // The service's login state is asked first, so an id kept from an earlier login is not handed
    // out after a logout. InstanceExists comes before any use of Instance, and an empty id counts
    // as none.
    if (!IsClientLoggedIn() || !InstanceExists() || Instance()->playFabId.empty()) return std::nullopt;
    return Instance()->playFabId;
}

std::optional<bool> PlayFabAssistant::NewlyCreated() {
    // None can also come from the member itself, which a failed login resets; callers can't tell
    // that from being logged out.
    if (!IsClientLoggedIn() || !InstanceExists()) return std::nullopt;
    return Instance()->newlyCreated;
}

std::optional<engine::DateTime> PlayFabAssistant::LastLoginTime() {
    if (!IsClientLoggedIn() || !InstanceExists()) return std::nullopt;
    return Instance()->lastLoginTime;
}

std::optional<std::string> PlayFabAssistant::SessionTicket() {
    if (!IsClientLoggedIn() || !InstanceExists() || Instance()->sessionTicket.empty()) return std::nullopt;
    return Instance()->sessionTicket;
}

void PlayFabAssistant::ForgetAllCredentials() {
    // Only this step depends on the service; the stored id is cleared even when none is installed.
    if (auto* service = platform::GameBackendService::Instance()) service->ForgetAllCredentials();
    playFabId.clear();
}

void PlayFabAssistant::LogError(const Error& error) {
    engine::Debug::Log("[PlayFabHelper] Error");
    engine::Debug::LogError("Error (code): " + platform::ToString(error.error));
    engine::Debug::LogError("ErrorMessage: " + error.errorMessage);
    engine::Debug::LogError("HttpCode: " + std::to_string(error.httpCode));
    engine::Debug::LogError("HttpStatus: " + error.httpStatus);
    engine::Debug::LogError("ErrorDetails:");
    // The details as a whole may be absent, and so may a single list inside them, so both are
    // tested before they are dereferenced. An absent list skips just its own key.
    if (!error.errorDetails) {
        engine::Debug::LogError("ErrorDetails is null");
        return;
    }
    for (const auto& [key, list] : *error.errorDetails) {
        engine::Debug::LogError("Detail: [" + key + ", " + (list ? "list" : "null") + "]");
        if (!list) {
            engine::Debug::LogError("list is null");
            continue;
        }
        for (const std::string& item : *list)
            engine::Debug::LogError("List item: " + item);
    }
}

// Null stands for a failed login and wipes all four members, so a failure after an earlier success
// leaves none of the previous player's details behind.
void PlayFabAssistant::StoreLogin(const LoginResult* result) {
    if (result) {
        playFabId = result->playFabId;
        newlyCreated = result->newlyCreated;
        lastLoginTime = result->lastLoginTime;
        sessionTicket = result->sessionTicket;
    } else {
        playFabId.clear();
        newlyCreated.reset();
        lastLoginTime.reset();
        sessionTicket.clear();
    }
}

// The sequence shared by the requests. The outcome is held jointly by this coroutine and the
// callbacks, so an answer always has valid storage to write to. For a successful link, the
// service's callback sets result to true, ok sets success and done, the wait ends, the flag falls
// and done(true) runs.
template <class T>
engine::Routine PlayFabAssistant::Run(bool PlayFabAssistant::*flag, std::shared_ptr<Outcome<T>> outcome,
                                      Start start, OnDone<T> done, OnError failed) {
    this->*flag = true;
    // Used for service failures and for a missing service alike. Logging happens here, so an error
    // reaches the log even when the caller passed no failed callback.
    auto onError = [outcome](const Error& error) {
        outcome->error = error;
        outcome->success = false;
        outcome->done = true;
        LogError(error);
    };
    if (auto* service = platform::GameBackendService::Instance()) {
        start(
            *service,
            [outcome] {
                // Only marks the outcome; the start function must have stored the result before
                // calling this, because done receives whatever the outcome holds.
                outcome->success = true;
                outcome->done = true;
            },
            onError);
    } else {
        // Answers at once, so the wait below finds done already set and failed runs as for any
        // other error.
        onError(NoService());
    }
    // Tests a stored value rather than waiting for a signal, so a service that answers before
    // start returns is handled too. There is no time limit: the flag stays raised until one of the
    // two callbacks has run.
    engine::WaitUntil answered([outcome] { return outcome->done; });
    co_await answered;
    // Lowered before the callbacks, so code in done or failed that checks the flag sees this
    // request as finished and can start the next one.
    this->*flag = false;
    if (outcome->success) {
        if (done) done(outcome->result);
    } else if (failed) {
        failed(outcome->error);
    }
}

// Common body of the three logins: kind selects the credential type and flag the busy member to
// raise. The callbacks capture this in order to store the login, so the component has to outlive
// the request.
engine::Routine PlayFabAssistant::Login(platform::GameBackendCredential kind, bool PlayFabAssistant::*flag,
                                        std::string credential, OnDone<LoginResult> done, OnError failed) {
    auto outcome = std::make_shared<Outcome<LoginResult>>();
    return Run<LoginResult>(
        flag, outcome,
        [this, kind, credential, outcome](platform::GameBackendService& s, std::function<void()> ok,
                                          OnError err) {
            s.Login(
                kind, credential, true,
                [this, outcome, ok](const LoginResult& r) {
                    // Result and stored members are both written before ok, so the caller's done
                    // can already use the getters' data.
                    outcome->result = r;
                    StoreLogin(&r);
                    ok();
                },
                [this, err](const Error& e) {
                    // Cleared before the error is passed on, so failed finds no stored login.
                    StoreLogin(nullptr);
                    err(e);
                });
        },
        std::move(done), std::move(failed));
}

engine::Routine PlayFabAssistant::LoginWithFacebook(std::string accessToken, OnDone<LoginResult> done,
                                                    OnError failed) {
    // The three logins have separate busy flags but write the same stored members, so if two
    // overlap, the last answer decides what is kept.
    return Login(platform::GameBackendCredential::Facebook, &PlayFabAssistant::IsLoggingInWithFacebook,
                 std::move(accessToken), std::move(done), std::move(failed));
}

engine::Routine PlayFabAssistant::LoginWithCustomId(std::string customId, OnDone<LoginResult> done,
                                                    OnError failed) {
    return Login(platform::GameBackendCredential::CustomId, &PlayFabAssistant::IsLoggingInWithCustomId,
                 std::move(customId), std::move(done), std::move(failed));
}

engine::Routine PlayFabAssistant::LoginWithApple(std::string identityToken, OnDone<LoginResult> done,
                                                 OnError failed) {
    return Login(platform::GameBackendCredential::Apple, &PlayFabAssistant::IsLoggingInWithApple,
                 std::move(identityToken), std::move(done), std::move(failed));
}

namespace {

using Kind = platform::GameBackendCredential;

} // namespace

// Defines a link coroutine that takes a force argument and passes it to the service. The bool in
// the service's answer is not read: reaching the success callback is what makes the result true.
// KIND and FLAG must belong to the same credential, as nothing here checks that they match.
#define PLAYFAB_LINK(NAME, KIND, FLAG)                                                                       \
    engine::Routine PlayFabAssistant::NAME(std::string credential, bool force, OnDone<bool> done,            \
                                           OnError failed) {                                                 \
        auto outcome = std::make_shared<Outcome<bool>>();                                                    \
        return Run<bool>(                                                                                    \
            &PlayFabAssistant::FLAG, outcome,                                                                \
            [credential, force, outcome](platform::GameBackendService& s, std::function<void()> ok,          \
                                         OnError err) {                                                      \
                s.Link(                                                                                      \
                    KIND, credential, force,                                                                 \
                    [outcome, ok](const bool&) {                                                             \
                        outcome->result = true;                                                              \
                        ok();                                                                                \
                    },                                                                                       \
                    err);                                                                                    \
            },                                                                                               \
            std::move(done), std::move(failed));                                                             \
    }

PLAYFAB_LINK(LinkCustomId, Kind::CustomId, IsLinkingCustomId)
PLAYFAB_LINK(LinkApple, Kind::Apple, IsLinkingApple)
#undef PLAYFAB_LINK

engine::Routine PlayFabAssistant::LinkFacebook(std::string accessToken, OnDone<bool> done, OnError failed) {
    // Written out because, unlike the macro's functions, it takes no force argument; Link is given
    // false.
    auto outcome = std::make_shared<Outcome<bool>>();
    return Run<bool>(
        &PlayFabAssistant::IsLinkingFacebook, outcome,
        [accessToken, outcome](platform::GameBackendService& s, std::function<void()> ok, OnError err) {
            s.Link(
                Kind::Facebook, accessToken, false,
                [outcome, ok](const bool&) {
                    outcome->result = true;
                    ok();
                },
                err);
        },
        std::move(done), std::move(failed));
}

// Like the link macro but without a credential: the kind alone tells the service what to unlink.
#define PLAYFAB_UNLINK(NAME, KIND, FLAG)                                                                     \
    engine::Routine PlayFabAssistant::NAME(OnDone<bool> done, OnError failed) {                              \
        auto outcome = std::make_shared<Outcome<bool>>();                                                    \
        return Run<bool>(                                                                                    \
            &PlayFabAssistant::FLAG, outcome,                                                                \
            [outcome](platform::GameBackendService& s, std::function<void()> ok, OnError err) {              \
                s.Unlink(                                                                                    \
                    KIND,                                                                                    \
                    [outcome, ok](const bool&) {                                                             \
                        outcome->result = true;                                                              \
                        ok();                                                                                \
                    },                                                                                       \
                    err);                                                                                    \
            },                                                                                               \
            std::move(done), std::move(failed));                                                             \
    }

PLAYFAB_UNLINK(UnlinkFacebook, Kind::Facebook, IsUnlinkingFacebook)
PLAYFAB_UNLINK(UnlinkCustomId, Kind::CustomId, IsUnlinkingCustomId)
PLAYFAB_UNLINK(UnlinkApple, Kind::Apple, IsUnlinkingApple)
#undef PLAYFAB_UNLINK

engine::Routine PlayFabAssistant::SetUserData(Data data, std::vector<std::string> keysToRemove,
                                              OnDone<bool> done, OnError failed) {
    // The start function captures data and keysToRemove by value, because this is a plain function
    // whose parameters end when it returns Run's routine, while the request is still to be
    // answered.
    auto outcome = std::make_shared<Outcome<bool>>();
    return Run<bool>(
        &PlayFabAssistant::IsSettingUserData, outcome,
        [data, keysToRemove, outcome](platform::GameBackendService& s, std::function<void()> ok,
                                      OnError err) {
            s.UpdateUserData(
                data, keysToRemove,
                [outcome, ok](const bool&) {
                    outcome->result = true;
                    ok();
                },
                err);
        },
        std::move(done), std::move(failed));
}

// Succeeding and writing are separate here: when the service answers with written as false, the
// request still counts as a success and done(false) runs, not failed. The busy flag is shared with
// SetUserData, so if the two overlap, the first to finish lowers it for both.
engine::Routine PlayFabAssistant::SetUserDataIf(Data expected, Data data, OnDone<bool> done, OnError failed) {
    auto outcome = std::make_shared<Outcome<bool>>();
    return Run<bool>(
        &PlayFabAssistant::IsSettingUserData, outcome,
        [expected, data, outcome](platform::GameBackendService& s, std::function<void()> ok, OnError err) {
            s.UpdateUserDataIf(
                expected, data,
                [outcome, ok](const bool& written) {
                    outcome->result = written;
                    ok();
                },
                err);
        },
        std::move(done), std::move(failed));
}

// Serves both user and title data; title picks the service call, and keys is passed on unchanged,
// including when it holds no list.
engine::Routine PlayFabAssistant::Read(bool PlayFabAssistant::*flag, bool title,
                                       std::optional<std::vector<std::string>> keys,
                                       std::shared_ptr<Data> into, OnDone<bool> done, OnError failed) {
    auto outcome = std::make_shared<Outcome<bool>>();
    return Run<bool>(
        flag, outcome,
        [title, keys, into, outcome](platform::GameBackendService& s, std::function<void()> ok, OnError err) {
            auto filled = [into, outcome, ok](const Data& data) {
                // A null target drops the data and reports success only. Otherwise the whole
                // content is replaced, not merged, and this happens before ok so that done can
                // read it. After an error the target is left as it was.
                if (into) *into = data;
                outcome->result = true;
                ok();
            };
            if (title)
                s.GetTitleData(keys, filled, err);
            else
                s.GetUserData(keys, filled, err);
        },
        std::move(done), std::move(failed));
}

engine::Routine PlayFabAssistant::GetUserData(std::optional<std::vector<std::string>> keys,
                                              std::shared_ptr<Data> into, OnDone<bool> done, OnError failed) {
    return Read(&PlayFabAssistant::IsGettingUserData, false, std::move(keys), std::move(into),
                std::move(done), std::move(failed));
}

engine::Routine PlayFabAssistant::GetTitleData(std::optional<std::vector<std::string>> keys,
                                               std::shared_ptr<Data> into, OnDone<bool> done,
                                               OnError failed) {
    return Read(&PlayFabAssistant::IsGettingTitleData, true, std::move(keys), std::move(into),
                std::move(done), std::move(failed));
}

engine::Routine PlayFabAssistant::GetAccountInfo(OnDone<platform::GameBackendAccountInfo> done,
                                                 OnError failed) {
    // The info travels inside the outcome, so done receives it directly, whereas the data reads
    // fill a caller's object and give done a bool.
    auto outcome = std::make_shared<Outcome<platform::GameBackendAccountInfo>>();
    return Run<platform::GameBackendAccountInfo>(
        &PlayFabAssistant::IsGettingAccountInfo, outcome,
        [outcome](platform::GameBackendService& s, std::function<void()> ok, OnError err) {
            s.GetAccountInfo(
                [outcome, ok](const platform::GameBackendAccountInfo& info) {
                    outcome->result = info;
                    ok();
                },
                err);
        },
        std::move(done), std::move(failed));
}
