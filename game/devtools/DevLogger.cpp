/*
 * Sends tagged lines to the engine's log; the public calls differ in the type they hand to Write,
 * which filters, formats, logs and reports.
 */
#include "devtools/DevLogger.h"

#include "engine/core/DateTime.h"

#include <cstdio>

DevLogger::DevLogger(std::string tag, Filter canLog, Callback logged)
    : tag_(std::move(tag)), canLog_(std::move(canLog)), logged_(std::move(logged)) {}

std::string DevLogger::CreateString(std::string_view text) const {
    engine::DateTime now = engine::DateTime::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d", now.Hour(), now.Minute(), now.Second(),
                  now.Millisecond());
    // For the tag "HSX" a line reads "09:05:07.042 [HSX] loaded".
    return std::string(stamp) + " [" + tag_ + "] " + std::string(text);
}

void DevLogger::Write(engine::LogType type, std::string_view text) const {
    // The filter sees the bare text, without time or tag. A refused line is neither formatted nor
    // reported to the callback.
    if (canLog_ && !canLog_(type, text)) return;
    std::string line = CreateString(text);
    switch (type) {
    case engine::LogType::Warning:
        engine::Debug::LogWarning(line);
        break;
    case engine::LogType::Error:
    case engine::LogType::Exception:
        engine::Debug::LogError(line);
        break;
    default:
        engine::Debug::Log(line);
        break;
    }
    // The callback gets the finished line. If it logs through this same logger it enters Write
    // again, without end unless a condition stops it.
    if (logged_) logged_(type, line);
}

void DevLogger::Log(std::string_view text) const {
    Write(engine::LogType::Log, text);
}

void DevLogger::LogWarning(std::string_view text) const {
    Write(engine::LogType::Warning, text);
}

void DevLogger::LogError(std::string_view text) const {
    Write(engine::LogType::Error, text);
}

void DevLogger::LogException(const std::exception& ex) const {
    Write(engine::LogType::Exception, ex.what());
}
