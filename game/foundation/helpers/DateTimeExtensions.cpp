/*
 * Formats date-times as day-first text through bounded stack buffers. The field order, separators
 * and month names are fixed here, so the device's language doesn't change them.
 */
#include "foundation/helpers/DateTimeExtensions.h"

#include <cstdio>

namespace Toolbox {

namespace {
const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
}

std::string DateTimeExtensions::ToStringEnglishGB(const engine::DateTime& dateTime) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", dateTime.Day(), dateTime.Month(),
                  dateTime.Year(), dateTime.Hour(), dateTime.Minute(), dateTime.Second());
    return text;
}

std::string DateTimeExtensions::ToShortDateStringEnglishGB(const engine::DateTime& dateTime) {
    // Ten characters and the terminator fit for a four-digit year.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", dateTime.Day(), dateTime.Month(), dateTime.Year());
    return text;
}

std::string DateTimeExtensions::ToLongDateStringEnglishGB(const engine::DateTime& dateTime) {
    char text[32];
    // Months count from 1 and the table from 0, so March (3) reads entry 2. The longest name gives
    // 17 characters, as in "05 September 2024".
    std::snprintf(text, sizeof text, "%02d %s %04d", dateTime.Day(), monthNames[dateTime.Month() - 1],
                  dateTime.Year());
    return text;
}

} // namespace Toolbox
