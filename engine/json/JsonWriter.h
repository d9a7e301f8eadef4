#pragma once
// Writes a value as compact JSON text straight into a string: records as objects with one member per
// listed field in declaration order, enumerations as their integers, lists as arrays, tables as objects
// keyed by the key's text, absent optionals as null. Floats always carry a fraction or an exponent
// (2.0, not 2), so they read back as floats.
#include "engine/json/JsonTraits.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
public:
    // Appends to `out`; the text is complete once the writer is gone.
    explicit JsonWriter(std::string& out);
    // Replaces what `out` holds. Its old text is only room to write in: unlike clearing it first, this
    // doesn't zero-fill the memory again (a store hands back a record's old text for its next write).
    struct ReplaceTag {};
    static constexpr ReplaceTag Replace{};
    JsonWriter(std::string& out, ReplaceTag);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    template <class T> void Value(const T& v);
    // Enumerations with a ToString found beside them are written as their names (for display only:
    // the reader takes integers).
    void EnumNames(bool on) { enumNames_ = on; }

    // A record's Fields calls this once per field.
    template <class T> void operator()(std::string_view name, const T& member) {
        Key(name);
        Value(member);
    }

    // ---- Building blocks, for JsonCodec specialisations ----
    void Null();
    void Bool(bool b);
    void Int(std::int64_t i);
    void UInt(std::uint64_t u);
    void Float(float f);
    void Double(double d);
    // UTF-8 text; bytes that aren't valid UTF-8 are written as U+FFFD so the text always reads back.
    void String(std::string_view s);
    void String(std::u16string_view s);
    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();
    // An already formed JSON text.
    void Raw(std::string_view json);

private:
    template <class K> void MapKey(const K& key);
    void Separate() {
        if (needComma_) Put(',');
        needComma_ = true;
    }
    // The text is written through a cursor into the string, grown in steps and trimmed at the end:
    // appending char by char to a std::string costs more than the rest of the writer together.
    void Put(char c) {
        if (cur_ == end_) Grow(1);
        *cur_++ = c;
    }
    void Put(std::string_view s) {
        if (static_cast<std::size_t>(end_ - cur_) < s.size()) Grow(s.size());
        if (s.size() <= 16) {
            for (char c : s)
                *cur_++ = c; // names and numbers: shorter than a call to memcpy
        } else {
            std::memcpy(cur_, s.data(), s.size());
            cur_ += s.size();
        }
    }
    void Grow(std::size_t n);

    std::string& out_;
    char* cur_;
    char* end_;
    bool needComma_ = false;
    bool enumNames_ = false;
};

template <class K> void JsonWriter::MapKey(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        Key(key);
    } else {
        static_assert(JsonMapKey<K>, "table keys must be text, integers or enumerations");
        char buf[24];
        auto r = [&] {
            if constexpr (std::is_enum_v<K>)
                return std::to_chars(buf, buf + sizeof buf, static_cast<std::underlying_type_t<K>>(key));
            else if constexpr (std::is_same_v<K, bool>)
                return std::to_chars(buf, buf + sizeof buf, static_cast<int>(key));
            else
                return std::to_chars(buf, buf + sizeof buf, key);
        }();
        Key(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    }
}

template <class T> void JsonWriter::Value(const T& v) {
    if constexpr (JsonCustom<T>) {
        JsonCodec<T>::Write(*this, v);
    } else if constexpr (JsonRecord<T>) {
        BeginObject();
        // Fields is written once for reading and writing; writing only looks at the members.
        const_cast<T&>(v).Fields(*this);
        EndObject();
    } else if constexpr (std::is_same_v<T, bool>) {
        Bool(v);
    } else if constexpr (std::is_same_v<T, char16_t>) {
        String(std::u16string_view(&v, 1));
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if constexpr (requires { std::string_view(ToString(v)); }) {
            if (enumNames_) {
                String(std::string_view(ToString(v)));
                return;
            }
        }
        if constexpr (std::is_signed_v<U>)
            Int(static_cast<std::int64_t>(v));
        else
            UInt(static_cast<std::uint64_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            Int(v);
        else
            UInt(v);
    } else if constexpr (std::is_same_v<T, float>) {
        Float(v);
    } else if constexpr (std::is_same_v<T, double>) {
        Double(v);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        String(std::string_view(v));
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        String(std::u16string_view(v));
    } else if constexpr (IsOptional<T>::value) {
        if (v)
            Value(*v);
        else
            Null();
    } else if constexpr (IsVector<T>::value) {
        BeginArray();
        for (const auto& e : v)
            Value<typename T::value_type>(e);
        EndArray();
    } else if constexpr (JsonMap<T>) {
        BeginObject();
        for (const auto& [key, value] : v) {
            MapKey(key);
            Value(value);
        }
        EndObject();
    } else if constexpr (std::is_same_v<T, nlohmann::json> || std::is_same_v<T, nlohmann::ordered_json>) {
        Raw(v.dump());
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type: give it Fields or a JsonCodec");
    }
}

} // namespace engine
