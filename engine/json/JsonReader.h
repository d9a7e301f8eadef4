#pragma once
// Reads JSON text straight into C++ values, in the order of the text, by the rules the writer writes:
// - a record is filled member by member; members the text lacks keep their values, members the
//   record lacks are skipped;
// - a nested record, list, table or optional is replaced by a freshly read one, never merged;
// - kinds are never converted silently: text isn't a number, a fraction isn't an integer, an integer
//   out of the member's range is refused. Integers do fill float members (1 is a fine volume);
// - null reads as an absent optional, an empty text, list or table, a fresh record, and NaN.
// A value that doesn't fit, or text that isn't JSON, throws JsonReadError saying what and where;
// the members read before the fault keep what was read.
#include "engine/core/Utf8.h"
#include "engine/json/JsonReadError.h"
#include "engine/json/JsonTraits.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonReader {
public:
    explicit JsonReader(std::string_view text);

    // Fills `into` in place from the whole text (a record keeps the members the text lacks).
    template <class T> void Fill(T& into);

    // Fills a record's members in place from the whole text, which must be an object: for records that
    // can't be assigned (components).
    template <class T> void FillMembers(T& into) {
        FillRecord(into);
        if (Next() != '\0') FailSyntax("unexpected text after the value");
    }

    // Replaces `into` with the next value.
    template <class T> void Replace(T& into);

    // A record's Fields calls this once per field; the one named like the member being read takes it.
    template <class T> void operator()(std::string_view name, T& member) {
        const int index = fieldIndex_++;
        if (matched_ || (hint_ >= 0 && index != hint_) || name != want_) return;
        Replace(member);
        // A record read just now has used these for its own members: they are ours again.
        matched_ = true;
        matchedIndex_ = index;
    }

    // Throws JsonReadError with the current place in the value tree and in the text.
    [[noreturn]] void Fail(std::string_view what) const;

    // ---- Building blocks, for JsonCodec specialisations ----
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind Peek() {
        switch (Next()) {
        case 'n':
            return Kind::Null;
        case 't':
        case 'f':
            return Kind::Bool;
        case '"':
            return Kind::String;
        case '[':
            return Kind::Array;
        case '{':
            return Kind::Object;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return Kind::Number;
        default:
            FailNoValue();
        }
    }
    // Consumes a null if one comes next.
    bool TakeNull() { return Next() == 'n' && TakeNullSlow(); }
    bool ReadBool();
    std::int64_t ReadInt(std::int64_t min, std::int64_t max);
    std::uint64_t ReadUInt(std::uint64_t max);
    double ReadNumber();
    // Valid only until the next read. Null reads as "".
    std::string_view ReadString();
    // The text of the next value, which is checked and skipped.
    std::string_view RawValue();
    void SkipValue();

    // Containers: BeginObject, then NextMember until it gives false (the closing brace is consumed).
    void BeginObject();
    bool NextMember(std::string_view& name);
    void BeginArray();
    bool NextElement();

    // Deepest nesting of containers a text may have.
    static constexpr int MaxDepth = 200;

private:
    struct Step {
        std::string_view name;
        std::size_t index = 0;
        bool isIndex = false;
        int owned = -1; // in owned_, when the name was decoded into a scratch buffer that later reads reuse
    };
    // One step per open container at most, and containers nest no deeper than kMaxDepth.
    static constexpr int kMaxDepth = MaxDepth;
    void PushName(std::string_view name) {
        path_[pathLength_++] = {name, 0, false, -1};
        if (!key_.empty() && name.data() >= key_.data() && name.data() < key_.data() + key_.size())
            KeepName();
    }
    void PushIndex(std::size_t index) { path_[pathLength_++] = {{}, index, true, -1}; }
    void PopName() {
        if (path_[pathLength_ - 1].owned >= 0) owned_.pop_back();
        --pathLength_;
    }
    void KeepName();
    struct Number {
        bool isFloat = false;
        bool negative = false;
        bool overflow = false;
        std::uint64_t magnitude = 0;
        double value = 0;
    };

    template <class T> void FillRecord(T& into);
    // Reads into a value made just now: a record is filled where it stands instead of through a copy.
    template <class T> void ReadFresh(T& fresh) {
        if constexpr (JsonRecord<T> && !JsonCustom<T>) {
            if (!TakeNull()) FillRecord(fresh);
        } else {
            Replace(fresh);
        }
    }
    template <class T> T Integer();
    template <class K> K MapKey(std::string_view text) const;

    void SkipSpace() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
            ++pos_;
        }
    }
    // The next character after spaces, not consumed; '\0' at the end.
    char Next() {
        SkipSpace();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void Expect(char c) {
        if (Next() != c) FailExpected(c);
        ++pos_;
    }
    [[noreturn]] void FailExpected(char c) const;
    [[noreturn]] void FailNoValue() const;
    bool TakeNullSlow();
    Number ReadNumberToken();
    std::string_view ReadStringToken(std::string& scratch);
    [[noreturn]] void FailSyntax(std::string_view what) const;
    [[noreturn]] void FailKind(std::string_view expected);
    const char* KindName();

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string key_; // decoded member names that held escapes
    std::string str_; // decoded texts that held escapes
    std::string_view want_;
    bool matched_ = false;
    int fieldIndex_ = 0;   // position of the field being offered, within its record
    int hint_ = -1;        // the only position to look at, or -1 for all
    int matchedIndex_ = 0; // position of the field that took the member
    int depth_ = 0;
    Step path_[kMaxDepth + 1];
    int pathLength_ = 0;
    std::vector<std::string> owned_;
    // Per container: whether an element was read yet (for the commas).
    std::vector<char> started_;
};

template <class T> T JsonReader::Integer() {
    if constexpr (std::is_signed_v<T>)
        return static_cast<T>(ReadInt(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    else
        return static_cast<T>(ReadUInt(std::numeric_limits<T>::max()));
}

template <class K> K JsonReader::MapKey(std::string_view text) const {
    if constexpr (std::is_same_v<K, std::string>) {
        return std::string(text);
    } else {
        static_assert(JsonMapKey<K>, "table keys must be text, integers or enumerations");
        using I = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>, std::type_identity<K>>::type;
        using Wide = std::conditional_t<std::is_signed_v<I>, std::int64_t, std::uint64_t>;
        Wide value{};
        auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        bool ok = r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty() &&
                  value <= static_cast<Wide>(std::numeric_limits<I>::max());
        if constexpr (std::is_signed_v<I>)
            ok = ok && value >= static_cast<Wide>(std::numeric_limits<I>::min());
        if (!ok) Fail("the table key \"" + std::string(text) + "\" is not a whole number in range");
        return static_cast<K>(static_cast<I>(value));
    }
}

template <class T> void JsonReader::FillRecord(T& into) {
    if (Peek() != Kind::Object) FailKind("an object");
    BeginObject();
    std::string_view name;
    int next = 0; // the field expected next: members mostly come in declaration order
    while (NextMember(name)) {
        want_ = name;
        matched_ = false;
        PushName(name);
        // First offer the member to the expected field alone, then, for a text in another order, to all.
        hint_ = next;
        fieldIndex_ = 0;
        into.Fields(*this);
        if (!matched_) {
            hint_ = -1;
            fieldIndex_ = 0;
            into.Fields(*this);
        }
        if (matched_)
            next = matchedIndex_ + 1;
        else
            SkipValue();
        PopName();
    }
}

template <class T> void JsonReader::Fill(T& into) {
    if constexpr (JsonRecord<T> && !JsonCustom<T>) {
        if (TakeNull())
            into = T{};
        else
            FillRecord(into);
    } else {
        Replace(into);
    }
    if (Next() != '\0') FailSyntax("unexpected text after the value");
}

template <class T> void JsonReader::Replace(T& into) {
    if constexpr (JsonStreamCodec<T>) {
        JsonCodec<T>::Read(*this, into);
    } else if constexpr (JsonTreeCodec<T>) {
        JsonCodec<T>::Read(*this, nlohmann::json::parse(RawValue()), into);
    } else if constexpr (JsonRecord<T>) {
        T fresh{};
        if (!TakeNull()) FillRecord(fresh);
        into = std::move(fresh);
    } else if constexpr (std::is_same_v<T, bool>) {
        into = ReadBool();
    } else if constexpr (std::is_same_v<T, char16_t>) {
        std::string_view s = ReadString();
        std::u16string u = Utf8::ToUtf16(s);
        if (u.size() != 1) Fail("expected one character, found \"" + std::string(s) + "\"");
        into = u[0];
    } else if constexpr (std::is_enum_v<T>) {
        into = static_cast<T>(Integer<std::underlying_type_t<T>>());
    } else if constexpr (std::is_integral_v<T>) {
        into = Integer<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        into = static_cast<T>(ReadNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
        into = ReadString();
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        into = Utf8::ToUtf16(ReadString());
    } else if constexpr (IsOptional<T>::value) {
        if (TakeNull()) {
            into.reset();
        } else {
            typename T::value_type value{};
            ReadFresh(value);
            into = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        T fresh;
        if (!TakeNull()) {
            if (Peek() != Kind::Array) FailKind("an array");
            BeginArray();
            for (std::size_t index = 0; NextElement(); ++index) {
                PushIndex(index);
                typename T::value_type value{};
                ReadFresh(value);
                fresh.push_back(std::move(value));
                --pathLength_;
            }
        }
        // Growing by doubling leaves up to half of the room unused; what was read stays as it is.
        if (fresh.capacity() > fresh.size()) fresh.shrink_to_fit();
        into = std::move(fresh);
    } else if constexpr (JsonMap<T>) {
        T fresh;
        if (!TakeNull()) {
            if (Peek() != Kind::Object) FailKind("an object");
            BeginObject();
            std::string_view name;
            while (NextMember(name)) {
                PushName(name);
                auto key = MapKey<typename T::key_type>(name);
                typename T::mapped_type value{};
                ReadFresh(value);
                // Tables come back in the order they were written, which for a sorted one is its own.
                if constexpr (requires { fresh.emplace_hint(fresh.end(), std::move(key), std::move(value)); })
                    fresh.emplace_hint(fresh.end(), std::move(key), std::move(value));
                else
                    fresh.emplace(std::move(key), std::move(value));
                PopName();
            }
        }
        into = std::move(fresh);
    } else if constexpr (std::is_same_v<T, nlohmann::json> || std::is_same_v<T, nlohmann::ordered_json>) {
        into = T::parse(RawValue());
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type: give it Fields or a JsonCodec");
    }
}

} // namespace engine
