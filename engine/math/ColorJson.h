#pragma once
// A colour in JSON: {"r":1.0,"g":1.0,"b":1.0,"a":1.0}. Channels the JSON lacks keep their values.
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/math/Color.h"

#include <string>

template <> struct engine::JsonCodec<engine::Color> {
    static void Write(JsonWriter& out, const Color& c) {
        out.BeginObject();
        out("r", c.r);
        out("g", c.g);
        out("b", c.b);
        out("a", c.a);
        out.EndObject();
    }
    static void Read(JsonReader& in, const nlohmann::json& j, Color& c) {
        if (j.is_null()) return;
        if (!j.is_object()) in.Fail(std::string("expected a colour object, found ") + j.type_name());
        Color read = c;
        for (auto [name, channel] : {std::pair{"r", &read.r}, {"g", &read.g}, {"b", &read.b}, {"a", &read.a}})
            if (auto it = j.find(name); it != j.end()) *channel = static_cast<float>(in.ReadNumber(*it));
        c = read;
    }
};
