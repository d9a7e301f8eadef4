#pragma once
// A date-time in JSON: its ISO 8601 text with the offset ("2024-03-01T09:30:00.0000000+01:00"), read back
// as the same instant in local time. A text that isn't a date-time is refused like any value that
// doesn't fit.
#include "engine/core/DateTime.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

#include <string>

template <> struct engine::JsonCodec<engine::DateTime> {
    static void Write(JsonWriter& out, const DateTime& value) { out.String(value.ToIsoString()); }
    static void Read(JsonReader& in, DateTime& value) {
        if (in.TakeNull()) {
            value = DateTime();
            return;
        }
        std::string text(in.ReadString());
        std::optional<DateTime> parsed = DateTime::ParseIso(text);
        if (!parsed) in.Fail("\"" + text + "\" is not a date-time");
        value = *parsed;
    }
};
