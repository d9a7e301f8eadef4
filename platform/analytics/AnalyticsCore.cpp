/*
 * Gives a dependency status as the text of its enumerator; a value outside the four enumerators
 * falls past the switch and gives "?".
 */
#include "platform/analytics/AnalyticsCore.h"

namespace platform {

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "?";
}

} // namespace platform
