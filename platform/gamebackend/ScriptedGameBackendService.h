#pragma once
// The tests' backend: players and their data in memory, one fail setting per operation (answer later,
// fail with a code, never answer; once or always), server-side writes through `data`, every call
// recorded. A delayed answer comes at the Step call (once per frame) that counts its delay down.
#include "platform/gamebackend/GameBackendService.h"
#include "platform/records/FrameQueue.h"

#include <functional>
#include <map>
#include <vector>

namespace platform {

class ScriptedGameBackendService : public GameBackendService {
public:
    // Operation names of the settings and the call record: "login", "link", "unlink", "setUserData",
    // "setUserDataIf", "getUserData", "getTitleData", "getAccountInfo".
    struct FailSettings {
        int delayFrames = 0;                      // Step calls before the answer
        bool never = false;                       // never answers
        std::optional<GameBackendErrorCode> fail; // fails with this code
        bool failOnce = true;                     // the failure clears after its first use
    };
    std::map<std::string, FailSettings> settings;

    struct Call {
        std::string operation;
        GameBackendData data;          // setUserData: what was written
        std::vector<std::string> keys; // setUserData: keys removed; getUserData: keys asked (empty: all)
        std::string credential;        // login, link: the credential's text
    };
    std::vector<Call> calls;

    // Player id -> the player's data; the credential -> player id. Tests write gifts straight into it.
    std::map<std::string, GameBackendData> data;
    std::map<std::string, std::string> players;
    GameBackendData titleData;
    std::string titleId = "TEST";
    // Every sign-in's player is "P-" + the credential, made at its first sign-in.
    std::string loggedInPlayer;

    std::string TitleId() const override { return titleId; }
    bool IsClientLoggedIn() const override { return !loggedInPlayer.empty(); }
    void ForgetAllCredentials() override { loggedInPlayer.clear(); }

    void Login(GameBackendCredential kind, const std::string& credential, bool createAccount,
               Done<GameBackendLoginResult> done, Failed failed) override;
    void Link(GameBackendCredential kind, const std::string& credential, bool forceLink, Done<bool> done,
              Failed failed) override;
    void Unlink(GameBackendCredential kind, Done<bool> done, Failed failed) override;
    void UpdateUserData(const GameBackendData& values, const std::vector<std::string>& keysToRemove,
                        Done<bool> done, Failed failed) override;
    void UpdateUserDataIf(const GameBackendData& expected, const GameBackendData& data, Done<bool> done,
                          Failed failed) override;
    void GetUserData(const std::optional<std::vector<std::string>>& keys, Done<GameBackendData> done,
                     Failed failed) override;
    void GetTitleData(const std::optional<std::vector<std::string>>& keys, Done<GameBackendData> done,
                      Failed failed) override;
    void GetAccountInfo(Done<GameBackendAccountInfo> done, Failed failed) override;

    // One frame: delayed answers count down and may answer.
    void Step() { queue_.Step(); }
    // How many calls of the operation were made.
    int Count(const std::string& operation) const;
    // Answers still waiting (never-answering ones included).
    int Pending() const { return queue_.Pending(); }

private:
    // Runs `work` now or later as the operation's settings say; `work` answers itself, `failed` reports
    // a scripted failure.
    void Answer(const std::string& operation, std::function<void()> work, Failed failed);
    FrameQueue queue_;
};

} // namespace platform
