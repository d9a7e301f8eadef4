#pragma once
// Every JSON form a template property can take: vectors [x, y], colours (channels, "#rrggbb" or a
// palette name), sprites by manifest name, references by name path, and the UI enumerations by name.
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/math/ColorJson.h"
#include "engine/math/Vector2Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteJson.h"
#include "engine/ui/TemplateReferences.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

// An enumeration written by the names of its values, in their order.
template <class E, std::size_t N> struct NamedEnumCodec {
    static void Write(JsonWriter& out, const E& value, const std::array<const char*, N>& names) {
        auto i = static_cast<std::size_t>(value);
        if (i < N)
            out.String(names[i]);
        else
            out.Int(static_cast<std::int64_t>(i));
    }
    static void Read(JsonReader& in, E& value, const std::array<const char*, N>& names) {
        if (in.Peek() != JsonReader::Kind::String) in.Fail("expected one of the value names");
        std::string_view text = in.ReadString();
        for (std::size_t i = 0; i < N; ++i)
            if (text == names[i]) {
                value = static_cast<E>(i);
                return;
            }
        std::string all;
        for (auto* n : names)
            all += std::string(all.empty() ? "" : ", ") + n;
        in.Fail("\"" + std::string(text) + "\" is none of " + all);
    }
};

inline constexpr std::array<const char*, 9> kTextAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                                "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                                "LowerLeft",  "LowerCenter",  "LowerRight"};
inline constexpr std::array<const char*, 4> kImageTypeNames = {"Simple", "Sliced", "Tiled", "Filled"};

template <> struct JsonCodec<TextAnchor> {
    static void Write(JsonWriter& out, const TextAnchor& v) {
        NamedEnumCodec<TextAnchor, 9>::Write(out, v, kTextAnchorNames);
    }
    static void Read(JsonReader& in, TextAnchor& v) {
        NamedEnumCodec<TextAnchor, 9>::Read(in, v, kTextAnchorNames);
    }
};

template <> struct JsonCodec<Image::Type> {
    static void Write(JsonWriter& out, const Image::Type& v) {
        NamedEnumCodec<Image::Type, 4>::Write(out, v, kImageTypeNames);
    }
    static void Read(JsonReader& in, Image::Type& v) {
        NamedEnumCodec<Image::Type, 4>::Read(in, v, kImageTypeNames);
    }
};

} // namespace engine
