/*
 * Gives Vector2 a JsonCodec that writes a two-element array and takes back exactly two numbers.
 */
#pragma once
// A vector in JSON: [x, y].
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/math/Vector2.h"

template <> struct engine::JsonCodec<engine::Vector2> {
    static void Write(JsonWriter& out, const Vector2& v) {
        out.BeginArray();
        // Float keeps a fraction on whole numbers, so (2, 0.5) becomes [2.0,0.5].
        out.Float(v.x);
        out.Float(v.y);
        out.EndArray();
    }
    static void Read(JsonReader& in, Vector2& v) {
        if (in.Peek() != JsonReader::Kind::Array) in.Fail("expected [x, y]");
        in.BeginArray();
        float xy[2] = {0, 0};
        int count = 0;
        while (in.NextElement()) {
            // Tested before the store, because xy has room for two.
            if (count >= 2) in.Fail("expected [x, y]");
            xy[count++] = static_cast<float>(in.ReadNumber());
        }
        if (count != 2) in.Fail("expected [x, y]");
        // v is assigned only here, after the count has been checked.
        v = {xy[0], xy[1]};
    }
};
