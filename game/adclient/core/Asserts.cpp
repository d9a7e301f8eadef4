/*
 * Turns a false condition into one error entry in the engine's log; the three overloads differ
 * just in what they hand to Fail. Nothing here stops the program, so code after a failed assertion
 * must cope with the false condition.
 */
#include "adclient/core/Asserts.h"

#include "engine/core/Debug.h"

#include <string>

namespace {
void Fail(std::string_view message, bool hasMessage, const engine::Object* context,
          engine::SourceLocation where) {
    // A null or empty file name becomes "empty", and below a line of 0 becomes -1.
    std::string file = where.file_name() && *where.file_name() ? where.file_name() : "empty";
    long line = where.line() > 0 ? static_cast<long>(where.line()) : -1;
    std::string text = "[Asserts] assertion failed @ " + file + " (" + std::to_string(line);
    // The flag, not the text, decides: an empty message passed by the caller still gets its
    // "message: " line.
    if (hasMessage)
        text += ")\nmessage: " + std::string(message);
    else
        text += ")";
    engine::Debug::Write(engine::LogType::Error, text,
                         context ? "object " + std::to_string(context->InstanceId()) : std::string());
}
} // namespace

// The location is passed on because taking it inside Fail would name this file.
void Asserts::Assert(bool condition, engine::SourceLocation where) {
    if (!condition) Fail({}, false, nullptr, where);
}

void Asserts::Assert(bool condition, std::string_view message, engine::SourceLocation where) {
    if (!condition) Fail(message, true, nullptr, where);
}

void Asserts::Assert(bool condition, std::string_view message, const engine::Object* context,
                     engine::SourceLocation where) {
    if (!condition) Fail(message, true, context, where);
}
