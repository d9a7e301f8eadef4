/*
 * Turns the UI enumerations into JSON text and back through tables of names. Each JsonCodec
 * specialization below inherits from NamedEnumJson, which ties one table to one enumeration and
 * forwards to NamedEnumCodec, where a value's number is its index in the table. A table must
 * therefore list its names in the order of the enumerators, which have to count up from zero
 * without gaps.
 */
#pragma once
// Every JSON form a template property can take: vectors [x, y], colours (channels, "#rrggbb" or a
// palette name), sprites by manifest name, references by name path, and the UI enumerations by name.
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "engine/math/ColorJson.h"
#include "engine/math/Vector2Json.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteJson.h"
#include "engine/ui/TemplateReferences.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

// An enumeration written by the names of its values, in their order.
template <class E, std::size_t N> struct NamedEnumCodec {
    // A value beyond the table, such as 4 with the four image type names, goes out as its number
    // instead of indexing past the array.
    static void Write(JsonWriter& out, const E& value, const std::array<const char*, N>& names) {
        auto i = static_cast<std::size_t>(value);
        if (i < N)
            out.String(names[i]);
        else
            out.Int(static_cast<std::int64_t>(i));
    }
    // The name must match exactly, including case: "Sliced" is found at index 1 of the image types
    // and becomes the enumerator with value 1. The value is assigned only on a match.
    static void Read(JsonReader& in, E& value, const std::array<const char*, N>& names) {
        if (in.Peek() != JsonReader::Kind::String) in.Fail("expected one of the value names");
        std::string_view text = in.ReadString();
        for (std::size_t i = 0; i < N; ++i)
            if (text == names[i]) {
                value = static_cast<E>(i);
                return;
            }
        // Lists the accepted names for the message, so "Fade" read as a transition reports: "Fade"
        // is none of None, ColorTint.
        std::string all;
        for (auto* n : names)
            all += std::string(all.empty() ? "" : ", ") + n;
        in.Fail("\"" + std::string(text) + "\" is none of " + all);
    }
};

// The codec of an enumeration written by the names in `Names`.
template <class E, std::size_t N, const std::array<const char*, N>& Names> struct NamedEnumJson {
    static void Write(JsonWriter& out, const E& v) { NamedEnumCodec<E, N>::Write(out, v, Names); }
    static void Read(JsonReader& in, E& v) { NamedEnumCodec<E, N>::Read(in, v, Names); }
};

// Ordered row by row, so the index is row x 3 + column: LowerCenter is 2 x 3 + 1 = 7, as in
// TextAnchor. Being inline, the table is one object across all sources, which keeps the codecs
// that take it as a template argument the same type everywhere.
inline constexpr std::array<const char*, 9> kTextAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                                "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                                "LowerLeft",  "LowerCenter",  "LowerRight"};
inline constexpr std::array<const char*, 4> kImageTypeNames = {"Simple", "Sliced", "Tiled", "Filled"};
inline constexpr std::array<const char*, 2> kHorizontalOverflowNames = {"Wrap", "Overflow"};
inline constexpr std::array<const char*, 2> kVerticalOverflowNames = {"Truncate", "Overflow"};
inline constexpr std::array<const char*, 2> kTransitionNames = {"None", "ColorTint"};
inline constexpr std::array<const char*, 3> kConstraintNames = {"Flexible", "FixedColumnCount",
                                                                "FixedRowCount"};
inline constexpr std::array<const char*, 2> kScaleModeNames = {"ConstantPixelSize", "ScaleWithScreenSize"};
inline constexpr std::array<const char*, 2> kFitModeNames = {"Unconstrained", "PreferredSize"};
inline constexpr std::array<const char*, 3> kMovementTypeNames = {"Unrestricted", "Elastic", "Clamped"};

// The count must equal the table's length or this doesn't compile. Nothing compares it with the
// enumeration, so a new enumerator needs its name in the table and a higher count here.
template <> struct JsonCodec<TextAnchor> : NamedEnumJson<TextAnchor, 9, kTextAnchorNames> {};
template <> struct JsonCodec<Image::Type> : NamedEnumJson<Image::Type, 4, kImageTypeNames> {};
template <>
struct JsonCodec<Text::HorizontalOverflow>
    : NamedEnumJson<Text::HorizontalOverflow, 2, kHorizontalOverflowNames> {};
template <>
struct JsonCodec<Text::VerticalOverflow> : NamedEnumJson<Text::VerticalOverflow, 2, kVerticalOverflowNames> {
};
template <>
struct JsonCodec<Selectable::Transition> : NamedEnumJson<Selectable::Transition, 2, kTransitionNames> {};
template <>
struct JsonCodec<GridLayoutGroup::Constraint>
    : NamedEnumJson<GridLayoutGroup::Constraint, 3, kConstraintNames> {};
template <>
struct JsonCodec<CanvasScaler::ScaleMode> : NamedEnumJson<CanvasScaler::ScaleMode, 2, kScaleModeNames> {};
template <>
struct JsonCodec<ContentSizeFitter::FitMode> : NamedEnumJson<ContentSizeFitter::FitMode, 2, kFitModeNames> {};
template <>
struct JsonCodec<ScrollRect::MovementType> : NamedEnumJson<ScrollRect::MovementType, 3, kMovementTypeNames> {
};

} // namespace engine
