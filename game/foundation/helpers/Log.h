#pragma once
// Log lines stamped with the local time to the millisecond: "[14:03:07.042] message". A message with
// arguments is filled as a format first ("x={0}", 3 gives "x=3"). The colour forms log exactly as the
// plain ones; the colour is for consoles that show it.
#include "engine/core/Format.h"
#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace Toolbox {

class Log {
public:
    template <class... A> static void Info(std::string_view message, const A&... args) {
        Write(Level::Info, Fill(message, args...));
    }
    template <class... A> static void Warning(std::string_view message, const A&... args) {
        Write(Level::Warning, Fill(message, args...));
    }
    template <class... A> static void Error(std::string_view message, const A&... args) {
        Write(Level::Error, Fill(message, args...));
    }
    template <class... A> static void InfoC(engine::Color, std::string_view message, const A&... args) {
        Info(message, args...);
    }
    template <class... A> static void WarningC(engine::Color, std::string_view message, const A&... args) {
        Warning(message, args...);
    }
    template <class... A> static void ErrorC(engine::Color, std::string_view message, const A&... args) {
        Error(message, args...);
    }

    // "[{time}.{ms:000}] message" with the local time now.
    static std::string Prefixed(std::string_view message);

private:
    enum class Level { Info, Warning, Error };
    template <class... A> static std::string Fill(std::string_view message, const A&... args) {
        if constexpr (sizeof...(A) == 0)
            return std::string(message);
        else
            return engine::Format(message, args...);
    }
    static void Write(Level level, const std::string& message);
};

} // namespace Toolbox
