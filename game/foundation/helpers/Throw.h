#pragma once
// Builds and throws a plain exception; the engine's barrier logs it at exception level and the frame goes on.
#include "foundation/text/TextOf.h"

#include "engine/core/Format.h"

#include <stdexcept>
#include <string>

class Throw {
public:
    [[noreturn]] static void Exception(const std::string& message) { throw std::runtime_error(message); }

    // The texts of up to five values, joined without separators.
    template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 5)
        [[noreturn]] static void Exception(const Args&... parts) {
        std::string message;
        ((message += Toolbox::TextOf(parts)), ...);
        throw std::runtime_error(message);
    }

    // Fills the format first: Throw::ExceptionFormat("Could not get puzzle with number {0}", number).
    template <class... Args>
    [[noreturn]] static void ExceptionFormat(std::string_view format, const Args&... args) {
        throw std::runtime_error(engine::Format(format, args...));
    }
};
