#pragma once
// Where the player is, as the geo-location service answers: a JSON reply
// {"country": {"code": "US", "region": "CA"}}. LocalGeolocationService is the desktop game's,
// ScriptedGeolocationService the tests'.
#include "platform/download/HttpsDownload.h"

#include <memory>
#include <string>

namespace platform {

class GeolocationService {
public:
    virtual ~GeolocationService() = default;
    // Starts a lookup; address is the configured service (empty: none configured).
    virtual HttpsDownload::Poll Lookup(const std::string& address) = 0;

    // Null when none is installed.
    static GeolocationService* Instance();
    static void Install(std::unique_ptr<GeolocationService> service);

    // The reply for a country code and region, in the service's JSON form.
    static std::string Reply(const std::string& code, const std::string& region);
};

} // namespace platform
