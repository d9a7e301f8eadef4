/*
 * Names the error codes for messages and passes the one installed backend through ServiceSlot,
 * where Install puts it and Instance finds it.
 */
#include "platform/gamebackend/GameBackendService.h"

#include "platform/records/ServiceSlot.h"

namespace platform {

std::string ToString(GameBackendErrorCode code) {
    switch (code) {
    case GameBackendErrorCode::Unknown:
        return "Unknown";
    case GameBackendErrorCode::AccountNotFound:
        return "AccountNotFound";
    case GameBackendErrorCode::LinkedAccountAlreadyClaimed:
        return "LinkedAccountAlreadyClaimed";
    case GameBackendErrorCode::InvalidFacebookToken:
        return "InvalidFacebookToken";
    case GameBackendErrorCode::NotAuthenticated:
        return "NotAuthenticated";
    case GameBackendErrorCode::ServiceUnavailable:
        return "ServiceUnavailable";
    }
    // The switch has no default, so a number cast to the enum without an enumerator lands here:
    // 1000 gives "1000".
    return std::to_string(static_cast<int>(code));
}

GameBackendService* GameBackendService::Instance() {
    return ServiceSlot<GameBackendService>::Get();
}

void GameBackendService::Install(std::unique_ptr<GameBackendService> service) {
    ServiceSlot<GameBackendService>::Set(std::move(service));
}

} // namespace platform
