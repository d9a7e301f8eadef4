/*
 * Sends each log line to two independent places: stderr, filtered by level and switches, and the
 * listeners of logMessageReceived, which hear it whatever the console settings are. The public log
 * calls all end in the private Write, which prints at once on the calling thread. On the main
 * thread it then raises the event; on another thread it queues a copy, and DeliverQueued raises it
 * later from the main thread. writeMutex guards the printing, and queueMutex guards the queue
 * together with its count of dropped lines.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

Event<const std::string&, const std::string&, LogType> Debug::logMessageReceived;

namespace {
// Read by every thread that logs.
std::atomic<LogType> consoleLevel = LogType::Log;
std::atomic<bool> consoleEnabled = true;
std::atomic<bool> verbose = false;
// Set around every raise of logMessageReceived, so that Write can tell a line logged by a listener
// from an ordinary one.
thread_local bool raising = false;
std::mutex writeMutex;

// Listeners live on the main thread; lines from other threads wait here for the next frame.
struct Queued {
    LogType type;
    std::string text, detail;
};
// Starts as the thread that runs the static initialisers. Write reads it without a lock, so
// SetMainThread belongs before other threads begin to log.
std::thread::id mainThread = std::this_thread::get_id();
std::mutex queueMutex;
std::vector<Queued> queued;
std::size_t dropped = 0;
constexpr std::size_t MaxQueued = 1024;
} // namespace

const char* ToString(LogType type) {
    switch (type) {
    case LogType::Log:
        return "Log";
    case LogType::Warning:
        return "Warning";
    case LogType::Error:
        return "Error";
    case LogType::Exception:
        return "Exception";
    case LogType::Assert:
        return "Assert";
    }
    return "Log";
}

void Debug::SetConsoleLevel(LogType lowest) {
    consoleLevel = lowest;
}
void Debug::SetConsoleEnabled(bool enabled) {
    consoleEnabled = enabled;
}

// Control characters other than line breaks and tabs, shown as \xNN: a line quoting outside input
// (a link, a download) must not drive the terminal with escape sequences of its own.
std::string Debug::ForConsole(std::string_view text) {
    // The cast to unsigned char matters: bytes from 0x80 up, as in UTF-8 text, would be negative
    // where char is signed and would count as control characters.
    auto isControl = [](unsigned char c) { return (c < 0x20 && c != '\n' && c != '\t') || c == 0x7f; };
    if (std::none_of(text.begin(), text.end(),
                     [&](char c) { return isControl(static_cast<unsigned char>(c)); }))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (!isControl(c)) {
            out += ch;
            continue;
        }
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\x";
        // High half first, then the low half: escape, 0x1b, gives 1 and 11, so the text shows
        // \x1b.
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

void Debug::SetVerbose(bool on) {
    verbose = on;
}
bool Debug::Verbose() {
    return verbose;
}

void Debug::LogVerbose(std::string_view message) {
    Write(LogType::Log, message, {}, verbose);
}

void Debug::Write(LogType type, std::string_view message, std::string_view detail) {
    Write(type, message, detail, true);
}

void Debug::Write(LogType type, std::string_view rawMessage, std::string_view rawDetail, bool console) {
    // The level is a threshold on the enum's order: with Error as the lowest, Log and Warning are
    // not printed, while Exception and Assert still are.
    if (console && consoleEnabled && static_cast<int>(type) >= static_cast<int>(consoleLevel.load())) {
        const std::string message = ForConsole(rawMessage), detail = ForConsole(rawDetail);
        std::lock_guard lock(writeMutex);
        if (type == LogType::Log)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        else if (detail.empty())
            std::fprintf(stderr, "%s: %.*s\n", ToString(type), static_cast<int>(message.size()),
                         message.data());
        else // where it happened, for exceptions caught at the engine's barrier
            std::fprintf(stderr, "%s: %.*s (%.*s)\n", ToString(type), static_cast<int>(message.size()),
                         message.data(), static_cast<int>(detail.size()), detail.data());
    }
    if (std::this_thread::get_id() != mainThread) {
        std::lock_guard lock(queueMutex);
        // When the queue is full the oldest lines stay and newer ones are only counted. The texts
        // are copied because the views may not outlive this call.
        if (queued.size() < MaxQueued)
            queued.push_back({type, std::string(rawMessage), std::string(rawDetail)});
        else
            ++dropped;
        return;
    }
    if (raising) return; // a listener that logs must not be told of its own line
    raising = true;
    std::string text(rawMessage), det(rawDetail);
    // Raise catches what a handler throws and logs it through LogHandlerException. That line comes
    // back here with raising still set, so it is printed without a second raise, and the reset
    // below is still reached.
    logMessageReceived.Raise(text, det, type);
    raising = false;
}

void Debug::SetMainThread() {
    mainThread = std::this_thread::get_id();
}

void Debug::DeliverQueued() {
    if (std::this_thread::get_id() != mainThread) return;
    std::vector<Queued> lines;
    std::size_t lost = 0;
    {
        std::lock_guard lock(queueMutex);
        // The queue is taken in one swap and raised after the lock is released, so threads that
        // log meanwhile don't wait for the listeners.
        lines.swap(queued);
        lost = std::exchange(dropped, 0);
    }
    for (auto& line : lines) {
        raising = true;
        logMessageReceived.Raise(line.text, line.detail, line.type);
        raising = false;
    }
    // Comes after the loop, when raising is false again, so listeners hear of the loss too. The
    // lost lines had already been through the console step in Write.
    if (lost)
        LogWarning("[Debug] " + std::to_string(lost) + " log lines from other threads were not delivered");
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogException(const std::exception& ex) {
    Write(LogType::Exception, ex.what());
}
void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message);
}

bool Debug::Assert(bool condition, std::string_view message) {
    if (!condition) Write(LogType::Assert, message);
    return condition;
}

namespace detail {
// Event.h declares this function itself because Debug.h includes Event.h and the reverse include
// would be circular.
void LogHandlerException(const char* what) {
    Debug::Write(LogType::Exception, what);
}
} // namespace detail

} // namespace engine
