#pragma once
// The privacy and consent flow. It decides from the player's location and its configuration whether
// the player is told about the privacy policy and asked about targeted adverts, shows its own popups
// for that (or leaves the question to the consent SDK's form when the configuration and the SDK call
// for it), keeps the answer in its record across launches, and tells partners only what the answer
// allows. A scene component of the boot scene; Instance is set when it wakes.
//
// Callers use the static entry points, which forward to the instance and behave sensibly without one:
// the start flow counts as done, no partner consent, and OnView runs its action at once.
#include "devtools/DevLogger.h"
#include "devtools/IControlPanelDrawer.h"
#include "foundation/BaseSceneComponent.h"
#include "telemetry/FenSave.h"
#include "telemetry/PrivacyFlowConfig.h"
#include "telemetry/PrivacyFlowLocation.h"

#include "platform/consent/ConsentService.h"

#include "engine/app/SystemLanguage.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class PrivacyFlowPopup;

class PrivacyFlow : public BaseSceneComponent, public IControlPanelDrawer {
public:
    // Lets a line through while the settings asset is missing or its development logging is on.
    static bool DevLoggerCanLog(engine::LogType type, std::string_view message);
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"PrivacyFlow", &PrivacyFlow::DevLoggerCanLog};
    // The partner-consent states, as stored.
    enum class TargetedAdsConsentState {
        Unknown = 0,
        NotApplicable = 100,
        ApplicableButNotDetermined = 200,
        ConsentGiven = 300,
        ConsentDenied = 400,
    };
    static const char* ToString(TargetedAdsConsentState state);

    // The flow's record, JSON under SaveKey.
    struct SaveData : FenSave::DataObject {
        bool accepted = false;
        TargetedAdsConsentState consentState = TargetedAdsConsentState::Unknown;
        std::uint32_t sessionCount = 0;
        std::map<std::string, std::uint32_t> popupShowCounts;
        template <class V> void Fields(V& v) {
            v("accepted", accepted);
            v("consentState", consentState);
            v("sessionCount", sessionCount);
            v("popupShowCounts", popupShowCounts);
        }
        std::string ToJson() const override;
        bool FromJson(std::string_view text) override;
    };
    struct PlatformConfigOverrides {
        std::optional<std::uint32_t> maxShowCount, interSessionFrequency, intraSessionFrequency;
    };
    using Action = std::function<void()>;

    static constexpr const char* SaveKey = "Common.Modules.PrivacyFlow.1";
    static constexpr const char* PopupPaths[4] = {
        "PrivacyFlow/Popups/PrivacyPolicyPopup", "PrivacyFlow/Popups/PrivacyPolicyAndTargetedAdsPopup",
        "PrivacyFlow/Popups/ViewPopup", "PrivacyFlow/Popups/RevokePopup"};
    // Sizes the downloads may have.
    static constexpr std::size_t ConfigMaxBytes = 256 * 1024;
    static constexpr std::size_t LocationMaxBytes = 4 * 1024;

    static PrivacyFlow* Instance() { return instance.Get(); }

    // ---- Shared inputs (filled before the first scene by the start-up hooks) ----
    static inline std::shared_ptr<PrivacyFlowConfig> configObject;
    static inline std::optional<PrivacyFlowLocation::Reply> quellowLocationObject;
    // New input is waiting; the per-frame step consumes it.
    static inline bool refresh = false;
    static inline platform::ConsentStatus consentStatus = platform::ConsentStatus::Unknown;
    static inline platform::PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus =
        platform::PrivacyOptionsRequirementStatus::Unknown;
    // Raised on every real change of the consent state (the ad controller and attribution listen).
    static inline engine::Event<> OnConsentStateChangedEvent;
    // Raised when the start flow has ended (IsDoingOnStart false again).
    static inline engine::Event<> OnStartFlowEndedEvent;
    // What the offer wall is told: consent and whether the player is under GDPR (none: unknown).
    struct OfferWallConsent {
        bool consent = false;
        std::optional<bool> subjectToGDPR;
    };
    // Raised at every push; the offer-wall wrapper listens once it exists.
    static inline engine::Event<bool, std::optional<bool>> onOfferWallConsent;
    static inline std::optional<OfferWallConsent> lastOfferWallConsent;

    // The start-up hooks: the configuration and location fetches, and the consent-information update.
    static void RuntimeInitializeOnLoad();
    static void ConsentInformationUpdate();
    // Parses the built-in configuration and adopts the cached one over it (the fetch's first step).
    static void LoadLocalConfig();
    // Back to a fresh run (tests).
    static void ResetStatics();

    // ---- Static entry points ----
    // The flows run on the flow's instance; the action runs when the flow ends (at once without one).
    static void OnStart(Action action = {});
    static void OnView(Action action = {});
    static void OnRevoke(Action action = {});
    static void TargetedAdsConsentGiven(Action action = {});
    static bool IsDoingOnStart();
    static bool HasDoneOnStart();
    static bool IsDoingOnView();
    static bool IsDoingOnRevoke();
    static TargetedAdsConsentState ConsentState();
    // Partner consent: only a consent given or not needed.
    static bool TargetedAdsSettingState();
    static bool TargetedAdsSettingIsExposed();
    static bool UseCMP();
    static bool IsUsingCMP() { return UseCMP(); }
    static bool PrivacyOptionsRequired();
    static bool PrivacyOptionsButtonIsExposed() { return PrivacyOptionsRequired(); }
    static bool killSwitchIsOn();
    static std::optional<std::string> ConfigVersion();
    static std::optional<std::string> CountryCode();
    static std::optional<std::string> CountryRegion();
    static std::optional<bool> IsOptInLocation();
    static std::optional<bool> IsCCPALocation();
    static std::optional<bool> IsIgnoredLocation();

    // ---- Routines (started on a component of the caller's, or by the static entry points) ----
    engine::Routine OnStartCR(Action action);
    engine::Routine OnViewCR(Action action);
    engine::Routine OnRevokeCR(Action action);
    engine::Routine TargetedAdsConsentGivenCR(Action action);
    engine::Routine ShowPrivacyPolicyPopup(Action action = {});
    engine::Routine ShowPrivacyPolicyAndTargetedAdsPopup(Action action = {});
    engine::Routine ShowViewPopup(Action action = {});
    engine::Routine ShowRevokePopup(Action action = {});
    engine::Routine CMPOnStart(Action action);
    engine::Routine CMPOnView(Action action);
    engine::Routine TryShowConsentFormAndATT();

    // ---- Operations ----
    void SetLanguage(engine::SystemLanguage language);
    engine::SystemLanguage Language() const { return language; }
    void SetColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void ShowPrivacyPolicy();
    void ShowTermsAndConditions();
    void ShowPrivacyOptions();
    void OverridePrivacyPolicyAndTargetedAdsPopupConfig(std::optional<std::uint32_t> maxShowCount,
                                                        std::optional<std::uint32_t> interSessionFrequency);
    void SetConsentState(TargetedAdsConsentState state);
    void LoadAndShowConsentFormIfRequired(std::function<void(bool)> action = {});
    void ShowPrivacyOptionsForm(std::function<void(bool)> action = {});
    // The SDK's stored consent information is forgotten (debug page).
    void Reset();
    const std::shared_ptr<SaveData>& Record() const { return saveData; }
    PrivacyFlowPopup* Popup(int index) const;
    const PrivacyFlowLocation& Location() const { return location; }

    // The gate of one popup (pure: the record's counts and the popup's run counter are the inputs).
    static bool CanShowPopup(PrivacyFlowConfig::PopupConfig& popup, std::uint32_t sessionCount,
                             const std::map<std::string, std::uint32_t>& showCounts,
                             const std::string& appId);
    // The texts of a popup in a language, else in "english", else none.
    static std::vector<std::string> GetStrings(const PrivacyFlowConfig::PopupConfig& popup,
                                               engine::SystemLanguage language);

    // ---- Debug actions ----
    void _ShowPrivacyPolicyPopup();
    void _ShowPrivacyPolicyAndTargetedAdsPopup();
    void _ShowViewPopup();
    void _ShowRevokePopup();
    void _TargetedAdsConsentGiven();
    void _ResetSaveData();
    void _SetConsentState(TargetedAdsConsentState state) { SetConsentState(state); }
    void _SetLanguage(engine::SystemLanguage value);

    // ---- Lifecycle ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    engine::Routine StartCR();
    engine::Routine DefaultOnStart(Action action);
    engine::Routine DefaultOnView(Action action);
    // Shows one popup and waits for its answer; false when it couldn't be shown (no template).
    engine::Routine ShowPopup(int index, std::function<void(bool)> onAnswer, Action action);
    void Refresh();
    void UpdateConsentState();
    void SetTargetedAdsSettingIsExposed();
    void UpdateSettingsOnSdks();
    void OverridePrivacyPolicyAndTargetedAdsPopup();
    void OpenURL(const std::string& url);
    void Save();
    std::uint32_t IncrementPopupShowCount(const PrivacyFlowConfig::PopupConfig& popup);
    static std::optional<PrivacyFlowConfig::PopupConfig>* PopupConfig(int index);
    bool Gate(int index);

    static inline engine::Ref<PrivacyFlow> instance;

    std::shared_ptr<SaveData> saveData = std::make_shared<SaveData>();
    std::optional<PlatformConfigOverrides> privacyPolicyAndTargetedAdsPopupPCO;
    engine::SystemLanguage language = engine::SystemLanguage::English;
    std::array<engine::Ref<PrivacyFlowPopup>, 4> popups;
    PrivacyFlowLocation location;
    bool isDoingOnStart = false, hasDoneOnStart = false, isDoingOnView = false, isDoingOnRevoke = false;
    bool targetedAdsSettingIsExposed = false;
};
