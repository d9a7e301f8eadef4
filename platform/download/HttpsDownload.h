#pragma once
// One small HTTPS GET whose body is wanted as text, polled once per frame. Every download of the
// privacy flow (its configuration and the location lookup) passes here, so tests replace the one seam
// (Replace) with bodies, HTTP errors, delays, oversize answers or no network.
//
//   auto poll = platform::HttpsDownload::Start(url, 4 * 1024);
//   while (!(result = poll())) co_await engine::NextFrame();
//
// Only https addresses are fetched: anything else is refused before a request is made.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class HttpsDownload {
public:
    struct Result {
        bool ok = false;
        std::string body;  // when ok
        std::string error; // when not: what went wrong, for the log
    };
    // Answers once the download has ended; none while it runs.
    using Poll = std::function<std::optional<Result>()>;
    // What actually fetches: url (https) and body cap in bytes.
    using Seam = std::function<Poll(const std::string& url, std::size_t maxBytes)>;

    static Poll Start(const std::string& url, std::size_t maxBytes);
    // Null puts the real web request back.
    static void Replace(Seam seam);
    static bool IsHttps(const std::string& url);
};

} // namespace platform
