#pragma once
// The offer-wall partner's wrapper: connects with the game's app id once it has been told the player's
// consent, keeps one placement per name, requests and shows placements with one-shot completions, asks
// for the player's offer-wall balance and spends it, and forwards the partner's earned-currency notice.
//
// Each operation has one slot: a second one while it runs is refused. At the end of an operation its flags
// are cleared first, then the caller's completion runs, then the static event is raised, so a subscriber
// sees the wrapper idle and a completion may start the next operation at once. A show is refused while a
// placement is on screen, so the flags always describe the one wall that shows.
//
// The app id comes from the settings asset "OfferWallSettings" and is never logged.
#include "devtools/DevLogger.h"
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

class TJ : public BaseSceneComponent {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"TJ"};
    static constexpr const char* SettingsResource = "OfferWallSettings";
    static constexpr int ConsentDenied = 0;
    static constexpr int ConsentGiven = 1;
    static constexpr int ConsentNotRequired = 2;

    enum class Segment { Unknown = -1, NonPayer = 0, Payer = 1, VIP = 2 };

    struct Settings {
        static constexpr const char* AssetType = "Settings";
        bool autoInit = true;
        std::string appId;
        template <class V> void Fields(V& v) {
            v("autoInit", autoInit);
            v("appId", appId);
        }
    };

    using RequestCompletion = std::function<void(bool, const std::string&)>;
    using ShowCompletion = std::function<void(const std::string&)>;
    using BalanceCompletion = std::function<void(bool, const std::string&, int)>;

    static inline engine::Event<> OnConnectSuccessEvent;
    static inline engine::Event<> OnConnectFailureEvent;
    static inline engine::Event<std::string> OnPlacementBecameAvailableEvent;
    static inline engine::Event<std::string> OnPlacementClosedEvent;
    static inline engine::Event<bool, std::string, int> OnCurrencyBalanceReceivedEvent;
    static inline engine::Event<int> OnCurrencyEarnedEvent;
    static inline engine::Event<bool> OnCurrencySpentEvent;

    static TJ* Instance() { return instance.Get(); }
    // Static reads that hold without a wrapper (nothing shows then).
    static bool IsShowing() { return instance && instance->isShowingPlacement; }

    // Set before the wake step to replace the settings asset (tests).
    std::optional<Settings> settingsOverride;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init();
    void SetUserConsent(std::optional<bool> consent, std::optional<bool> subjectToGDPR = std::nullopt);
    bool IsPlacementAvailable(const std::string& name) const;
    bool RequestPlacement(const std::string& name, RequestCompletion completion);
    bool ShowPlacement(const std::string& name, ShowCompletion completion);
    bool RequestCurrencyBalance(BalanceCompletion completion);
    bool SpendCurrency(int amount);
    bool ActionComplete(const std::string& action);
    void AddUserTag(const std::string& tag);
    void RemoveUserTag(const std::string& tag);
    void ClearUserTags();
    void SetUserId(const std::string& id);
    void SetUserSegment(Segment segment);

    const std::string& AppId() const { return appId; }
    bool IsInitialised() const { return isInitialised; }
    bool IsRequestingPlacement() const { return isRequestingPlacement; }
    const std::string& PlacementBeingRequested() const { return placementBeingRequested; }
    bool IsShowingPlacement() const { return isShowingPlacement; }
    const std::string& PlacementBeingShown() const { return placementBeingShown; }
    bool IsRequestingCurrencyBalance() const { return isRequestingCurrencyBalance; }
    bool IsSpendingCurrency() const { return isSpendingCurrency; }
    std::optional<int> UserConsent() const { return userConsent; }

private:
    engine::Routine ConnectCR();
    bool Ready() const;
    void InstallHandlers();
    void EndRequest(const std::string& name, bool success);
    void EndShow(const std::string& name);
    void EndBalance(bool success, const std::string& currency, int amount);
    void EndSpend(bool success);

    static inline engine::Ref<TJ> instance;

    Settings settings;
    std::string appId;
    bool isInitialised = false;
    bool connecting = false;
    bool isRequestingPlacement = false;
    std::string placementBeingRequested;
    RequestCompletion requestCompletion;
    bool isShowingPlacement = false;
    std::string placementBeingShown;
    ShowCompletion showCompletion;
    bool isRequestingCurrencyBalance = false;
    BalanceCompletion balanceCompletion;
    bool isSpendingCurrency = false;
    std::optional<int> userConsent;
    std::set<std::string> placements;
};
