#pragma once
// A module's tagged, time-stamped developer log. Write through the macros: in a build for players
// (PICTOGRID_DEVELOPMENT_BUILD off) each macro call disappears with its arguments, so call sites may
// build strings freely:
//
//   static DevLogger DL{"HSX"};
//   DEV_LOG(DL, "loaded " + std::to_string(count) + " puzzles");
//
// A filter, when given, is asked before every line; a callback is told every line written.
#include "engine/core/Debug.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

class DevLogger {
public:
    using Filter = std::function<bool(engine::LogType, std::string_view)>;
    using Callback = std::function<void(engine::LogType, const std::string&)>;

    explicit DevLogger(std::string tag, Filter canLog = {}, Callback logged = {});

    // Only the macros below call these.
    void Log(std::string_view text) const;
    void LogWarning(std::string_view text) const;
    void LogError(std::string_view text) const;
    // Written at the error level; the callback hears the type Exception.
    void LogException(const std::exception& ex) const;

    // "HH:mm:ss.fff [tag] text", local time.
    std::string CreateString(std::string_view text) const;
    const std::string& Tag() const { return tag_; }

private:
    void Write(engine::LogType type, std::string_view text) const;

    std::string tag_;
    Filter canLog_;
    Callback logged_;
};

#if PICTOGRID_DEVELOPMENT_BUILD
#define DEV_LOG(logger, text) (logger).Log(text)
#define DEV_LOG_WARNING(logger, text) (logger).LogWarning(text)
#define DEV_LOG_ERROR(logger, text) (logger).LogError(text)
#define DEV_LOG_EXCEPTION(logger, ex) (logger).LogException(ex)
#else
#define DEV_LOG(logger, text) ((void)0)
#define DEV_LOG_WARNING(logger, text) ((void)0)
#define DEV_LOG_ERROR(logger, text) ((void)0)
#define DEV_LOG_EXCEPTION(logger, ex) ((void)0)
#endif
