/*
 * Failure side of the guards: each function logs its error first and throws only when asked, so
 * the log line appears either way and a caller that doesn't ask carries on.
 */
#include "foundation/helpers/Try.h"

#include "engine/core/Debug.h"

#include <stdexcept>

namespace Toolbox {

void Try::NullReferenceException(std::string_view label, bool throwException) {
    std::string message;
    message.append("[").append(label).append("] obj is null (").append(platform).append(")");
    engine::Debug::LogError(message);
    if (throwException) throw std::runtime_error(message);
}

// The log line has just the index and count; the label, list contents and platform go into the
// exception's text.
void Try::RangeFailure(std::string_view label, const char* countName, std::size_t count, int index,
                       const std::string& listText, bool throwException) {
    engine::Debug::LogError("Index was out of range: " + std::to_string(index) + " with " +
                            std::to_string(count) + " elements");
    if (!throwException) return;
    throw std::runtime_error("[" + std::string(label) + "] " + countName + "=" + std::to_string(count) +
                             " Index=" + std::to_string(index) + " " + listText + " (" + platform + ")");
}

} // namespace Toolbox
