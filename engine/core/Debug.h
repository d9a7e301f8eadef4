#pragma once
// Engine log: levels log, warning, error, exception and assert, written to stderr.
// logMessageReceived(text, detail, type) lets the crash reporter forward lines; a listener that logs
// while being told does not recurse (its line is written but not raised again).
#include "engine/core/Event.h"

#include <exception>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3, Assert = 4 };

const char* ToString(LogType type);

class Debug {
public:
    static void Log(std::string_view message);
    // A developer's trace: listeners hear it, but it is written to stderr only when verbose is on.
    static void LogVerbose(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& ex);
    static void LogException(std::string_view message);
    // Logs at assert level when the condition is false; returns the condition.
    static bool Assert(bool condition, std::string_view message);

    static void Write(LogType type, std::string_view message, std::string_view detail = {});
    // The text as written to stderr: control characters (but line breaks and tabs) as \xNN.
    static std::string ForConsole(std::string_view text);

    // (text, detail, type)
    static Event<const std::string&, const std::string&, LogType> logMessageReceived;

    // Listeners are told on the main thread only: a line logged on another thread is written to stderr at
    // once and told at the start of the next frame (the Player calls DeliverQueued).
    static void SetMainThread();
    static void DeliverQueued();

    // Lowest level written to stderr (tests raise it to keep their output short). Listeners hear every level.
    static void SetConsoleLevel(LogType lowest);
    // Off: nothing is written to stderr at all.
    static void SetConsoleEnabled(bool enabled);
    // Developers' traces on stderr (--verbose, development builds only); off by default.
    static void SetVerbose(bool on);
    static bool Verbose();

private:
    static void Write(LogType type, std::string_view message, std::string_view detail, bool console);
};

} // namespace engine
