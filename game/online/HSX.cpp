/*
 * Puts the game in touch with its support desk and keeps a saved log of what happened on the
 * device. Awake loads the record and may start the desk; from then on ad, offer wall and survey
 * events flow through LogEvent into saveData and the desk's breadcrumbs. Opening a help screen
 * gathers tags, metadata and an HTML report of the log, and the report is uploaded only when the
 * player starts a conversation. Desk events may come on another thread, so they are queued and
 * handled on the main one. Saving is deferred: SaveCR writes the record when saveToPrefs is set.
 */
#include "online/HSX.h"

#include "ads/QAdsBanners.h"
#include "ads/QAdsInterstitials.h"
#include "ads/QAdsRewarded.h"
#include "ads/TJ.h"
#include "ads/TJSystem.h"
#include "ads/TR.h"
#include "foundation/helpers/DateTimeExtensions.h"
#include "foundation/helpers/JsonHelper.h"
#include "telemetry/AF.h"
#include "telemetry/Frbs.h"
#include "telemetry/FrbsCrashlytics.h"
#include "telemetry/FrbsRemoteConfig.h"
#include "telemetry/PrivacyFlow.h"

#include "platform/supportdesk/SupportDeskService.h"
#include "platform/supportdesk/SupportStores.h"

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/io/KeyValueStore.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <random>

using Common::AF;
using Common::FrbsCrashlytics;
using Common::FrbsRemoteConfig;
using Common::QADS::QAdsBanners;
using Common::QADS::QAdsInterstitials;
using Common::QADS::QAdsRewarded;

namespace {

std::string EnglishGB(const engine::DateTime& time) {
    return Toolbox::DateTimeExtensions::ToStringEnglishGB(time);
}

// May be null, on a platform without a desk for one, so callers look it up anew and test it each
// time.
platform::SupportDeskService* Desk() {
    return platform::SupportDeskService::Instance();
}

// A JSON value as text: strings as they are, anything else in its JSON form.
std::string TextOf(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

// ---- Lifecycle ----

void HSX::Awake() {
    // The order matters. The thread id must be known before Init installs the listener, since
    // OnEvent compares against it, and the record must be loaded before Init logs the launch,
    // since LogEvent writes into saveData and the breadcrumb prefix reads the launch number.
    instance = this;
    mainThread_ = std::this_thread::get_id();
    LoadRecord();
    launched = engine::DateTime::Now();
    if (settings.autoInit) Init();
    StartCoroutine(SaveCR());
}

void HSX::OnDestroy() {
    // The listener holds a bare pointer to this object, so it is taken off the desk before
    // anything else is torn down. The event handlers hold the same pointer and go next.
    if (initialised_)
        if (platform::SupportDeskService* desk = Desk()) desk->SetListener({});
    for (auto& undo : unsubscribe_)
        undo();
    unsubscribe_.clear();
    // SaveCR may not get another frame, so a pending change is written here.
    if (saveToPrefs) WriteRecord();
    // Cleared only if it still points here, so a newer instance that has already taken the place
    // keeps it.
    if (instance == this) instance = nullptr;
}

void HSX::Update() {
    DrainQueue();
}

void HSX::OnApplicationFocus(bool focused) {
    // The queue is emptied even before Init has succeeded. Doing it first also means waiting
    // events are handled before a new unread count is requested.
    DrainQueue();
    if (!initialised_) return;
    if (focused) RequestUnreadMessageCount();
    LogEvent(AppEventsKey, focused ? "Got focus" : "Lost focus", CommonEventsMax);
}

void HSX::LoadRecord() {
    engine::KeyValueStore* store = engine::KeyValueStore::Instance();
    std::string text;
    // The legacy key wins over the current one and is deleted once read, so it is taken over a
    // single time; from then on the record lives under PrefsKey, where WriteRecord puts it.
    if (store && store->HasKey(LegacyPrefsKey)) {
        text = store->GetString(LegacyPrefsKey);
        store->DeleteKey(LegacyPrefsKey);
    } else if (store && store->HasKey(PrefsKey)) {
        text = store->GetString(PrefsKey);
    }
    std::optional<SaveData> record;
    if (!text.empty()) record = Toolbox::JsonHelper::DeserializeJson<SaveData>(text);
    // No stored text, or text that gave no record, starts a fresh one. Only then is the first
    // launch time set, so it survives later launches.
    if (!record) {
        record.emplace();
        record->appFirstLaunched = EnglishGB(engine::DateTime::Now());
    }
    saveData = std::move(*record);
    loaded_ = true;
    // Counted once per load, after the record is in place, so breadcrumbs and log entries of this
    // run carry the new number: a stored 6 becomes 7.
    ++saveData.launch;
    // Assignment replaces an earlier time for the same version, so each version keeps its latest
    // launch, not its first.
    saveData.versionsDic[engine::Application::Version()] = EnglishGB(engine::DateTime::Now());
    Save();
}

// Looks at the flag once a frame, so many changes in one frame cost a single write and flush. The
// flag is cleared before the write, so a request made after that is picked up on the next frame
// instead of being lost.
engine::Routine HSX::SaveCR() {
    while (true) {
        co_await engine::NextFrame{};
        if (!saveToPrefs) continue;
        saveToPrefs = false;
        WriteRecord();
        if (engine::KeyValueStore* store = engine::KeyValueStore::Instance()) store->Flush();
    }
}

void HSX::WriteRecord() {
    engine::KeyValueStore* store = engine::KeyValueStore::Instance();
    if (!store) return;
    // If the record can't be turned into text, the text stored earlier stays as it was.
    if (auto text = Toolbox::JsonHelper::SerializeObject(saveData)) store->SetString(PrefsKey, *text);
}

// ---- Desk ----

void HSX::Init() {
    // Without a desk the function stops before SubscribeToEvents, so ad and survey events are not
    // logged either.
    platform::SupportDeskService* desk = Desk();
    if (!desk) {
        engine::Debug::LogWarning("[HSX] No support desk on this platform");
        return;
    }
    try {
        desk->Install(AndroidAppId, DomainName, {{"enableInAppNotification", true}});
        desk->SetListener(
            {[this](const std::string& name, const nlohmann::json& data) { OnEvent(name, data); },
             [](const std::string&) {}});
        // Set as soon as the desk is installed and listened to, because the unread request and the
        // launch breadcrumb below do nothing while it is false. If Install throws, it stays false
        // and the display calls remain without effect.
        initialised_ = true;
        if (settings.autoLoginWithDeviceId) Login(engine::SystemInfo::DeviceUniqueIdentifier());
        RequestUnreadMessageCount();
        LogEvent(AppEventsKey, engine::Application::Version() + " launched", CommonEventsMax);
        SubscribeToEvents();
    } catch (const std::exception&) {
    }
}

void HSX::Login(const std::string& userId) {
    try {
        // Kept before the desk is asked, so the report is headed with this id even when there is
        // no desk or its login throws. The same id goes to the crash reports, which lets a ticket
        // be matched with a crash.
        userId_ = userId;
        if (platform::SupportDeskService* desk = Desk()) desk->Login({{"userId", userId}});
        FrbsCrashlytics::SetCustomKey("Helpshift_LoginId", userId);
    } catch (const std::exception&) {
    }
}

void HSX::RequestUnreadMessageCount() {
    try {
        // The answer does not come back here; it arrives later as a receivedUnreadMessageCount
        // event, which Process compares with the last known count.
        if (platform::SupportDeskService* desk = Desk(); desk && initialised_)
            desk->RequestUnreadMessageCount();
    } catch (const std::exception&) {
    }
}

void HSX::ShowFAQs() {
    Display(static_cast<int>(platform::SupportDisplay::Kind::Faqs), {});
}

void HSX::ShowConversation() {
    Display(static_cast<int>(platform::SupportDisplay::Kind::Conversation), {});
}

void HSX::ShowFAQSection(const std::string& sectionId) {
    Display(static_cast<int>(platform::SupportDisplay::Kind::FaqSection), sectionId);
}

void HSX::ShowSingleFAQ(const std::string& publishId) {
    Display(static_cast<int>(platform::SupportDisplay::Kind::SingleFaq), publishId);
}

// The path shared by all four Show methods. The kind must be a value of SupportDisplay::Kind, and
// the id is empty for the kinds that need none. An exception is swallowed, so a failing desk
// leaves the game running with no help screen.
void HSX::Display(int kind, const std::string& id) {
    try {
        platform::SupportDisplay display;
        display.kind = static_cast<platform::SupportDisplay::Kind>(kind);
        display.id = id;
        display.config = BuildConfig();
        if (platform::SupportDeskService* desk = Desk(); desk && initialised_) desk->Show(display);
    } catch (const std::exception&) {
    }
}

void HSX::SetLanguage(const std::string& code) {
    try {
        // The code is not remembered: a call made before Init has succeeded is dropped and has to
        // be repeated.
        if (platform::SupportDeskService* desk = Desk(); desk && initialised_) desk->SetLanguage(code);
    } catch (const std::exception&) {
    }
}

void HSX::CloseSession() {
    try {
        if (platform::SupportDeskService* desk = Desk(); desk && initialised_) desk->CloseSession();
    } catch (const std::exception&) {
    }
}

void HSX::LeaveBreadcrumb(const std::string& text) {
    try {
        // With launch 7 a line reads "(7)", the time, then the text, so lines from different runs
        // can be told apart.
        if (platform::SupportDeskService* desk = Desk(); desk && initialised_)
            desk->LeaveBreadcrumb(BreadCrumbPrefix() + " " + text);
    } catch (const std::exception&) {
    }
}

std::string HSX::BreadCrumbPrefix() const {
    try {
        // Before the record is loaded there is no launch number to show, so the prefix is empty.
        if (!loaded_) return {};
        // Off the main thread the time is left out and the prefix is the launch number alone, such
        // as "(7)".
        if (std::this_thread::get_id() != mainThread_) return engine::Format("({0})", saveData.launch);
        return engine::Format("({0}) {1}", saveData.launch, EnglishGB(engine::DateTime::Now()));
    } catch (const std::exception&) {
        return {};
    }
}

// ---- Config map ----

nlohmann::ordered_json HSX::BuildConfig() {
    // Builds the settings for one display and uses up what callers had gathered: tags and custom
    // metadata are moved out, so the next display starts empty and they must be set again before
    // it.
    nlohmann::ordered_json config;
    config["enableContactUs"] = "AFTER_VIEWING_FAQS";
    config["fullPrivacy"] = "true";
    config["presentFullScreenOniPad"] = "true";
    std::vector<std::string> allTags = std::move(tags);
    allTags.push_back("hsx");
    allTags.push_back("google");
    config["tags"] = allTags;
    Metadata meta = std::move(customMetadata);
    // Raised after the caller's entries are taken and before the wrapper's own are added.
    OnCustomMetadataEvent.Raise(meta);
    AddWrapperMetadata(meta);
    nlohmann::ordered_json metadata = nlohmann::ordered_json::object();
    // Entries are written in order, so for a repeated key the last value stays: "level" given as 3
    // and then as 4 is sent as 4.
    for (const auto& [key, value] : meta)
        metadata[key] = value;
    config["customMetadata"] = std::move(metadata);
    customMetadata.clear();
    tags.clear();
    customIssueFields.clear();
    return config;
}

// Adds what support needs to know about the device and the install. The "[Common] " prefix keeps
// these names apart from the game's own entries.
void HSX::AddWrapperMetadata(Metadata& meta) {
    auto add = [&meta](const char* name, std::string value) {
        meta.emplace_back(std::string("[Common] ") + name, std::move(value));
    };
    try {
        add("Install mode", engine::ToString(engine::Application::InstallMode()));
        add("Installer name", engine::Application::InstallerName());
        add("Device id", engine::SystemInfo::DeviceUniqueIdentifier());
        add("App launched", EnglishGB(launched));
        // An empty log gives no report, so no address is put in the ticket. Otherwise the address
        // is fixed now, while the upload under it waits for a conversation to start.
        if (!saveData.eventsDic.empty()) {
            GenerateHtmlAndUriForS3();
            add("S3 Uri", s3Uri);
        }
        if (!saveData.versionsDic.empty())
            add("When last launched version",
                Toolbox::JsonHelper::SerializeObject(saveData.versionsDic, true).value_or(std::string()));
        if (!saveData.appFirstLaunched.empty()) add("When first launched", saveData.appFirstLaunched);
        add("Firebase installations id", Common::Frbs::App::InstallationsId().value_or(std::string()));
        if (FrbsRemoteConfig* remote = FrbsRemoteConfig::Instance()) {
            std::string text;
            // The fetch time is left out when it is not known; the parameters are listed either
            // way.
            if (auto info = remote->GetInfo(); info && info->fetchTime)
                text += "FetchTime:\n" + EnglishGB(*info->fetchTime) + "\n";
            text += "Parameters:\n";
            // Addresses and secrets stay out of the ticket, as they stay off the debug page.
            for (const std::string& key : remote->GetKeys().value_or(std::vector<std::string>{}))
                if (!FrbsRemoteConfig::IsMaskedKey(key))
                    text += "\"" + key + "\"\n" + remote->GetString(key, std::string()) + "\n";
            add("Firebase RemoteConfig", text);
        }
        if (PrivacyFlow::Instance()) {
            nlohmann::ordered_json flow;
            // Values not yet known are written as null, so a reader can tell "unknown" from
            // "false" or from empty text.
            auto nullable = [](const std::optional<std::string>& s) {
                return s ? nlohmann::ordered_json(*s) : nlohmann::ordered_json(nullptr);
            };
            auto nullableBool = [](const std::optional<bool>& b) {
                return b ? nlohmann::ordered_json(*b) : nlohmann::ordered_json(nullptr);
            };
            flow["CountryCode"] = nullable(PrivacyFlow::CountryCode());
            flow["CountryRegion"] = nullable(PrivacyFlow::CountryRegion());
            flow["IsOptInLocation"] = nullableBool(PrivacyFlow::IsOptInLocation());
            flow["IsCCPALocation"] = nullableBool(PrivacyFlow::IsCCPALocation());
            flow["IsIgnoredLocation"] = nullableBool(PrivacyFlow::IsIgnoredLocation());
            flow["ConfigVersion"] = nullable(PrivacyFlow::ConfigVersion());
            flow["TargetedAdsSettingIsExposed"] = PrivacyFlow::TargetedAdsSettingIsExposed();
            flow["TargetedAdsSettingState"] = PrivacyFlow::TargetedAdsSettingState();
            flow["IsUsingCMP"] = PrivacyFlow::IsUsingCMP();
            flow["PrivacyOptionsButtonIsExposed"] = PrivacyFlow::PrivacyOptionsButtonIsExposed();
            add("PrivacyFlow", flow.dump());
        }
        if (AF* af = AF::Instance(); af && af->ConversionDataString && !af->ConversionDataString->empty())
            add("AppsFlyer conversion data", *af->ConversionDataString);
    } catch (const std::exception&) {
        // What was added stays.
    }
}

// ---- Events ----

void HSX::OnEvent(const std::string& name, const nlohmann::json& data) {
    // On the main thread an event is handled at once, even ahead of ones still queued. From any
    // other thread it is only stored, so game handlers never run there; DrainQueue takes it up on
    // the next frame or focus change.
    if (std::this_thread::get_id() == mainThread_) {
        Process(name, data);
        return;
    }
    std::lock_guard lock(queueLock_);
    queuedEvents_.emplace_back(name, data);
}

void HSX::DrainQueue() {
    // Taken under the lock, handled outside it: a handler may call the desk, whose thread may be
    // waiting to queue its next event.
    std::vector<std::pair<std::string, nlohmann::json>> events;
    {
        std::lock_guard lock(queueLock_);
        // The swap leaves the queue empty while the lock is held only briefly. Events that come in
        // during handling go into the emptied queue and wait for the next drain.
        events.swap(queuedEvents_);
    }
    for (const auto& [name, data] : events)
        Process(name, data);
}

// Turns a desk event into the game's own. Names not listed are ignored. A required field that is
// missing or of the wrong type throws and ends this event alone, so the rest of the drained batch
// is still handled.
void HSX::Process(const std::string& name, const nlohmann::json& data) {
    try {
        if (name == "helpshiftSessionStarted") {
            OnSessionBeganEvent.Raise();
            sessionActive_ = true;
        } else if (name == "helpshiftSessionEnded") {
            // Cleared before the handlers run, so they already see the session as over. The unread
            // count is asked for again because the player may have read messages in it.
            sessionActive_ = false;
            RequestUnreadMessageCount();
            OnSessionEndedEvent.Raise();
        } else if (name == "receivedUnreadMessageCount") {
            // A missing or non-integer count is ignored and the last known one kept. A repeat
            // raises nothing: counts 2, 2, 3 after 0 raise the event twice.
            if (!data.contains("count") || !data["count"].is_number_integer()) return;
            int count = data["count"].get<int>();
            if (count == unreadMessageCount_) return;
            unreadMessageCount_ = count;
            OnUnreadMessageCountChangedEvent.Raise();
        } else if (name == "conversationStatus") {
            // With nobody listening the data is not even read. Otherwise all three fields are
            // required.
            if (OnConversationStatusEvent.Empty()) return;
            OnConversationStatusEventParameters p;
            p.latestIssueId = TextOf(data.at("latestIssueId"));
            p.latestIssuePublishId = TextOf(data.at("latestIssuePublishId"));
            p.open = data.at("open").get<bool>();
            OnConversationStatusEvent.Raise(p);
        } else if (name == "widgetToggle") {
        } else if (name == "conversationStart") {
            if (!OnConversationStartedEvent.Empty())
                OnConversationStartedEvent.Raise(data.contains("message") ? TextOf(data["message"]) : "");
            if (!s3Uri.empty() && !s3Html.empty()) {
                // Both texts are taken out, so a second conversation start uploads nothing until
                // another help screen has built a new report. A player who only reads the FAQs
                // never causes an upload.
                std::string uri = std::exchange(s3Uri, {});
                std::string html = std::exchange(s3Html, {});
                StartCoroutine(UploadToS3(std::move(uri), std::move(html)));
            }
        } else if (name == "messageAdd") {
            if (OnMessageAddedEvent.Empty()) return;
            OnMessageAddedEventParameters p;
            p.type = data.contains("type") ? TextOf(data["type"]) : "";
            // The body is passed on only for text messages; for other types it stays empty and the
            // handler has just the type to go by.
            if (p.type == "text" && data.contains("body")) p.body = TextOf(data["body"]);
            OnMessageAddedEvent.Raise(p);
        } else if (name == "csatSubmit") {
            if (OnRatingSubmittedEvent.Empty()) return;
            OnRatingSubmittedEventParameters p;
            // The rating is required, while feedback may be missing and is then passed as empty
            // text.
            p.rating = data.at("rating").get<long long>();
            p.feedback = data.contains("additionalFeedback") ? TextOf(data["additionalFeedback"]) : "";
            OnRatingSubmittedEvent.Raise(p);
        } else if (name == "conversationEnd") {
            OnConversationEndedEvent.Raise();
        } else if (name == "conversationRejected") {
            OnConversationRejectedEvent.Raise();
        } else if (name == "conversationResolved") {
            OnConversationResolvedEvent.Raise();
        } else if (name == "conversationReopened") {
            OnConversationReopenedEvent.Raise();
        }
    } catch (const std::exception&) {
        // The rest of this event is dropped.
    }
}

// ---- Event log ----

void HSX::LogEvent(std::string_view key, std::string_view text, int maxEntries) {
    // Adds one line to the log under the key and leaves the same text as a breadcrumb. saveData is
    // changed here without a lock, so calls belong on the main thread.
    try {
        LeaveBreadcrumb(std::string(key) + ": " + std::string(text));
        auto [it, created] = saveData.eventsDic.try_emplace(std::string(key));
        std::vector<std::string>& entries = it->second;
        // A maximum of zero or less counts as 1. This also keeps the subtraction below from
        // wrapping round, as it runs only when the size is at least the cap. With 5 entries stored
        // and a cap of 3, 5 - 3 + 1 = 3 are erased, and the new one makes 3 again.
        std::size_t cap = static_cast<std::size_t>(std::max(maxEntries, 1));
        if (created) entries.reserve(cap);
        // Make room for the new entry, oldest first; a longer stored list is cut to the new maximum.
        if (entries.size() >= cap)
            entries.erase(entries.begin(), entries.begin() + static_cast<long>(entries.size() - cap + 1));
        entries.push_back(EnglishGB(engine::DateTime::Now()) + " " + std::string(text));
        Save();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("[HSX] LogEvent: ") + ex.what());
    }
}

std::string HSX::RandomId() {
    std::random_device random;
    // Four numbers of 8 hex digits each, padded with zeros, make 32 characters, plus one for the
    // closing null.
    char text[33];
    std::snprintf(text, sizeof text, "%08x%08x%08x%08x", random(), random(), random(), random());
    return text;
}

void HSX::GenerateHtmlAndUriForS3() {
    try {
        // Before any login the device id stands in for the user id.
        const std::string userId = userId_.value_or(engine::SystemInfo::DeviceUniqueIdentifier());
        platform::SupportStores* stores = platform::SupportStores::Instance();
        if (!stores) return;
        // A random name: the report holds the player's history, so its address must not be guessable.
        s3Uri = stores->ReportAddress(RandomId() + ".html");
        // The page is made now, so it shows the log as it was when the help screen opened; entries
        // added later are not in it.
        s3Html = GenerateHTMLForS3(userId);
    } catch (const std::exception& ex) {
        engine::Debug::LogError(std::string("[HSX] GenerateHtmlAndUriForS3: ") + ex.what());
    }
}

std::string HSX::EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // A single pass over the input: the ampersand that begins an escape goes straight to the
    // output and is not escaped a second time.
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// One heading per log key, with its entries below, oldest first. Ids, keys and entries are
// escaped, since ad network names and error texts come from outside and could otherwise break the
// page.
std::string HSX::GenerateHTMLForS3(const std::string& userId) const {
    std::string html = "<!doctype html>\n<html>\n<body>\n";
    html += "<H1>" + EscapeHtml(userId) + "</H1>\n";
    html += "<H2>Generated at " + EnglishGB(engine::DateTime::Now()) + "</H2>\n";
    for (const auto& [key, entries] : saveData.eventsDic) {
        html += "<H3>" + EscapeHtml(key) + "</H3>\n<pre>\n";
        for (const std::string& entry : entries)
            html += EscapeHtml(entry) + "\n";
        html += "</pre>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

// The texts are taken by value because the routine goes on after its caller has returned;
// references could dangle at the first wait.
engine::Routine HSX::UploadToS3(std::string uri, std::string html) {
    platform::SupportStores* stores = platform::SupportStores::Instance();
    if (!stores) co_return;
    // Two attempts, back to back; nobody waits on the outcome.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::shared_ptr<platform::SupportTransfer> transfer = stores->PutReport(uri, html);
        // The condition holds its own share of the transfer, so the object lives as long as it is
        // being polled.
        engine::WaitUntil done([transfer] { return transfer->IsDone(); });
        co_await done;
        if (transfer->Ok()) co_return;
    }
}

void HSX::SubscribeToEvents() {
    // Pairs every subscription with its undo, which OnDestroy runs. The event is held by
    // reference, so only events that outlive this object may be passed; the token picks out this
    // one handler.
    auto keep = [this](auto& event, auto handler) {
        engine::EventToken token = event.Subscribe(std::move(handler));
        unsubscribe_.push_back([&event, token] { event.Unsubscribe(token); });
    };
    // Handlers copy this lambda instead of referring to it, because they are called long after
    // this function has returned.
    auto log = [this](const char* key, std::string text) { LogEvent(key, text, CommonEventsMax); };
    keep(QAdsInterstitials::OnShowInterstitialEvent, [log] { log(QADSEventsInterstitialKey, "Show"); });
    keep(QAdsInterstitials::OnInterstitialAdLoadedEvent,
         [log](const std::string& network) { log(QADSEventsInterstitialKey, "Loaded: " + network); });
    keep(QAdsInterstitials::OnInterstitialAdLoadFailedEvent,
         [log](const std::string& error) { log(QADSEventsInterstitialKey, "Load failed: " + error); });
    keep(QAdsRewarded::OnShowRewardedEvent, [log] { log(QADSEventsRVKey, "Show"); });
    keep(QAdsRewarded::OnRewardedAdLoadedEvent,
         [log](const std::string& network) { log(QADSEventsRVKey, "Loaded: " + network); });
    keep(QAdsRewarded::OnRewardedAdLoadFailedEvent,
         [log](const std::string& error) { log(QADSEventsRVKey, "Load failed: " + error); });
    keep(QAdsRewarded::OnRewardedAdReceivedRewardEvent,
         [log](const std::string& network, const std::string&) {
             log(QADSEventsRVKey, "Rewarded from " + network);
         });
    keep(QAdsBanners::OnBannerAdRevenuePaidEvent,
         [log](const std::string& text) { log(QADSEventsBannerKey, "Banner - " + text); });
    keep(TJ::OnConnectSuccessEvent, [log] { log(TapjoyEventsKey, "Connect success"); });
    keep(TJ::OnConnectFailureEvent, [log] { log(TapjoyEventsKey, "Connect failure"); });
    // The offer wall's news, from the current wrapper and from the older one alike.
    auto wallEvents = [&](auto& closed, auto& balance, auto& earned, auto& spent) {
        keep(closed, [log](std::string placement) { log(TapjoyEventsKey, "Closed: " + placement); });
        // The amount is logged only on success; on failure it is ignored.
        keep(balance, [log](bool ok, std::string, int amount) {
            log(TapjoyEventsKey,
                ok ? engine::Format("Balance: {0}", amount) : std::string("Failed to get balance"));
        });
        keep(earned, [log](int amount) { log(TapjoyEventsKey, engine::Format("Earned: {0}", amount)); });
        keep(spent,
             [log](bool ok) { log(TapjoyEventsKey, std::string("Spent: ") + (ok ? "True" : "False")); });
    };
    wallEvents(TJ::OnPlacementClosedEvent, TJ::OnCurrencyBalanceReceivedEvent, TJ::OnCurrencyEarnedEvent,
               TJ::OnCurrencySpentEvent);
    wallEvents(TJSystem::onPlacementClosed, TJSystem::onCurrencyBalanceReceived, TJSystem::onCurrencyEarned,
               TJSystem::onCurrencySpent);
    keep(TR::OnSurveyWallOpenedEvent, [log] { log(TapResearchEventsKey, "Survey wall opened"); });
    keep(TR::OnSurveyWallClosedEvent, [log] { log(TapResearchEventsKey, "Survey wall closed"); });
    // A reward of 50 from a placement named Home is logged as: Received reward: "Home" 50.
    keep(TR::OnReceivedRewardEvent, [log](TR::Reward reward) {
        log(TapResearchEventsKey,
            engine::Format("Received reward: \"{0}\" {1}", reward.placementName, reward.amount));
    });
}
