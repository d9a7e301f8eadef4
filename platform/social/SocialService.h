#pragma once
// The social network's SDK as the game uses it: start-up, sign-in with read permissions, sign-out, the
// current access token, graph queries and the share dialog. Answers arrive on the main thread.
//
// LocalSocialService is the desktop game's (one account kept in the cloud folder, a sign-in asked through
// the game's own dialog); ScriptedSocialService the tests' (outcomes and delays set by the test).
#include "engine/core/DateTime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SocialAccessToken {
    std::string tokenString; // a secret: never logged, shown or stored by the game
    std::string userId;
    engine::DateTime expirationTime;
};

// What a sign-in, a graph query or a share dialog answered: raw text, or an error, or a cancel.
struct SocialResult {
    std::string rawResult;
    std::string error;
    bool cancelled = false;
};

class SocialService {
public:
    using Done = std::function<void(const SocialResult&)>;

    virtual ~SocialService() = default;

    virtual void Init(std::function<void()> initialised) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual std::string AppId() const = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Done done) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;

    // A graph query ("/me?fields=name"), method "GET".
    virtual void API(const std::string& query, const std::string& method, Done done) = 0;
    virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                           const std::string& pictureUrl, Done done) = 0;

    static SocialService* Instance();
    static void Install(std::unique_ptr<SocialService> service);
};

} // namespace platform
