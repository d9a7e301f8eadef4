/*
 * Plugs Color into the JSON reader and writer through a JsonCodec specialisation. Write emits the
 * object form whatever form the data came in; Read looks at the kind of the next value, hands text
 * to ColorNames and walks the rest as an object.
 */
#pragma once
// A colour in JSON: {"r":1.0,"g":1.0,"b":1.0,"a":1.0}. Channels the JSON lacks keep their values.
// Data may also write "#rrggbb", "#rrggbbaa", or a registered colour name (see ColorNames).
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/math/Color.h"
#include "engine/math/ColorNames.h"

#include <string>

template <> struct engine::JsonCodec<engine::Color> {
    static void Write(JsonWriter& out, const Color& c) {
        out.BeginObject();
        // The writer's call operator adds key and value together; a NaN or infinite channel comes
        // out as null.
        out("r", c.r);
        out("g", c.g);
        out("b", c.b);
        out("a", c.a);
        out.EndObject();
    }
    static void Read(JsonReader& in, Color& c) {
        // A null leaves c as it was.
        if (in.TakeNull()) return;
        if (in.Peek() == JsonReader::Kind::String) {
            std::string_view text = in.ReadString();
            auto named = text.starts_with('#') ? ColorNames::ParseHex(text) : ColorNames::Find(text);
            if (!named)
                in.Fail("\"" + std::string(text) + "\" is not a colour (\"#rrggbb\" or a palette name)");
            c = *named;
            return;
        }
        // Working on a copy means c changes only once the whole object is read: {"a":0.5} on
        // opaque white gives 1, 1, 1, 0.5.
        Color read = c;
        in.BeginObject();
        std::string_view name;
        while (in.NextMember(name)) {
            float* channel = name == "r"   ? &read.r
                             : name == "g" ? &read.g
                             : name == "b" ? &read.b
                             : name == "a" ? &read.a
                                           : nullptr;
            if (channel)
                *channel = static_cast<float>(in.ReadNumber());
            else
                in.SkipValue();
        }
        c = read;
    }
};
