#pragma once
// The label's content store, where the cross-promotion screen gets its catalogue ("moregames.json")
// and the apps' icons, and its click tracking.
//
// Two implementations: LocalContentStore (the desktop game: the catalogue and icons that ship under
// assets/MoreGames/, or an https content store when a base address is set; tracking only to a set https
// base) and ScriptedContentStore (tests: a fixture folder or set bodies, failures on demand, every
// request and tracking query recorded). Calls and polls come on the main thread.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class ContentStore {
public:
    struct Result {
        bool ok = false;
        std::string body;  // the bytes, when ok
        std::string error; // when not: what went wrong, for the log
    };
    // Answers once the request has ended; none while it runs.
    using Poll = std::function<std::optional<Result>()>;

    virtual ~ContentStore() = default;

    // Starts fetching `file` (a plain file name: "moregames.json", "wordgrove.png"), with a query that
    // defeats caches ("ticks=..."); answers larger than maxBytes fail.
    virtual Poll Fetch(const std::string& file, const std::string& query, std::size_t maxBytes) = 0;
    // Sends a click-tracking request with the given query (already percent-encoded); its outcome is
    // not reported.
    virtual Poll Track(const std::string& query) = 0;

    // A file name the store may be asked for: 1 to 128 letters, digits, '_', '-' or '.', not starting
    // with a '.'.
    static bool IsPlainFileName(const std::string& name);
    // Percent-encodes everything but letters, digits and "-_.~".
    static std::string Encode(const std::string& text);

    static ContentStore* Instance();
    static void Install(std::unique_ptr<ContentStore> store);
};

} // namespace platform
