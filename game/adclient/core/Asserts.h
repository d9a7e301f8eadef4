#pragma once
// Assertions that name the caller's file and line.
#include "engine/core/Object.h"

#include <source_location>
#include <string_view>

class Asserts {
public:
    // Logs "assertion failed @ file (line)" as an error when the condition is false, with the message
    // on a second line when there is one.
    static void Assert(bool condition, std::source_location where = std::source_location::current());
    static void Assert(bool condition, std::string_view message,
                       std::source_location where = std::source_location::current());
    // The context object is named in the line.
    static void Assert(bool condition, std::string_view message, const engine::Object* context,
                       std::source_location where = std::source_location::current());
};
