#pragma once
// A table keyed by whole numbers (or an enumeration) as save records store it: a JSON object whose member
// names are the decimal keys. One stored entry whose name is not a number in range is logged and skipped,
// so a single bad entry never costs the player the rest of the record.
#include "engine/core/Debug.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <class K, class V> class IntKeyedMap : public std::map<K, V> {
    static_assert(std::is_integral_v<K> || std::is_enum_v<K>, "keys are whole numbers or enumerations");

public:
    using std::map<K, V>::map;

    // The key that the member name stands for, or none.
    static std::optional<K> ParseKey(std::string_view name) {
        using I = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>,
                                              std::type_identity<K>>::type;
        std::int64_t value = 0;
        auto r = std::from_chars(name.data(), name.data() + name.size(), value);
        if (name.empty() || r.ec != std::errc() || r.ptr != name.data() + name.size()) return std::nullopt;
        if (value < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            value > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
            return std::nullopt;
        return static_cast<K>(static_cast<I>(value));
    }
};

template <class K, class V> struct engine::JsonCodec<IntKeyedMap<K, V>> {
    static void Write(JsonWriter& out, const IntKeyedMap<K, V>& table) {
        out.Value(static_cast<const std::map<K, V>&>(table));
    }
    static void Read(JsonReader& in, IntKeyedMap<K, V>& table) {
        IntKeyedMap<K, V> fresh;
        if (!in.TakeNull()) {
            if (in.Peek() != JsonReader::Kind::Object) in.Fail("expected an object");
            in.BeginObject();
            std::string_view name;
            while (in.NextMember(name)) {
                std::optional<K> key = IntKeyedMap<K, V>::ParseKey(name);
                if (!key) {
                    engine::Debug::LogWarning("[IntKeyedMap] Skipped a stored entry whose key \"" +
                                              std::string(name) + "\" is not a whole number");
                    in.SkipValue();
                    continue;
                }
                V value{};
                in.Replace(value);
                fresh.insert_or_assign(*key, std::move(value));
            }
        }
        table = std::move(fresh);
    }
};
