#pragma once
// Logs a caught exception's message as an engine error.
#include <exception>
#include <string_view>

class ExceptionExtensions {
public:
    static void Log(const std::exception& ex);
    // The context (usually the object's name) travels with the line as its detail.
    static void Log(const std::exception& ex, std::string_view context);
};
