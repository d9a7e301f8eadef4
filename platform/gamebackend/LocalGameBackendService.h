#pragma once
// The desktop game's backend: accounts and player data live in the cloud folder's SQLite file, so two
// data folders that share a cloud folder share one record. A social token is accepted only when the
// local social network issued it (it keeps the tokens' hashes in the same file). Answers come inside the
// call, on the main thread; every write is one transaction.
#include "platform/cloud/CloudDatabase.h"
#include "platform/gamebackend/GameBackendService.h"

#include <filesystem>

namespace platform {

class LocalGameBackendService : public GameBackendService {
public:
    LocalGameBackendService(std::filesystem::path cloudFolder, std::string titleId);

    std::string TitleId() const override { return titleId_; }
    bool IsClientLoggedIn() const override { return !player_.empty(); }
    void ForgetAllCredentials() override;

    void Login(GameBackendCredential kind, const std::string& credential, bool createAccount,
               Done<GameBackendLoginResult> done, Failed failed) override;
    void Link(GameBackendCredential kind, const std::string& credential, bool forceLink, Done<bool> done,
              Failed failed) override;
    void Unlink(GameBackendCredential kind, Done<bool> done, Failed failed) override;
    void UpdateUserData(const GameBackendData& data, const std::vector<std::string>& keysToRemove,
                        Done<bool> done, Failed failed) override;
    void UpdateUserDataIf(const GameBackendData& expected, const GameBackendData& data, Done<bool> done,
                          Failed failed) override;
    void GetUserData(const std::optional<std::vector<std::string>>& keys, Done<GameBackendData> done,
                     Failed failed) override;
    void GetTitleData(const std::optional<std::vector<std::string>>& keys, Done<GameBackendData> done,
                      Failed failed) override;
    void GetAccountInfo(Done<GameBackendAccountInfo> done, Failed failed) override;

    // "<data>/cloud", the default cloud folder.
    static std::filesystem::path DefaultFolder();

private:
    // The credential's row key ("facebook:<account>"), or none when the credential proves nothing.
    std::optional<std::string> CredentialKey(GameBackendCredential kind, const std::string& credential,
                                             GameBackendError& error);
    static std::string Prefix(GameBackendCredential kind);
    static GameBackendError Error(GameBackendErrorCode code, std::string message, int httpCode);
    GameBackendError Unavailable() const;
    GameBackendData Read(const char* table, const std::string& player,
                         const std::optional<std::vector<std::string>>& keys, bool& ok);

    CloudDatabase db_;
    std::string titleId_;
    std::string player_;
};

} // namespace platform
