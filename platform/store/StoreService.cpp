#include "platform/store/StoreService.h"

namespace platform {

namespace {
std::unique_ptr<StoreService>& Installed() {
    static std::unique_ptr<StoreService> service;
    return service;
}
} // namespace

StoreService* StoreService::Instance() {
    return Installed().get();
}

void StoreService::Install(std::unique_ptr<StoreService> service) {
    Installed() = std::move(service);
}

} // namespace platform
