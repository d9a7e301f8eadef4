/*
 * Owns the installed geolocation service, null until Install is called, and writes location
 * replies as JSON.
 */
#include "platform/geolocation/GeolocationService.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
std::unique_ptr<GeolocationService>& Installed() {
    static std::unique_ptr<GeolocationService> service;
    return service;
}
} // namespace

GeolocationService* GeolocationService::Instance() {
    return Installed().get();
}

void GeolocationService::Install(std::unique_ptr<GeolocationService> service) {
    Installed() = std::move(service);
}

std::string GeolocationService::Reply(const std::string& code, const std::string& region) {
    // Reply("DE", "BE") gives {"country":{"code":"DE","region":"BE"}}; dump escapes quotes inside
    // the values.
    return nlohmann::json{{"country", {{"code", code}, {"region", region}}}}.dump();
}

} // namespace platform
