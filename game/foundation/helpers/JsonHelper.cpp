/*
 * Builds the failure report shared by the JSON templates in the header. ReportFailure cleans the
 * parser's message, adds the length and hash when there is a text, and sends the result to the
 * engine log and the crash reporter.
 */
#include "foundation/helpers/JsonHelper.h"

#include "telemetry/FrbsCrashlytics.h"

#include "engine/core/Debug.h"

#include <cstdio>
#include <stdexcept>

namespace Toolbox {

std::string JsonHelper::SafeMessage(std::string_view message) {
    std::string safe(message);
    // nlohmann's parse errors end their position part with "; last read: '<input>'".
    const std::string marker = "last read: '";
    std::size_t start = safe.find(marker);
    if (start == std::string::npos) return safe;
    std::size_t end = safe.find("'; ", start + marker.size());
    // With a closing quote the rest of the message survives: "last read: 'ab'; more" becomes "last
    // read: (input withheld); more". Without one, everything from the marker on is cut.
    std::size_t cut = end == std::string::npos ? safe.size() : end + 1;
    safe.replace(start, cut - start, "last read: (input withheld)");
    return safe;
}

std::string JsonHelper::ShortHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    // Unsigned bytes matter: a negative char would be sign-extended and flip the hash's upper
    // bits.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", hash);
    return digits;
}

void JsonHelper::ReportFailure(const char* operation, std::string_view message,
                               const std::string_view* text) {
    std::string line = std::string("[JsonHelper] ") + operation + ": " + SafeMessage(message);
    if (text) line += " (length " + std::to_string(text->size()) + ", hash " + ShortHash(*text) + ")";
    engine::Debug::LogError(line);
    Common::FrbsCrashlytics::LogMessage(line);
    // The exception is built from the cleaned message too, as it also leaves through the crash
    // reporter.
    Common::FrbsCrashlytics::ReportException(std::runtime_error(SafeMessage(message)));
}

} // namespace Toolbox
