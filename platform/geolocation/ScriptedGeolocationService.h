#pragma once
// The tests' location: a reply text, an error, or never an answer, after a number of frames (polls).
#include "platform/geolocation/GeolocationService.h"

#include <optional>
#include <vector>

namespace platform {

class ScriptedGeolocationService : public GeolocationService {
public:
    std::optional<std::string> reply;   // none: the lookup fails
    bool never = false;                 // the lookup never ends
    int delayPolls = 0;                 // polls that answer "still running" first
    std::vector<std::string> addresses; // every lookup's address

    HttpsDownload::Poll Lookup(const std::string& address) override;
};

} // namespace platform
