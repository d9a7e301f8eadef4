#pragma once
// The support desk: installs the desk at wake, opens the FAQ list, one FAQ section, one FAQ or a
// conversation with a configuration that carries the options, the tags and the metadata describing the
// player's installation, tracks whether a support screen is open and how many replies are unread, and
// turns the desk's events (which may come on any thread) into static events on the main thread.
//
// It also keeps the support event log: bounded lists of what happened on the device, per category,
// saved under "HSX" so they outlive the run. Each time the desk opens, the log is rendered as a small
// HTML report whose address goes into the metadata; when the player then starts a conversation, the
// report is uploaded there.
#include "devtools/DevLogger.h"

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

class HSX : public engine::Component {
public:
    using Metadata = std::vector<std::pair<std::string, std::string>>;

    struct SaveData {
        int launch = 0;
        // The event log: category -> entries, oldest first.
        std::map<std::string, std::vector<std::string>> eventsDic;
        // App version -> en-GB time of its last launch.
        std::map<std::string, std::string> versionsDic;
        std::string appFirstLaunched;
        template <class V> void Fields(V& v) {
            v("launch", launch);
            v("eventsDic", eventsDic);
            v("versionsDic", versionsDic);
            v("appFirstLaunched", appFirstLaunched);
        }
    };
    struct Settings {
        bool autoInit = true;
        bool autoLoginWithDeviceId = false;
    };
    struct OnMessageAddedEventParameters {
        std::optional<std::string> body; // only for a text message
        std::string type;
    };
    struct OnConversationStatusEventParameters {
        std::string latestIssueId;
        std::string latestIssuePublishId;
        bool open = false;
    };
    struct OnRatingSubmittedEventParameters {
        long long rating = 0;
        std::string feedback;
    };

    static constexpr const char* PrefsKey = "HSX";
    static constexpr const char* LegacyPrefsKey = "HSAssistant";
    static constexpr const char* DomainName = "pictogrid.support.example";
    static constexpr const char* AndroidAppId = "pictogrid_platform_android";

    // Event-log categories and their sizes.
    static constexpr const char* AppEventsKey = "[Common] App";
    static constexpr const char* QADSEventsInterstitialKey = "[Common] Q-Ads Interstitial";
    static constexpr const char* QADSEventsRVKey = "[Common] Q-Ads RV";
    static constexpr const char* QADSEventsBannerKey = "[Common] Q-Ads Banner";
    static constexpr const char* TapjoyEventsKey = "[Common] Tapjoy";
    static constexpr const char* TapResearchEventsKey = "[Common] TapResearch";
    static constexpr const char* MaxEventsBannerKey = "[Common] Max Banner";
    static constexpr const char* MaxEventsInterstitialKey = "[Common] Max Interstitial";
    static constexpr const char* MaxEventsRVKey = "[Common] Max RV";
    static constexpr const char* IronSourceBannerEventsKey = "[Common] IronSource Banner";
    static constexpr const char* IronSourceInterstitialEventsKey = "[Common] IronSource Interstitial";
    static constexpr const char* IronSourceRVEventsKey = "[Common] IronSource RV";
    static constexpr int CommonEventsMax = 100;

    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"HSX"};
    // The registered support desk, or null.
    static HSX* Instance() { return instance; }

    // ---- Events (main thread) ----
    static inline engine::Event<Metadata&> OnCustomMetadataEvent;
    static inline engine::Event<> OnSessionBeganEvent;
    static inline engine::Event<> OnSessionEndedEvent;
    static inline engine::Event<> OnUnreadMessageCountChangedEvent;
    static inline engine::Event<const std::string&> OnConversationStartedEvent;
    static inline engine::Event<> OnConversationEndedEvent;
    static inline engine::Event<> OnConversationResolvedEvent;
    static inline engine::Event<> OnConversationRejectedEvent;
    static inline engine::Event<> OnConversationReopenedEvent;
    static inline engine::Event<const OnMessageAddedEventParameters&> OnMessageAddedEvent;
    static inline engine::Event<const OnConversationStatusEventParameters&> OnConversationStatusEvent;
    static inline engine::Event<const OnRatingSubmittedEventParameters&> OnRatingSubmittedEvent;

    Settings settings;
    SaveData saveData;
    // The record changed since it was last written.
    bool saveToPrefs = false;
    engine::DateTime launched;
    // Set by callers for the next display, then cleared by it.
    Metadata customMetadata;
    std::vector<std::string> tags;
    std::map<std::string, std::string> customIssueFields;
    // The report waiting for a conversation to start.
    std::string s3Uri, s3Html;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // ---- Desk ----
    void Init();
    void Login(const std::string& userId);
    void RequestUnreadMessageCount();
    void ShowFAQs();
    void ShowConversation();
    void ShowFAQSection(const std::string& sectionId);
    void ShowSingleFAQ(const std::string& publishId);
    void SetLanguage(const std::string& code);
    void CloseSession();
    void LeaveBreadcrumb(const std::string& text);
    void SetCustomMetadata(Metadata metadata) { customMetadata = std::move(metadata); }
    void SetTags(std::vector<std::string> value) { tags = std::move(value); }
    void SetCustomIssueFields(std::map<std::string, std::string> fields) {
        customIssueFields = std::move(fields);
    }
    void Save() { saveToPrefs = true; }

    bool IsInitialised() const { return initialised_; }
    bool IsSessionActive() const { return sessionActive_; }
    int UnreadMessageCount() const { return unreadMessageCount_; }
    const std::optional<std::string>& UserId() const { return userId_; }

    // ---- The desk's events, from any thread ----
    void OnEvent(const std::string& name, const nlohmann::json& data);
    // Handles the events that came off the main thread, in arrival order (each frame, each focus change).
    void DrainQueue();

    // ---- Event log ----
    // Appends "<en-GB time> <text>" to the category, dropping the oldest entries so it never holds more
    // than `maxEntries`. Never throws: a failure is logged and the entry is lost.
    void LogEvent(std::string_view key, std::string_view text, int maxEntries);
    // The config map of the next display (clears the caller's metadata, tags and issue fields).
    nlohmann::ordered_json BuildConfig();
    void GenerateHtmlAndUriForS3();
    std::string GenerateHTMLForS3(const std::string& userId) const;
    // "&", "<", ">", '"' and "'" as HTML entities.
    static std::string EscapeHtml(std::string_view text);
    // 32 hex digits from the system's random source.
    static std::string RandomId();
    engine::Routine UploadToS3(std::string uri, std::string html);
    // Loads the record from the key-value store (the legacy key first) and counts this launch.
    void LoadRecord();

private:
    void Display(int kind, const std::string& id);
    void Process(const std::string& name, const nlohmann::json& data);
    void AddWrapperMetadata(Metadata& meta);
    std::string BreadCrumbPrefix() const;
    void SubscribeToEvents();
    engine::Routine SaveCR();
    void WriteRecord();

    bool initialised_ = false;
    bool sessionActive_ = false;
    int unreadMessageCount_ = 0;
    std::optional<std::string> userId_;
    std::thread::id mainThread_;
    bool loaded_ = false;

    std::mutex queueLock_;
    std::vector<std::pair<std::string, nlohmann::json>> queuedEvents_;

    std::vector<std::function<void()>> unsubscribe_;

    static inline HSX* instance = nullptr;
};
