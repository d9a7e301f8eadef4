#pragma once
// Assertions that name the caller's file and line.
#include "engine/core/Object.h"

#include "engine/core/SourceLocation.h"
#include <string_view>

class Asserts {
public:
    // Logs "assertion failed @ file (line)" as an error when the condition is false, with the message
    // on a second line when there is one.
    static void Assert(bool condition, engine::SourceLocation where = engine::SourceLocation::current());
    static void Assert(bool condition, std::string_view message,
                       engine::SourceLocation where = engine::SourceLocation::current());
    // The context object is named in the line.
    static void Assert(bool condition, std::string_view message, const engine::Object* context,
                       engine::SourceLocation where = engine::SourceLocation::current());
};
