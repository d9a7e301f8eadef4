/*
 * Plays back a scripted lookup; each poll works on copies of the fields, so later changes affect
 * only later lookups.
 */
#include "platform/geolocation/ScriptedGeolocationService.h"

#include <memory>

namespace platform {

HttpsDownload::Poll ScriptedGeolocationService::Lookup(const std::string& address) {
    addresses.push_back(address);
    auto left = std::make_shared<int>(delayPolls);
    bool forever = never;
    HttpsDownload::Result result = reply ? HttpsDownload::Result{true, *reply, {}}
                                         : HttpsDownload::Result{false, {}, "scripted failure"};
    return [left, forever, result]() -> std::optional<HttpsDownload::Result> {
        // With delayPolls at 2, two polls answer nothing and the third gives the result.
        if (forever || (*left)-- > 0) return std::nullopt;
        return result;
    };
}

} // namespace platform
