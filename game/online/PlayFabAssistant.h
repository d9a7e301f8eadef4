#pragma once
// The game's only door to the game backend: each operation is a routine with a busy flag that reports
// once, to the caller's success or error callback, in the frame its answer is noticed. What the last
// sign-in returned is kept (read back only while the backend client is signed in); every error is logged
// in one format. Callers check the busy flags before starting an operation.
#include "devtools/ControlPanelScrollView.h"
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "platform/gamebackend/GameBackendService.h"

#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PlayFabAssistant : public Singleton<PlayFabAssistant>, public IControlPanelDrawer {
public:
    using Error = platform::GameBackendError;
    using LoginResult = platform::GameBackendLoginResult;
    using Data = platform::GameBackendData;
    using OnError = std::function<void(const Error&)>;
    template <class T> using OnDone = std::function<void(const T&)>;

    bool IsLoggingInWithApple = false, IsLinkingApple = false, IsUnlinkingApple = false;
    bool IsLoggingInWithCustomId = false, IsLinkingCustomId = false, IsUnlinkingCustomId = false;
    bool IsLoggingInWithFacebook = false, IsLinkingFacebook = false, IsUnlinkingFacebook = false;
    bool IsSettingUserData = false, IsGettingUserData = false, IsGettingTitleData = false;
    bool IsGettingAccountInfo = false;

    bool IsLoggingIn() const {
        return IsLoggingInWithApple || IsLoggingInWithCustomId || IsLoggingInWithFacebook;
    }
    bool IsLinking() const { return IsLinkingApple || IsLinkingCustomId || IsLinkingFacebook; }
    bool IsUnlinking() const { return IsUnlinkingApple || IsUnlinkingCustomId || IsUnlinkingFacebook; }
    bool IsDoingOperation() const {
        return IsLoggingIn() || IsLinking() || IsUnlinking() || IsSettingUserData || IsGettingUserData ||
               IsGettingTitleData || IsGettingAccountInfo;
    }

    // The backend client is signed in.
    static bool IsClientLoggedIn();
    // The last sign-in's values, only while the client is signed in.
    static std::optional<std::string> PlayFabId();
    static std::optional<bool> NewlyCreated();
    static std::optional<engine::DateTime> LastLoginTime();
    static std::optional<std::string> SessionTicket();

    // ---- Operations (start each on a component and wait for it) ----
    engine::Routine LoginWithFacebook(std::string accessToken, OnDone<LoginResult> done, OnError failed);
    engine::Routine LoginWithCustomId(std::string customId, OnDone<LoginResult> done, OnError failed);
    engine::Routine LoginWithApple(std::string identityToken, OnDone<LoginResult> done, OnError failed);
    engine::Routine LinkFacebook(std::string accessToken, OnDone<bool> done, OnError failed);
    engine::Routine LinkCustomId(std::string customId, bool force, OnDone<bool> done, OnError failed);
    engine::Routine LinkApple(std::string identityToken, bool force, OnDone<bool> done, OnError failed);
    engine::Routine UnlinkFacebook(OnDone<bool> done, OnError failed);
    engine::Routine UnlinkCustomId(OnDone<bool> done, OnError failed);
    engine::Routine UnlinkApple(OnDone<bool> done, OnError failed);
    engine::Routine SetUserData(Data data, std::vector<std::string> keysToRemove, OnDone<bool> done,
                                OnError failed);
    // Compare and set (see GameBackendService::UpdateUserDataIf): `done` receives whether it was written.
    engine::Routine SetUserDataIf(Data expected, Data data, OnDone<bool> done, OnError failed);
    // Fills `into` (cleared first) on success; on failure it is left as it was.
    engine::Routine GetUserData(std::optional<std::vector<std::string>> keys, std::shared_ptr<Data> into,
                                OnDone<bool> done, OnError failed);
    engine::Routine GetTitleData(std::optional<std::vector<std::string>> keys, std::shared_ptr<Data> into,
                                 OnDone<bool> done, OnError failed);
    engine::Routine GetAccountInfo(OnDone<platform::GameBackendAccountInfo> done, OnError failed);

    void ForgetAllCredentials();

    // ---- Debug page: sign in, link, unlink, read and write by hand ----
    void Init() override;
    void Draw(const engine::Rect& rect) override;
    std::string debugCustomId;
    bool Debug_CanUseCustomId(bool signedIn) const;
    bool Debug_CanUseFacebook(bool signedIn) const;
    const ControlPanelScrollView* Debug_Log() const { return scrollView_.get(); }
    // "[PlayFabHelper] Error", then the record's lines.
    static void LogError(const Error& error);

    // Stored by the last sign-in (cleared by a failed one).
    std::string playFabId;
    std::optional<bool> newlyCreated;
    std::optional<engine::DateTime> lastLoginTime;
    std::string sessionTicket;

private:
    void DebugFailed(const std::string& what, const Error& error);
    std::unique_ptr<ControlPanelScrollView> scrollView_;

    template <class T> struct Outcome {
        bool done = false;
        bool success = false;
        T result{};
        Error error;
    };
    using Start =
        std::function<void(platform::GameBackendService&, std::function<void()> ok, OnError failed)>;
    // Sets the flag, starts the call, waits for its answer, clears the flag and reports.
    template <class T>
    engine::Routine Run(bool PlayFabAssistant::*flag, std::shared_ptr<Outcome<T>> outcome, Start start,
                        OnDone<T> done, OnError failed);
    engine::Routine Login(platform::GameBackendCredential kind, bool PlayFabAssistant::*flag,
                          std::string credential, OnDone<LoginResult> done, OnError failed);
    engine::Routine Read(bool PlayFabAssistant::*flag, bool title,
                         std::optional<std::vector<std::string>> keys, std::shared_ptr<Data> into,
                         OnDone<bool> done, OnError failed);
    void StoreLogin(const LoginResult* result);
};
