/*
 * Starts https downloads and reports each through a poll that gives none until the request has
 * ended. Start refuses other addresses, uses the installed seam or else the real web request, and
 * wraps the poll it gets in a size check. Replace affects later starts; a running download keeps
 * its own poll.
 */
#include "platform/download/HttpsDownload.h"

#include "engine/net/WebRequest.h"

namespace platform {

namespace {

HttpsDownload::Seam& Installed() {
    static HttpsDownload::Seam seam;
    return seam;
}

HttpsDownload::Poll RealDownload(const std::string& url, std::size_t maxBytes) {
    auto request = engine::WebRequest::Get(url);
    request->MaxBodyBytes(maxBytes); // the transport's default time-out holds
    request->SendWebRequest();
    return [request]() -> std::optional<HttpsDownload::Result> {
        if (!request->IsDone()) return std::nullopt;
        if (request->Result() == engine::WebRequestResult::Success)
            return HttpsDownload::Result{true, request->Text(), {}};
        return HttpsDownload::Result{
            false, {}, std::string(engine::ToString(request->Result())) + " " + request->Error()};
    };
}

} // namespace

bool HttpsDownload::IsHttps(const std::string& url) {
    // Searching back from position 0 can match only at the start, so this is a case-sensitive
    // prefix test. The prefix has 8 characters, so the scheme alone is refused.
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

HttpsDownload::Poll HttpsDownload::Start(const std::string& url, std::size_t maxBytes) {
    // The refusal arrives through the poll like other failures, and neither the seam nor the
    // network is reached.
    if (!IsHttps(url)) {
        Result refused{false, {}, "not an https address: " + url};
        return [refused] { return std::optional<Result>(refused); };
    }
    Poll poll = Installed() ? Installed()(url, maxBytes) : RealDownload(url, maxBytes);
    // The cap holds whoever fetched.
    return [poll, maxBytes]() -> std::optional<Result> {
        std::optional<Result> result = poll();
        // A body of exactly maxBytes passes; one byte more turns the success into an error without
        // a body.
        if (result && result->ok && result->body.size() > maxBytes)
            return Result{false, {}, "the answer is over " + std::to_string(maxBytes) + " bytes"};
        return result;
    };
}

void HttpsDownload::Replace(Seam seam) {
    Installed() = std::move(seam);
}

} // namespace platform
