/*
 * Holds the running version's settings, first from the cached text and later from a download.
 * Awake parses the cache, so a config can be in force before GetAsync runs. GetAsync checks the
 * network and the address, polls the request frame by frame and gives the body to ParseFile; the
 * config is replaced and cached only after all of that succeeds.
 */
#include "foundation/config/AWSConfig.h"

#include "engine/gui/Gui.h"

#include "foundation/config/InternetReachability.h"
#include "foundation/helpers/ExceptionExtensions.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/WebRequest.h"

#include <stdexcept>

// An unreadable cached text is logged and leaves the config null; the text itself stays stored
// until a download overwrites it or the debug page deletes it.
void AWSConfig::Awake() {
    Singleton<AWSConfig>::Awake();
    currentConfig.reset();
    std::string cached = engine::KeyValueStore::Instance()->GetString(CacheKey);
    if (cached.empty()) return;
    std::string error;
    if (auto config = ConfigDictionary::Parse(cached, error))
        currentConfig = std::make_shared<const ConfigDictionary>(std::move(*config));
    else
        ExceptionExtensions::Log(std::runtime_error("[AWSConfig] The cached config is unreadable: " + error));
}

bool AWSConfig::IsAllowedAddress(const std::string& url) {
    // The scheme prefix is 8 characters long, so a bare prefix with nothing after it is refused.
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    // Each loopback prefix ends in ':' or '/', so a longer host name that merely begins with
    // "localhost" doesn't match.
    for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/",
                              "http://localhost:", "http://localhost/", "http://[::1]:", "http://[::1]/"})
        if (url.rfind(local, 0) == 0) return true;
    return false;
}

std::optional<ConfigDictionary> AWSConfig::ParseFile(const std::string& text, const std::string& version,
                                                     std::string& error) {
    nlohmann::json tree;
    if (engine::JsonResult r = engine::Json::Parse(text, tree); !r) {
        error = r.message;
        return std::nullopt;
    }
    if (!tree.is_object()) {
        error = "the file is not a JSON object of versions";
        return std::nullopt;
    }
    auto it = tree.find(version);
    // The error stays empty here, and GetAsync logs only a non-empty one.
    if (it == tree.end() || it->is_null()) return std::nullopt; // not our version: no log line
    if (!it->is_object()) {
        error = "the entry of " + version + " is not a JSON object";
        return std::nullopt;
    }
    return ConfigDictionary::FromJson(std::move(*it));
}

engine::Routine AWSConfig::GetAsync(std::optional<std::string> bucket, std::string version,
                                    std::function<void(bool)> callback) {
    bool reachable = isReachable ? isReachable() : InternetReachability::IsReachable();
    if (!reachable) {
        engine::Debug::Log("[AWSConfig] No network: keeping the config we have");
        if (callback) callback(false);
        co_return;
    }
    if (!bucket || bucket->empty()) {
        engine::Debug::LogWarning("[AWSConfig] No base address for the config: not fetched");
        if (callback) callback(false);
        co_return;
    }
    // The changing ticks value gives the request an address of its own, so a cache keyed on the
    // full address doesn't answer with an older file.
    std::string url = *bucket + FilePath + "?ticks=" + std::to_string(engine::DateTime::Now().Ticks());
    if (!IsAllowedAddress(url)) {
        engine::Debug::LogError("[AWSConfig] The config is fetched over https only, not from " + *bucket);
        if (callback) callback(false);
        co_return;
    }

    // The routine may run on the boot overlay; this store is checked for again once the answer is in.
    engine::Ref<AWSConfig> self(this);
    // Copied before the first wait, because the loop may outlive this object and must not read its
    // members.
    const float limit = timeOut;
    auto request = engine::WebRequest::Get(url);
    request->MaxBodyBytes(MaxBodyBytes);
    request->Timeout(limit);
    request->SendWebRequest();
    // Unscaled time keeps counting while the game is slowed or paused, so the limit still applies
    // then.
    const double started = engine::Time::UnscaledTime();
    while (!request->IsDone()) {
        if (engine::Time::UnscaledTime() - started > limit) {
            request->Abort();
            request->Dispose();
            engine::Debug::LogWarning("[AWSConfig] The config download timed out");
            if (callback) callback(false);
            co_return;
        }
        co_await engine::NextFrame();
    }

    std::optional<ConfigDictionary> config;
    // A failed request, an empty body and a refused text all leave config empty and meet at the
    // shared exit below, after the request is disposed.
    if (request->Result() != engine::WebRequestResult::Success) {
        engine::Debug::LogWarning("[AWSConfig] The config download failed: " +
                                  std::string(engine::ToString(request->Result())) + " " + request->Error());
    } else if (std::string body = request->Text(); body.empty()) {
        engine::Debug::LogWarning("[AWSConfig] The config download was empty");
    } else {
        std::string error;
        config = ParseFile(body, version, error);
        if (!error.empty()) ExceptionExtensions::Log(std::runtime_error("[AWSConfig] " + error));
    }
    request->Dispose();
    // Checked before any member is touched: if this object was destroyed during the wait, even a
    // good config is dropped and reported as false.
    if (!config || !self) {
        if (callback) callback(false);
        co_return;
    }
    // A new object replaces the old one, so a holder of the previous pointer keeps reading
    // unchanged settings.
    currentConfig = std::make_shared<const ConfigDictionary>(std::move(*config));
    engine::KeyValueStore* store = engine::KeyValueStore::Instance();
    // Only this version's object is stored, not the whole file, which is the form Awake parses.
    store->SetString(CacheKey, currentConfig->ToCompactJson());
    store->Flush();
    engine::Debug::Log("[AWSConfig] Config of version " + version + " downloaded");
}

// ---- Debug page: drop the cached copy; the settings in force ----

void AWSConfig::Draw(const engine::Rect& rect) {
    using engine::Gui;
    using engine::GuiOptions;
    Gui::BeginArea(rect);
    // Deletes only the stored copy; the settings in force stay and are still shown below.
    if (Gui::Button("Delete cached config", GuiOptions::Size(rect.width, rect.height * 0.05f)))
        engine::KeyValueStore::Instance()->DeleteKey(CacheKey);
    Gui::Label(currentConfig ? currentConfig->ToIndentedJson() : "(none)", GuiOptions::Width(rect.width));
    Gui::EndArea();
}
