#pragma once
// The game-backend service as the game uses it: sign-in (social token, custom id, Apple identity token),
// link and unlink of those three, the signed-in player's private key-value data, the title's data,
// account information, and forgetting the credentials. Every operation answers exactly once through one
// of its two callbacks, on the main thread (possibly inside the call).
//
// LocalGameBackendService is the desktop game's (a SQLite file in the cloud folder);
// ScriptedGameBackendService the tests' (in memory, failures and delays set by the test, calls recorded).
#include "engine/core/DateTime.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Codes of the service's error list that the game tells apart.
enum class GameBackendErrorCode {
    Unknown = 1,
    AccountNotFound = 1001,
    LinkedAccountAlreadyClaimed = 1012,
    InvalidFacebookToken = 1013,
    NotAuthenticated = 1074,
    ServiceUnavailable = 1123,
};

// The code's name ("ServiceUnavailable"); the number for one outside the list.
std::string ToString(GameBackendErrorCode code);

struct GameBackendError {
    GameBackendErrorCode error = GameBackendErrorCode::Unknown;
    std::string errorMessage;
    int httpCode = 0;
    std::string httpStatus;
    // Key and list pairs; none when the service sent no details.
    std::optional<std::vector<std::pair<std::string, std::optional<std::vector<std::string>>>>> errorDetails;
};

struct GameBackendLoginResult {
    std::string playFabId;
    bool newlyCreated = false;
    std::optional<engine::DateTime> lastLoginTime;
    std::string sessionTicket;
};

struct GameBackendAccountInfo {
    std::string playFabId;
    std::string username;
    std::optional<engine::DateTime> created;
    std::string titleDisplayName;
    std::optional<engine::DateTime> firstLogin;
    std::optional<engine::DateTime> lastLogin;
    std::optional<std::string> customId;
    std::optional<std::string> facebookId;
};

enum class GameBackendCredential { Facebook, CustomId, Apple };

using GameBackendData = std::map<std::string, std::string>;

class GameBackendService {
public:
    template <class T> using Done = std::function<void(const T&)>;
    using Failed = std::function<void(const GameBackendError&)>;

    virtual ~GameBackendService() = default;

    virtual std::string TitleId() const = 0;
    virtual bool IsClientLoggedIn() const = 0;
    virtual void ForgetAllCredentials() = 0;

    // Signs in with the credential (creating the account when asked).
    virtual void Login(GameBackendCredential kind, const std::string& credential, bool createAccount,
                       Done<GameBackendLoginResult> done, Failed failed) = 0;
    virtual void Link(GameBackendCredential kind, const std::string& credential, bool forceLink,
                      Done<bool> done, Failed failed) = 0;
    virtual void Unlink(GameBackendCredential kind, Done<bool> done, Failed failed) = 0;
    // Sets the keys and removes `keysToRemove` in one write (private permission).
    virtual void UpdateUserData(const GameBackendData& data, const std::vector<std::string>& keysToRemove,
                                Done<bool> done, Failed failed) = 0;
    // Compare and set, in one transaction: when every key of `expected` holds its text (an empty text
    // matches an absent key too), writes `data` and answers true; otherwise writes nothing and answers
    // false. Two devices claiming one gift this way can't both win it.
    virtual void UpdateUserDataIf(const GameBackendData& expected, const GameBackendData& data,
                                  Done<bool> done, Failed failed) = 0;
    // The given keys (none: all of them).
    virtual void GetUserData(const std::optional<std::vector<std::string>>& keys, Done<GameBackendData> done,
                             Failed failed) = 0;
    virtual void GetTitleData(const std::optional<std::vector<std::string>>& keys, Done<GameBackendData> done,
                              Failed failed) = 0;
    virtual void GetAccountInfo(Done<GameBackendAccountInfo> done, Failed failed) = 0;

    static GameBackendService* Instance();
    static void Install(std::unique_ptr<GameBackendService> service);
};

} // namespace platform
