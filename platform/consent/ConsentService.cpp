/*
 * Gives the two consent enums their names as text and holds the one installed consent service,
 * which Install takes over and Instance lends out as a plain pointer.
 */
#include "platform/consent/ConsentService.h"

namespace platform {

const char* ToString(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Unknown:
        return "Unknown";
    case ConsentStatus::NotRequired:
        return "NotRequired";
    case ConsentStatus::Required:
        return "Required";
    case ConsentStatus::Obtained:
        return "Obtained";
    }
    return "Unknown";
}

const char* ToString(PrivacyOptionsRequirementStatus status) {
    switch (status) {
    case PrivacyOptionsRequirementStatus::Unknown:
        return "Unknown";
    case PrivacyOptionsRequirementStatus::NotRequired:
        return "NotRequired";
    case PrivacyOptionsRequirementStatus::Required:
        return "Required";
    }
    return "Unknown";
}

namespace {
// Built on first use, so it doesn't depend on the order in which other files' statics are
// initialised.
std::unique_ptr<ConsentService>& Installed() {
    static std::unique_ptr<ConsentService> service;
    return service;
}
} // namespace

ConsentService* ConsentService::Instance() {
    return Installed().get();
}

// The service held before is destroyed here, so pointers taken earlier from Instance dangle. Null
// leaves none installed.
void ConsentService::Install(std::unique_ptr<ConsentService> service) {
    Installed() = std::move(service);
}

} // namespace platform
