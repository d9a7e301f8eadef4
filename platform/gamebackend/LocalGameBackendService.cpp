/*
 * Answers the backend operations from tables reached through CloudDatabase. Login turns a
 * credential into a row key, finds or creates that key's player in backend_login and keeps the id
 * in player_, the one piece of sign-in state. The operations on a player's own record check
 * player_ first and answer 401 while it is empty, so Login has to come before them; title data
 * needs no sign-in. Database failures reach the caller as 503 through Unavailable.
 */
#include "platform/gamebackend/LocalGameBackendService.h"

#include "engine/io/Folders.h"

#include <algorithm>

namespace platform {

LocalGameBackendService::LocalGameBackendService(std::filesystem::path cloudFolder, std::string titleId)
    : db_(std::move(cloudFolder)), titleId_(std::move(titleId)) {}

std::filesystem::path LocalGameBackendService::DefaultFolder() {
    return engine::Folders::PersistentDataPath() / "cloud";
}

void LocalGameBackendService::ForgetAllCredentials() {
    // Only the sign-in held in memory goes. The backend_login rows stay, so the same credential
    // finds the same player again.
    player_.clear();
}

GameBackendError LocalGameBackendService::Error(GameBackendErrorCode code, std::string message,
                                                int httpCode) {
    GameBackendError error;
    error.error = code;
    error.errorMessage = std::move(message);
    error.httpCode = httpCode;
    // Derived from httpCode, so the two can't disagree; codes other than 401 and 503 read as
    // "BadRequest".
    error.httpStatus = httpCode == 401   ? "Unauthorized"
                       : httpCode == 503 ? "ServiceUnavailable"
                                         : "BadRequest";
    return error;
}

GameBackendError LocalGameBackendService::Unavailable() const {
    return Error(GameBackendErrorCode::ServiceUnavailable, "The cloud folder could not be read or written",
                 503);
}

// Keeps the kinds apart in the one credential column: custom id "42" and Facebook account "42"
// become "custom:42" and "facebook:42". Link and Unlink build LIKE patterns from these texts, and
// GetAccountInfo cuts them off by length, so a changed prefix must change there too and may hold
// no % or _.
std::string LocalGameBackendService::Prefix(GameBackendCredential kind) {
    switch (kind) {
    case GameBackendCredential::Facebook:
        return "facebook:";
    case GameBackendCredential::CustomId:
        return "custom:";
    case GameBackendCredential::Apple:
        return "apple:";
    }
    return "other:";
}

// Fills `error` only when it returns none; callers may read it only then.
std::optional<std::string> LocalGameBackendService::CredentialKey(GameBackendCredential kind,
                                                                  const std::string& credential,
                                                                  GameBackendError& error) {
    switch (kind) {
    case GameBackendCredential::Facebook: {
        // The table is searched by the token's hash, and the key is built from the account found,
        // not from the token. Two tokens of one account therefore lead to the same player.
        auto rows =
            db_.Query("SELECT account FROM social_token WHERE hash = ?1", {CloudDatabase::Hash(credential)});
        if (!rows) {
            error = Unavailable();
            return std::nullopt;
        }
        if (rows->empty()) {
            error = Error(GameBackendErrorCode::InvalidFacebookToken, "The social access token is not valid",
                          400);
            return std::nullopt;
        }
        return Prefix(kind) + rows->front()[0];
    }
    case GameBackendCredential::CustomId:
        // Without this check, callers with no id would all share the key "custom:" and so one
        // player.
        if (credential.empty()) {
            error = Error(GameBackendErrorCode::Unknown, "A custom id may not be empty", 400);
            return std::nullopt;
        }
        return Prefix(kind) + credential;
    case GameBackendCredential::Apple:
        break;
    }
    // No Apple sign-in on this machine: no identity token can be checked, so none is accepted.
    error = Error(GameBackendErrorCode::Unknown, "Apple identity tokens cannot be checked here", 400);
    return std::nullopt;
}

void LocalGameBackendService::Login(GameBackendCredential kind, const std::string& credential,
                                    bool createAccount, Done<GameBackendLoginResult> done, Failed failed) {
    GameBackendError error;
    auto key = CredentialKey(kind, credential, error);
    if (!key) {
        // A credential that gives no key also ends an earlier sign-in, so the game doesn't go on
        // writing to the previous player's record after a refused switch.
        player_.clear();
        return failed(error);
    }
    auto rows = db_.Query("SELECT player FROM backend_login WHERE credential = ?1", {*key});
    if (!rows) return failed(Unavailable());
    GameBackendLoginResult result;
    if (rows->empty()) {
        if (!createAccount) {
            player_.clear();
            return failed(Error(GameBackendErrorCode::AccountNotFound, "User not found", 400));
        }
        result.playFabId = CloudDatabase::RandomHex(8);
        // Changes only the letters of the hex text: "3fa9" becomes "3FA9". It must happen before
        // the insert, since the stored id is compared as text later.
        std::transform(result.playFabId.begin(), result.playFabId.end(), result.playFabId.begin(), ::toupper);
        // The row is written before player_ is set. If the write fails, nobody is signed in to a
        // new id that no credential leads to.
        if (!db_.Write({{"INSERT INTO backend_login (credential, player) VALUES (?1, ?2)",
                         {*key, result.playFabId}}}))
            return failed(Unavailable());
        result.newlyCreated = true;
    } else {
        result.playFabId = rows->front()[0];
    }
    // Made anew at each sign-in and handed to the caller only; the other operations here go by
    // player_.
    result.sessionTicket = CloudDatabase::RandomHex(16);
    // Set before done runs, because the callback may start the next operation at once and that one
    // checks player_.
    player_ = result.playFabId;
    done(result);
}

void LocalGameBackendService::Link(GameBackendCredential kind, const std::string& credential, bool forceLink,
                                   Done<bool> done, Failed failed) {
    if (player_.empty()) return failed(Error(GameBackendErrorCode::NotAuthenticated, "Not signed in", 401));
    GameBackendError error;
    auto key = CredentialKey(kind, credential, error);
    if (!key) return failed(error);
    auto rows = db_.Query("SELECT player FROM backend_login WHERE credential = ?1", {*key});
    if (!rows) return failed(Unavailable());
    // A credential already linked to this same player passes, so linking twice succeeds. One held
    // by another player needs forceLink.
    if (!rows->empty() && rows->front()[0] != player_ && !forceLink)
        return failed(Error(GameBackendErrorCode::LinkedAccountAlreadyClaimed,
                            "Already linked to another player", 400));
    // The delete comes first, so a player keeps one credential per kind: with "custom:a" stored,
    // linking "b" leaves only "custom:b". In the other order the pattern "custom:%" would delete
    // the new row as well. Taking a credential over from another player relies on the credential
    // being unique in the table, as REPLACE acts only on a conflict.
    if (!db_.Write(
            {{"DELETE FROM backend_login WHERE player = ?1 AND credential LIKE ?2",
              {player_, Prefix(kind) + "%"}},
             {"INSERT OR REPLACE INTO backend_login (credential, player) VALUES (?1, ?2)", {*key, player_}}}))
        return failed(Unavailable());
    done(true);
}

void LocalGameBackendService::Unlink(GameBackendCredential kind, Done<bool> done, Failed failed) {
    if (player_.empty()) return failed(Error(GameBackendErrorCode::NotAuthenticated, "Not signed in", 401));
    // Deleting no row still counts as success, so unlinking a kind that wasn't linked answers
    // true. player_ is untouched and the player stays signed in.
    if (!db_.Write({{"DELETE FROM backend_login WHERE player = ?1 AND credential LIKE ?2",
                     {player_, Prefix(kind) + "%"}}}))
        return failed(Unavailable());
    done(true);
}

void LocalGameBackendService::UpdateUserData(const GameBackendData& data,
                                             const std::vector<std::string>& keysToRemove, Done<bool> done,
                                             Failed failed) {
    if (player_.empty()) return failed(Error(GameBackendErrorCode::NotAuthenticated, "Not signed in", 401));
    std::vector<CloudDatabase::Statement> statements;
    for (const auto& [key, value] : data)
        statements.push_back({"INSERT OR REPLACE INTO backend_data (player, key, value) VALUES (?1, ?2, ?3)",
                              {player_, key, value}});
    // Removals follow the writes, so a key given in both places ends up removed.
    for (const std::string& key : keysToRemove)
        statements.push_back({"DELETE FROM backend_data WHERE player = ?1 AND key = ?2", {player_, key}});
    if (!db_.Write(statements)) return failed(Unavailable());
    done(true);
}

void LocalGameBackendService::UpdateUserDataIf(const GameBackendData& expected, const GameBackendData& data,
                                               Done<bool> done, Failed failed) {
    if (player_.empty()) return failed(Error(GameBackendErrorCode::NotAuthenticated, "Not signed in", 401));
    // Has three results: true and false say whether the expected texts hold, none says the read
    // failed. It captures by reference, so it must run before this method returns. WriteIf gets it
    // as a callback rather than a ready answer, which would be out of date if another device wrote
    // in between.
    auto holds = [&]() -> std::optional<bool> {
        auto rows = db_.Query("SELECT key, value FROM backend_data WHERE player = ?1", {player_});
        if (!rows) return std::nullopt;
        for (const auto& entry : expected) {
            const std::string& key = entry.first;
            auto row = std::find_if(rows->begin(), rows->end(), [&](const auto& r) { return r[0] == key; });
            // A missing row reads as empty text. Expecting {"gift", ""} holds when there is no
            // "gift" row or its value is empty, and fails once it is "claimed".
            if ((row == rows->end() ? std::string() : (*row)[1]) != entry.second) return false;
        }
        return true;
    };
    std::vector<CloudDatabase::Statement> statements;
    for (const auto& [key, value] : data)
        statements.push_back({"INSERT OR REPLACE INTO backend_data (player, key, value) VALUES (?1, ?2, ?3)",
                              {player_, key, value}});
    auto written = db_.WriteIf(holds, statements);
    // None means the database failed. A false is a proper answer and goes to done, so callers must
    // look at the value and not take done for a win.
    if (!written) return failed(Unavailable());
    done(*written);
}

// The table name only chooses between two fixed queries and isn't put into the SQL. A name other
// than "backend_data" reads the title's table and ignores `player`. `ok` tells a failed read from
// an empty result, as both return an empty map.
GameBackendData LocalGameBackendService::Read(const char* table, const std::string& player,
                                              const std::optional<std::vector<std::string>>& keys, bool& ok) {
    GameBackendData data;
    auto rows = std::string(table) == "backend_data"
                    ? db_.Query("SELECT key, value FROM backend_data WHERE player = ?1", {player})
                    : db_.Query("SELECT key, value FROM backend_title");
    ok = rows.has_value();
    if (!rows) return data;
    // Null keys let all rows through, while an empty list lets none through. Asked for "a" and "b"
    // with only "a" stored, the result holds just "a", with no entry for "b".
    for (auto& row : *rows)
        if (!keys || std::find(keys->begin(), keys->end(), row[0]) != keys->end()) data[row[0]] = row[1];
    return data;
}

void LocalGameBackendService::GetUserData(const std::optional<std::vector<std::string>>& keys,
                                          Done<GameBackendData> done, Failed failed) {
    if (player_.empty()) return failed(Error(GameBackendErrorCode::NotAuthenticated, "Not signed in", 401));
    bool ok = false;
    GameBackendData data = Read("backend_data", player_, keys, ok);
    if (!ok) return failed(Unavailable());
    done(data);
}

void LocalGameBackendService::GetTitleData(const std::optional<std::vector<std::string>>& keys,
                                           Done<GameBackendData> done, Failed failed) {
    bool ok = false;
    GameBackendData data = Read("backend_title", {}, keys, ok);
    if (!ok) return failed(Unavailable());
    done(data);
}

void LocalGameBackendService::GetAccountInfo(Done<GameBackendAccountInfo> done, Failed failed) {
    if (player_.empty()) return failed(Error(GameBackendErrorCode::NotAuthenticated, "Not signed in", 401));
    auto rows = db_.Query("SELECT credential FROM backend_login WHERE player = ?1", {player_});
    if (!rows) return failed(Unavailable());
    GameBackendAccountInfo info;
    info.playFabId = player_;
    // rfind with position 0 tests for a prefix, and 7 and 9 are the lengths of "custom:" and
    // "facebook:", so "custom:abc" gives "abc". Apple rows match neither. Fields not set here keep
    // their defaults.
    for (auto& row : *rows) {
        const std::string& credential = row[0];
        if (credential.rfind("custom:", 0) == 0) info.customId = credential.substr(7);
        if (credential.rfind("facebook:", 0) == 0) info.facebookId = credential.substr(9);
    }
    done(info);
}

} // namespace platform
