#pragma once
// The game's JSON reader and writer over records that list their fields (see JsonTraits.h).
//
//     std::string text = engine::Json::Write(record);          // compact, declaration order
//     engine::JsonResult r = engine::Json::Read(text, record); // fills the existing record
//     if (!r) Debug::LogError(r.message);
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonResult {
    bool ok = true;
    std::string message; // the reader's message when not ok
    explicit operator bool() const { return ok; }
};

class Json {
public:
    template <class T> static std::string Write(const T& value) {
        // Written into a buffer kept between calls, then copied out at its exact size: growing a
        // fresh string for every save costs more than writing it.
        // A codec that writes JSON of its own while being written gets a plain string instead.
        thread_local std::string buffer;
        thread_local bool busy = false;
        if (busy) {
            std::string out;
            {
                JsonWriter w(out);
                w.Value(value);
            }
            return out;
        }
        busy = true;
        buffer.clear();
        try {
            JsonWriter w(buffer);
            w.Value(value);
        } catch (...) {
            busy = false;
            throw;
        }
        busy = false;
        std::string out(buffer);
        if (buffer.capacity() > (1u << 22)) std::string().swap(buffer); // don't keep a huge one for ever
        return out;
    }

    // Two-space indented form, for debug pages.
    template <class T> static std::string WriteIndented(const T& value) { return Indent(Write(value)); }

    // Fills `into` from the text. On failure the message says what and where; members read
    // before the fault keep what was read.
    template <class T> static JsonResult Read(std::string_view text, T& into) {
        try {
            JsonReader reader(text);
            reader.Fill(into);
            return {};
        } catch (const std::exception& ex) {
            return {false, ex.what()};
        }
    }

    // The same from a parsed tree (a member of a downloaded settings object, say).
    template <class T> static JsonResult ReadTree(const nlohmann::json& tree, T& into) {
        return Read(tree.dump(), into);
    }

    // A fresh value from the text, or none (with the message in `error` when given).
    template <class T> static std::optional<T> ReadNew(std::string_view text, std::string* error = nullptr) {
        T value{};
        JsonResult r = Read(text, value);
        if (!r) {
            if (error) *error = r.message;
            return std::nullopt;
        }
        return value;
    }

    // Deepest nesting of containers a parsed text may have (the record reader's cap too).
    static constexpr int MaxDepth = JsonReader::MaxDepth;

    // Parses JSON text into a tree; the message of a malformed text is the parser's. A text nested
    // deeper than MaxDepth is refused as malformed.
    static JsonResult Parse(std::string_view text, nlohmann::json& tree);
    // Re-indents compact JSON text (member order kept).
    static std::string Indent(std::string_view json);
};

} // namespace engine
