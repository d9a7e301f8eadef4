/*
 * Keeps the one social service in a ServiceSlot: Install puts it there and Instance looks it up.
 */
#include "platform/social/SocialService.h"

#include "platform/records/ServiceSlot.h"

namespace platform {

SocialService* SocialService::Instance() {
    return ServiceSlot<SocialService>::Get();
}

void SocialService::Install(std::unique_ptr<SocialService> service) {
    ServiceSlot<SocialService>::Set(std::move(service));
}

} // namespace platform
