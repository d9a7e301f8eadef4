#pragma once
// The desktop game's social network: one account, kept in the cloud folder, so every data folder that
// shares the cloud folder signs in as the same person. Signing in asks the player through the game's own
// dialog (account name, Continue or Cancel). The data folder remembers the signed-in account (never a
// token): at start a fresh token is issued for it, so a sign-in survives a relaunch. Tokens are kept in
// the cloud folder only as their hash, for the local backend to check.
#include "platform/cloud/CloudDatabase.h"
#include "platform/social/SocialService.h"

#include <filesystem>

namespace platform {

class LocalSocialService : public SocialService {
public:
    // Asks for the account's name (pre-filled with `name`) and calls back with the name, or none on cancel.
    using Presenter =
        std::function<void(const std::string& name, std::function<void(std::optional<std::string>)>)>;

    LocalSocialService(std::filesystem::path cloudFolder, std::filesystem::path rememberFile,
                       std::string appId);

    void Init(std::function<void()> initialised) override;
    bool IsInitialized() const override { return initialised_; }
    void ActivateApp() override {}
    std::string AppId() const override { return appId_; }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Done done) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return token_.has_value(); }
    // A token issued while the cloud file couldn't be read is stored as soon as it can be, before the
    // game hands it to the backend.
    std::optional<SocialAccessToken> CurrentAccessToken() const override;

    void API(const std::string& query, const std::string& method, Done done) override;
    void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                   const std::string& pictureUrl, Done done) override;

    static void SetPresenter(Presenter presenter);
    // "<data>/SocialAccount.txt".
    static std::filesystem::path DefaultRememberFile();

private:
    // The cloud folder's account (id, name), or none.
    std::optional<std::pair<std::string, std::string>> Account();
    bool IssueToken(const std::string& accountId);
    // Stores the token kept only in memory, once the cloud file can be written.
    void StorePendingToken() const;
    void Remember(const std::string& accountId) const;

    mutable CloudDatabase db_;
    std::filesystem::path rememberFile_;
    std::string appId_;
    bool initialised_ = false;
    std::optional<SocialAccessToken> token_;
    mutable bool tokenPending_ = false;
    std::string accountName_;
};

} // namespace platform
