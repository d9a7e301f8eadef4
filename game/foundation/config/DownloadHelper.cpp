/*
 * Fetches a URL and hands its body to an action. Both public routines wait on Fetch, which answers
 * through its out pointer; a pointer still null afterwards means failure and becomes an empty
 * optional.
 */
#include "foundation/config/DownloadHelper.h"

#include "foundation/config/WebRequestExtensions.h"

#include "engine/core/Debug.h"

namespace Toolbox {

namespace {
// Sends the GET and waits; the request when it succeeded, else null after one log line.
engine::Routine Fetch(const std::string& url, std::shared_ptr<engine::WebRequest>& out) {
    // The reference parameters live in the calling routine's frame, which stays suspended until
    // this one ends.
    auto request = engine::WebRequest::Get(url);
    co_await request->SendWebRequest();
    if (WebRequestExtensions::IsAnyError(*request)) {
        engine::Debug::LogError("[DownloadHelper] " + url + ": " + request->Error());
        co_return;
    }
    out = std::move(request);
}
} // namespace

engine::Routine
DownloadHelper::DownloadBytes(std::string url,
                              std::function<void(std::optional<std::vector<std::uint8_t>>)> action) {
    std::shared_ptr<engine::WebRequest> request;
    co_await Fetch(url, request);
    // The action must be set, since calling an empty std::function throws.
    action(request ? std::optional(request->Bytes()) : std::nullopt);
}

engine::Routine DownloadHelper::DownloadText(std::string url,
                                             std::function<void(std::optional<std::string>)> action) {
    std::shared_ptr<engine::WebRequest> request;
    co_await Fetch(url, request);
    // A successful request with an empty body gives an empty string, not an empty optional.
    action(request ? std::optional(request->Text()) : std::nullopt);
}

} // namespace Toolbox
