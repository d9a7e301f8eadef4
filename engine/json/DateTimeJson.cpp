// The JSON form of the engine's date-times.
#include "engine/core/DateTime.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace engine {

void JsonCodec<DateTime>::Write(JsonWriter& out, const DateTime& value) {
    out.String(value.ToIsoString());
}

void JsonCodec<DateTime>::Read(JsonReader& in, DateTime& value) {
    // Checked before anything is read, so a null or a number is refused here too and doesn't
    // become a default date-time.
    if (in.Peek() != JsonReader::Kind::String) in.Fail("expected a date-time text");
    std::string_view text = in.ReadString();
    auto parsed = DateTime::ParseIso(text);
    // Fail must not return: the next line dereferences parsed, which is empty for a text ParseIso
    // refused.
    if (!parsed) in.Fail("\"" + std::string(text) + "\" is not an ISO 8601 date-time");
    value = *parsed;
}

} // namespace engine
