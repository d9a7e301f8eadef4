/*
 * Stamps a finished message with the local time and sends it to the engine log call that matches
 * its level. The header's templates fill in arguments before Write is reached.
 */
#include "foundation/helpers/Log.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"

namespace Toolbox {

std::string Log::Prefixed(std::string_view message) {
    // The clock is read once, so the seconds and milliseconds belong to the same instant.
    engine::DateTime now = engine::DateTime::Now();
    std::string time = engine::Format("{0:00}:{1:00}:{2:00}", now.Hour(), now.Minute(), now.Second());
    return engine::Format("[{0}.{1:000}] {2}", time, now.Millisecond(), std::string(message));
}

void Log::Write(Level level, const std::string& message) {
    std::string line = Prefixed(message);
    switch (level) {
    case Level::Info:
        engine::Debug::Log(line);
        break;
    case Level::Warning:
        engine::Debug::LogWarning(line);
        break;
    case Level::Error:
        engine::Debug::LogError(line);
        break;
    }
}

} // namespace Toolbox
