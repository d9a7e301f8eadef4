/*
 * Serves catalogue files and click tracking locally or over https, chosen separately for each by
 * whether its base address is empty. LoadSettings reads both bases and clears one that isn't
 * https, which brings back the local behaviour for it. Fetch and Track hand back a poll in each
 * case: Answer wraps a result already known, FromDownload translates that of a running download.
 */
#include "platform/crosspromo/LocalContentStore.h"

#include "platform/download/HttpsDownload.h"

#include "engine/core/Debug.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/json/Json.h"

namespace platform {

namespace {

ContentStore::Poll Answer(ContentStore::Result result) {
    // Answered from the second poll on, as a download would be.
    auto polls = std::make_shared<int>(0);
    // The count is shared between copies of the poll, so copying one doesn't start the delay
    // again.
    return [polls, result]() -> std::optional<ContentStore::Result> {
        if ((*polls)++ == 0) return std::nullopt;
        return result;
    };
}

ContentStore::Poll FromDownload(HttpsDownload::Poll poll) {
    return [poll]() -> std::optional<ContentStore::Result> {
        std::optional<HttpsDownload::Result> r = poll();
        if (!r) return std::nullopt;
        return ContentStore::Result{r->ok, r->body, r->error};
    };
}

std::string WithSlash(std::string base) {
    // The empty test comes first because back() on an empty string is undefined. A base that
    // already ends in a slash gets no second one.
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

} // namespace

LocalContentStore::Settings LocalContentStore::LoadSettings() {
    Settings settings;
    std::filesystem::path file = engine::Folders::ResourcesPath() / "Settings" / "MoreGamesSettings.json";
    std::optional<std::string> text = engine::Files::ReadText(file, 16 * 1024);
    if (!text) {
        engine::Debug::LogWarning(
            "[LocalContentStore] No Settings/MoreGamesSettings.json; the shipped catalogue is used");
        return settings;
    }
    if (engine::JsonResult r = engine::Json::Read(*text, settings); !r) {
        engine::Debug::LogWarning("[LocalContentStore] Settings/MoreGamesSettings.json is unreadable: " +
                                  r.message);
        // A fresh object, so that nothing a failed read may have put into settings is used.
        return Settings{};
    }
    // Pointers, so that clear() changes the settings themselves. An empty base is the ordinary
    // local case and draws no warning.
    for (std::string* base : {&settings.contentBase, &settings.trackingBase}) {
        if (!base->empty() && !HttpsDownload::IsHttps(*base)) {
            engine::Debug::LogWarning("[LocalContentStore] A base address that is not https is ignored");
            base->clear();
        }
    }
    return settings;
}

LocalContentStore::LocalContentStore(std::filesystem::path folder, Settings settings)
    : folder_(std::move(folder)), settings_(std::move(settings)) {}

ContentStore::Poll LocalContentStore::Fetch(const std::string& file, const std::string& query,
                                            std::size_t maxBytes) {
    // Checked before the source is chosen, since the name is joined to a folder path or to an
    // address.
    if (!IsPlainFileName(file)) return Answer({false, {}, "not a plain file name"});
    // Only the address carries the query: "moregames.json" with "ticks=5" asks for
    // "moregames.json?ticks=5". The local read below ignores it.
    if (!settings_.contentBase.empty())
        return FromDownload(HttpsDownload::Start(
            WithSlash(settings_.contentBase) + file + (query.empty() ? "" : "?" + query), maxBytes));
    // The file is read during this call; only the answer is held back until the second poll.
    std::optional<std::string> body = engine::Files::ReadText(folder_ / file, maxBytes);
    if (!body) return Answer({false, {}, "no file " + file});
    return Answer({true, std::move(*body), {}});
}

ContentStore::Poll LocalContentStore::Track(const std::string& query) {
    if (settings_.trackingBase.empty()) {
        engine::Debug::Log("[LocalContentStore] Click (not sent: no tracking address): " + query);
        return Answer({true, {}, {}});
    }
    // The reply is capped at 4096 bytes; a longer one makes the poll report a failure.
    return FromDownload(
        HttpsDownload::Start(WithSlash(settings_.trackingBase) + "track.php?" + query, 4 * 1024));
}

} // namespace platform
