#pragma once
// The desktop game's location: the configured service over HTTPS when there is one; otherwise the
// --location option ("CC" or "CC-RR", "none" for no answer), else the region of the system locale
// (LC_ALL, LC_MESSAGES or LANG: "de_DE.UTF-8" is DE), else no answer.
#include "platform/geolocation/GeolocationService.h"

#include <optional>

namespace platform {

class LocalGeolocationService : public GeolocationService {
public:
    // location: the option's value, none when not given.
    explicit LocalGeolocationService(std::optional<std::string> location) : location_(std::move(location)) {}

    HttpsDownload::Poll Lookup(const std::string& address) override;

    // "CC" or "CC-RR" (letters and digits), or "none"; false for anything else.
    static bool IsValidOption(const std::string& value);
    // The country this service answers without a configured address (none: unknown).
    std::optional<std::string> Country() const;
    // The region part of a locale name, or "" ("en_US.UTF-8" -> "US", "C" -> "").
    static std::string LocaleRegion(const std::string& locale);

private:
    std::optional<std::string> location_;
};

} // namespace platform
