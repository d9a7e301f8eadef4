#pragma once
// Fills C++ values from a parsed JSON tree by the same rules the writer writes them:
// - a record is filled member by member; members the JSON lacks keep their values, members the
//   record lacks are ignored;
// - a nested record, list, table or optional is replaced by a freshly read one, never merged;
// - kinds are never converted silently: text isn't a number, a fraction isn't an integer, an integer
//   out of the member's range is refused. Integers do fill float members (1 is a fine volume);
// - null reads as an absent optional, an empty text, list or table, a fresh record, and NaN.
// A value that doesn't fit throws JsonReadError naming where it sits; members read before stay read.
#include "engine/json/JsonReadError.h"
#include "engine/json/JsonTraits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonReader {
public:
    // Fills `into` in place (a record keeps the members the JSON lacks).
    template <class T> void Fill(const nlohmann::json& j, T& into);

    // Replaces `into` with the value read from j.
    template <class T> void Replace(const nlohmann::json& j, T& into);

    // A record's Fields calls this once per field.
    template <class T> void operator()(std::string_view name, T& member) {
        auto it = object_->find(name);
        if (it == object_->end()) return;
        path_.push_back({name, 0, false});
        Replace(*it, member);
        path_.pop_back();
    }

    // Throws JsonReadError with the current place in the text.
    [[noreturn]] void Fail(std::string_view what) const;

    // ---- Building blocks, for JsonCodec specialisations ----
    bool ReadBool(const nlohmann::json& j) const;
    std::int64_t ReadInt(const nlohmann::json& j, std::int64_t min, std::int64_t max) const;
    std::uint64_t ReadUInt(const nlohmann::json& j, std::uint64_t max) const;
    double ReadNumber(const nlohmann::json& j) const;
    const std::string& ReadString(const nlohmann::json& j) const; // null reads as ""
    std::u16string ReadU16String(const nlohmann::json& j) const;

private:
    struct Step {
        std::string_view name;
        std::size_t index;
        bool isIndex;
    };

    template <class T> void FillRecord(const nlohmann::json& j, T& into);
    template <class T> T Integer(const nlohmann::json& j) const;
    template <class K> K MapKey(const std::string& text) const;

    const nlohmann::json* object_ = nullptr;
    std::vector<Step> path_;
};

template <class T> T JsonReader::Integer(const nlohmann::json& j) const {
    if constexpr (std::is_signed_v<T>)
        return static_cast<T>(ReadInt(j, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    else
        return static_cast<T>(ReadUInt(j, std::numeric_limits<T>::max()));
}

template <class K> K JsonReader::MapKey(const std::string& text) const {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        static_assert(JsonMapKey<K>, "table keys must be text, integers or enumerations");
        using I = std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        using Wide = std::conditional_t<std::is_signed_v<I>, std::int64_t, std::uint64_t>;
        Wide value{};
        auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        bool ok = r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty() &&
                  value <= static_cast<Wide>(std::numeric_limits<I>::max());
        if constexpr (std::is_signed_v<I>)
            ok = ok && value >= static_cast<Wide>(std::numeric_limits<I>::min());
        if (!ok) Fail("the table key \"" + text + "\" is not a whole number in range");
        return static_cast<K>(static_cast<I>(value));
    }
}

template <class T> void JsonReader::FillRecord(const nlohmann::json& j, T& into) {
    if (!j.is_object()) Fail(std::string("expected an object, found ") + j.type_name());
    const nlohmann::json* saved = object_;
    object_ = &j;
    into.Fields(*this);
    object_ = saved;
}

template <class T> void JsonReader::Fill(const nlohmann::json& j, T& into) {
    if constexpr (JsonRecord<T> && !JsonCustom<T>) {
        if (j.is_null()) {
            into = T{};
            return;
        }
        FillRecord(j, into);
    } else {
        Replace(j, into);
    }
}

template <class T> void JsonReader::Replace(const nlohmann::json& j, T& into) {
    if constexpr (JsonCustom<T>) {
        JsonCodec<T>::Read(*this, j, into);
    } else if constexpr (JsonRecord<T>) {
        T fresh{};
        if (!j.is_null()) FillRecord(j, fresh);
        into = std::move(fresh);
    } else if constexpr (std::is_same_v<T, bool>) {
        into = ReadBool(j);
    } else if constexpr (std::is_same_v<T, char16_t>) {
        std::u16string s = ReadU16String(j);
        if (s.size() != 1) Fail("expected one character, found \"" + ReadString(j) + "\"");
        into = s[0];
    } else if constexpr (std::is_enum_v<T>) {
        into = static_cast<T>(Integer<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_integral_v<T>) {
        into = Integer<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        into = static_cast<T>(ReadNumber(j));
    } else if constexpr (std::is_same_v<T, std::string>) {
        into = ReadString(j);
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        into = ReadU16String(j);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            into.reset();
        } else {
            typename T::value_type value{};
            Replace(j, value);
            into = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        T fresh;
        if (!j.is_null()) {
            if (!j.is_array()) Fail(std::string("expected an array, found ") + j.type_name());
            fresh.reserve(j.size());
            std::size_t index = 0;
            for (const auto& e : j) {
                path_.push_back({{}, index++, true});
                typename T::value_type value{};
                Replace(e, value);
                fresh.push_back(std::move(value));
                path_.pop_back();
            }
        }
        into = std::move(fresh);
    } else if constexpr (JsonMap<T>) {
        T fresh;
        if (!j.is_null()) {
            if (!j.is_object()) Fail(std::string("expected an object, found ") + j.type_name());
            for (auto it = j.begin(); it != j.end(); ++it) {
                const std::string& name = it.key();
                path_.push_back({name, 0, false});
                typename T::mapped_type value{};
                Replace(it.value(), value);
                fresh.emplace(MapKey<typename T::key_type>(name), std::move(value));
                path_.pop_back();
            }
        }
        into = std::move(fresh);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        into = j;
    } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
        into = nlohmann::ordered_json::parse(j.dump());
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type: give it Fields or a JsonCodec");
    }
}

} // namespace engine
