#include "platform/nativeads/NativeAdsService.h"

#include <utility>

namespace platform {

namespace {
std::unique_ptr<NativeAdsService>& Installed() {
    static std::unique_ptr<NativeAdsService> service;
    return service;
}
} // namespace

NativeAdsService* NativeAdsService::Instance() {
    return Installed().get();
}

void NativeAdsService::Install(std::unique_ptr<NativeAdsService> service) {
    // The old one goes after the swap, so nothing reaches it through Instance while it stops.
    std::unique_ptr<NativeAdsService> old = std::exchange(Installed(), std::move(service));
    old.reset();
}

} // namespace platform
