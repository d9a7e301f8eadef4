#pragma once
// What the JSON reader and writer know about a C++ type.
//
// A record lists its fields once, in declaration order, in a member template:
//
//     struct GameSaveData : GameSaveObject {
//         int coins = 0;
//         std::vector<int> solved;
//         template <class V> void Fields(V& v) { v("coins", coins); v("solved", solved); }
//     };
//
// A derived record calls its base's Fields first: `Base::Fields(v); v("extra", extra);`.
// Other types can join by specialising engine::JsonCodec<T> (see below).
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class JsonWriter;
class JsonReader;

// Specialise for a type that is neither a record nor one of the built-in kinds:
//     template <> struct JsonCodec<T> {
//         static void Write(JsonWriter& out, const T& value);
//         static void Read(JsonReader& in, T& value); // in.Fail(...) on a bad value
//     };
// A Read that takes the value as a parsed tree, Read(JsonReader& in, const nlohmann::json& j, T& value),
// works too; it is simpler to write and slower to run.
template <class T> struct JsonCodec;

// Date-times are ISO 8601 text with their offset ("2024-03-05T14:07:09.0000000+01:00"), or "Z" for
// UTC ones: a record that wants UTC stores a UTC date-time.
class DateTime;
template <> struct JsonCodec<DateTime> {
    static void Write(JsonWriter& out, const DateTime& value);
    static void Read(JsonReader& in, DateTime& value);
};

template <class T>
concept JsonRecord = requires(T& t, JsonWriter& w) {
    t.Fields(w);
};

template <class T>
concept JsonStreamCodec = requires(JsonWriter& w, JsonReader& r, const T& c, T& m) {
    JsonCodec<T>::Write(w, c);
    JsonCodec<T>::Read(r, m);
};

template <class T>
concept JsonTreeCodec = requires(JsonWriter& w, JsonReader& r, const nlohmann::json& j, const T& c, T& m) {
    JsonCodec<T>::Write(w, c);
    JsonCodec<T>::Read(r, j, m);
};

template <class T>
concept JsonCustom = JsonStreamCodec<T> || JsonTreeCodec<T>;

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

// Any map-like table: std::map, std::unordered_map, or an insertion-ordered map with the same shape.
template <class T>
concept JsonMap = requires(T& m, const T& c) {
    typename T::key_type;
    typename T::mapped_type;
    c.begin();
    c.end();
    m.clear();
    m.emplace(std::declval<typename T::key_type>(), std::declval<typename T::mapped_type>());
}
&&!std::is_same_v<T, std::string> && !std::is_same_v<T, nlohmann::json> &&
    !std::is_same_v<T, nlohmann::ordered_json>;

template <class K>
concept JsonMapKey = std::is_same_v<K, std::string> || std::is_integral_v<K> || std::is_enum_v<K>;

} // namespace engine
