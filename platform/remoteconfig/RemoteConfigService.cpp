/*
 * Holds the one installed service in a function-local static; Install destroys the service it
 * replaces, so a pointer from Instance must not be kept across it.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

namespace platform {

namespace {
std::unique_ptr<RemoteConfigService>& Installed() {
    static std::unique_ptr<RemoteConfigService> service;
    return service;
}
} // namespace

RemoteConfigService* RemoteConfigService::Instance() {
    return Installed().get();
}

void RemoteConfigService::Install(std::unique_ptr<RemoteConfigService> service) {
    Installed() = std::move(service);
}

} // namespace platform
