/*
 * Signs a player in against an account kept in the cloud folder's database. The database holds the
 * account and the hashes of tokens, a file remembers which account this data folder is signed in
 * to, and the token's text stays in memory. Init restores the session from that file, a login asks
 * the presenter for a name, and LogOut ends the session. If the database can't be opened at start,
 * the token is marked pending and later calls try to store it.
 */
#include "platform/social/LocalSocialService.h"

#include "engine/core/Debug.h"
#include "engine/core/WallClock.h"
#include "engine/io/Folders.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

namespace platform {

namespace {

// One presenter serves all instances of the service.
LocalSocialService::Presenter& ThePresenter() {
    static LocalSocialService::Presenter presenter;
    return presenter;
}

} // namespace

LocalSocialService::LocalSocialService(std::filesystem::path cloudFolder, std::filesystem::path rememberFile,
                                       std::string appId)
    : db_(std::move(cloudFolder)), rememberFile_(std::move(rememberFile)), appId_(std::move(appId)) {}

void LocalSocialService::SetPresenter(Presenter presenter) {
    ThePresenter() = std::move(presenter);
}

std::filesystem::path LocalSocialService::DefaultRememberFile() {
    return engine::Folders::PersistentDataPath() / "SocialAccount.txt";
}

// The first row counts as the folder's only account. A failed query and an empty table both give
// nullopt, so Init also asks IsOpen() to tell them apart.
std::optional<std::pair<std::string, std::string>> LocalSocialService::Account() {
    auto rows = db_.Query("SELECT id, name FROM social_account LIMIT 1");
    if (!rows || rows->empty()) return std::nullopt;
    return std::make_pair((*rows)[0][0], (*rows)[0][1]);
}

bool LocalSocialService::IssueToken(const std::string& accountId) {
    std::string token = CloudDatabase::RandomHex(24);
    if (!db_.Write({{"INSERT INTO social_token (hash, account) VALUES (?1, ?2)",
                     {CloudDatabase::Hash(token), accountId}}}))
        return false;
    // Set only after the hash is stored, so a failed write leaves any earlier token in place.
    token_ = SocialAccessToken{token, accountId, engine::WallClock::UtcNow().AddDays(60)};
    return true;
}

void LocalSocialService::Remember(const std::string& accountId) const {
    std::error_code ec;
    // An empty id means signed out, which is recorded by having no file.
    if (accountId.empty()) {
        std::filesystem::remove(rememberFile_, ec);
        return;
    }
    std::ofstream out(rememberFile_, std::ios::trunc);
    out << accountId << '\n';
    if (!out) engine::Debug::LogError("[LocalSocialService] Could not write " + rememberFile_.string());
}

// Restores the session on the first call only; later calls just run the callback. The callback
// runs before Init returns, whether or not anyone is signed in.
void LocalSocialService::Init(std::function<void()> initialised) {
    if (!initialised_) {
        initialised_ = true;
        std::ifstream in(rememberFile_);
        std::string remembered;
        if (in && std::getline(in, remembered) && !remembered.empty()) {
            auto account = Account();
            if (!account && !db_.IsOpen()) {
                // The cloud file can't be read now (its one log line names it): the player stays signed
                // in, and the token is stored once the file can be written again.
                token_ = SocialAccessToken{CloudDatabase::RandomHex(24), remembered,
                                           engine::WallClock::UtcNow().AddDays(60)};
                tokenPending_ = true;
            } else if (account && account->first == remembered) {
                accountName_ = account->second;
                // An earlier run's token can't be recovered from its hash, so a new one is issued.
                IssueToken(remembered);
            } else {
                // The cloud folder no longer knows that account: this data folder is signed out.
                Remember({});
            }
        }
    }
    if (initialised) initialised();
}

void LocalSocialService::LogInWithReadPermissions(const std::vector<std::string>&, Done done) {
    auto account = Account();
    // The presenter may keep this function and call it later; it captures this, so the service
    // must still exist then.
    auto answer = [this, done](std::optional<std::string> name) {
        SocialResult result;
        if (!name) {
            result.cancelled = true;
            result.error = "Cancelled";
            return done(result);
        }
        // Looked up again because the account may have changed while the presenter waited. An
        // existing id is reused, so a new name goes to the same account.
        auto existing = Account();
        std::string id = existing ? existing->first : CloudDatabase::RandomHex(6);
        std::string trimmed = *name;
        // Only trailing spaces go: "Ann  " becomes "Ann", while spaces alone fall back to the
        // existing name, or "Player" for a new account.
        while (!trimmed.empty() && trimmed.back() == ' ')
            trimmed.pop_back();
        if (trimmed.empty()) trimmed = existing ? existing->second : "Player";
        // No token is issued unless the account row was written, and the name and remembered id
        // change only when both steps succeed.
        bool ok = db_.Write({{"INSERT OR REPLACE INTO social_account (id, name) VALUES (?1, ?2)",
                              {id, trimmed}}}) &&
                  IssueToken(id);
        if (!ok) {
            result.error = "The cloud folder could not be written";
            return done(result);
        }
        accountName_ = trimmed;
        Remember(id);
        result.rawResult = nlohmann::json{{"user_id", id}, {"granted_permissions", "public_profile"}}.dump();
        done(result);
    };
    // Without a presenter nobody can give a name, so the login ends as cancelled.
    if (!ThePresenter()) return answer(std::nullopt);
    ThePresenter()(account ? account->second : std::string(), answer);
}

std::optional<SocialAccessToken> LocalSocialService::CurrentAccessToken() const {
    // Each look at the token retries a pending store; the token is returned even if that fails.
    StorePendingToken();
    return token_;
}

void LocalSocialService::StorePendingToken() const {
    if (!tokenPending_ || !token_) return;
    // The flag is cleared only after a successful write, so a failure is tried again at the next
    // call.
    if (db_.Write({{"INSERT OR REPLACE INTO social_token (hash, account) VALUES (?1, ?2)",
                    {CloudDatabase::Hash(token_->tokenString), token_->userId}}}))
        tokenPending_ = false;
}

// Ends the session for this data folder only: the account row and token hashes stay in the
// database, so a later login can find the same account.
void LocalSocialService::LogOut() {
    token_.reset();
    tokenPending_ = false;
    Remember({});
}

void LocalSocialService::API(const std::string& query, const std::string&, Done done) {
    SocialResult result;
    if (!token_) {
        result.error = "Not signed in";
        return done(result);
    }
    StorePendingToken();
    // The name is still empty after a start without a readable database. The id check keeps
    // another account's name from being given to this token.
    if (accountName_.empty())
        if (auto account = Account(); account && account->first == token_->userId)
            accountName_ = account->second;
    // Each test is a starts-with match, so the longer paths must come before "/me", which would
    // match them too. "/me?fields=name" reaches that last one.
    if (query.rfind("/me/permissions", 0) == 0) {
        result.rawResult = R"({"data":[{"permission":"public_profile","status":"granted"}]})";
    } else if (query.rfind("/me/friends", 0) == 0) {
        result.rawResult = R"({"data":[],"summary":{"total_count":0}})";
    } else if (query.rfind("/me", 0) == 0) {
        result.rawResult = nlohmann::json{{"id", token_->userId}, {"name", accountName_}}.dump();
    } else {
        result.error = "Unknown query";
    }
    done(result);
}

void LocalSocialService::ShareLink(const std::string&, const std::string&, const std::string&,
                                   const std::string&, Done done) {
    // Nothing is shared here: the arguments are ignored and the caller is told at once that the
    // share was cancelled.
    SocialResult result;
    result.cancelled = true;
    done(result);
}

} // namespace platform
