#pragma once
// A sprite in JSON: its name (the file under assets/Sprites), or null for none.
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/ui/Sprite.h"

template <> struct engine::JsonCodec<engine::Sprite> {
    static void Write(JsonWriter& out, const Sprite& s) { out.String(s.name); }
    static void Read(JsonReader& in, Sprite& s) { s = Sprite(std::string(in.ReadString())); }
};
