#pragma once
// JSON in and out without exceptions: a failure logs one error, tells the crash reporter and answers none.
// The crash reporter hears the parser's message, the text's length and a short hash of it, never the
// text itself: it can hold a player's cloud record or location.
#include "engine/json/Json.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Toolbox {

class JsonHelper {
public:
    // A new value filled from the text, or none.
    template <class T> static std::optional<T> DeserializeJson(std::string_view text) {
        try {
            std::string error;
            if (auto value = engine::Json::ReadNew<T>(text, &error)) return value;
            ReportFailure("DeserializeJson", error, &text);
        } catch (const std::exception& ex) {
            ReportFailure("DeserializeJson", ex.what(), &text);
        }
        return std::nullopt;
    }

    // A missing text is a failure like any other.
    template <class T, class Text>
    requires std::same_as<std::remove_cvref_t<Text>, std::optional<std::string>>
    static std::optional<T> DeserializeJson(const Text& text) {
        if (text) return DeserializeJson<T>(std::string_view(*text));
        ReportFailure("DeserializeJson", "the text is missing", nullptr);
        return std::nullopt;
    }

    // Compact JSON of the value (indented when asked), or none.
    template <class T>
    static std::optional<std::string> SerializeObject(const T& value, bool indented = false) {
        try {
            return indented ? engine::Json::WriteIndented(value) : engine::Json::Write(value);
        } catch (const std::exception& ex) {
            ReportFailure("SerializeObject", ex.what(), nullptr);
            return std::nullopt;
        }
    }

    // The reader's message without the piece of input the parser quotes ("last read: '...'").
    static std::string SafeMessage(std::string_view message);
    // FNV-1a of the text, as eight hex digits.
    static std::string ShortHash(std::string_view text);

private:
    static void ReportFailure(const char* operation, std::string_view message, const std::string_view* text);
};

} // namespace Toolbox
