#include "engine/json/JsonWriter.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Which bytes of a text need care: 1 escape, 2 the start of a multi-byte sequence, 0 as they stand.
struct ByteClass {
    unsigned char of[256];
    constexpr ByteClass() : of() {
        for (int c = 0; c < 0x20; ++c)
            of[c] = 1;
        of[static_cast<unsigned char>('"')] = 1;
        of[static_cast<unsigned char>('\\')] = 1;
        for (int c = 0x80; c < 256; ++c)
            of[c] = 2;
    }
};
constexpr ByteClass kBytes;

template <class F> std::string_view Floating(char (&buf)[40], F value) {
    auto r = std::to_chars(buf, buf + 36, value);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    if (text.find_first_of(".e") == std::string_view::npos) {
        *r.ptr++ = '.';
        *r.ptr++ = '0';
        text = std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
    }
    return text;
}

} // namespace

JsonWriter::JsonWriter(std::string& out) : out_(out) {
    std::size_t used = out_.size();
    out_.resize(std::max(out_.capacity(), used + 256));
    cur_ = out_.data() + used;
    end_ = out_.data() + out_.size();
}

JsonWriter::JsonWriter(std::string& out, ReplaceTag) : out_(out) {
    // The old text is the room to write in; growing past it zero-fills the new room.
    out_.resize(std::max(out_.size(), std::size_t{256}));
    cur_ = out_.data();
    end_ = out_.data() + out_.size();
}

JsonWriter::~JsonWriter() {
    out_.resize(static_cast<std::size_t>(cur_ - out_.data()));
}

void JsonWriter::Grow(std::size_t n) {
    std::size_t used = static_cast<std::size_t>(cur_ - out_.data());
    const std::size_t needed = used + n;
    // Room the string already has is taken a little at a time (zero-filling all of it costs as much as
    // writing it); past that the string doubles.
    if (needed <= out_.capacity())
        out_.resize(std::min(out_.capacity(), needed + 256));
    else
        out_.resize(std::max(out_.size() * 2, needed + 256));
    cur_ = out_.data() + used;
    end_ = out_.data() + out_.size();
}

void JsonWriter::Null() {
    Separate();
    Put("null");
}

void JsonWriter::Bool(bool b) {
    Separate();
    Put(b ? std::string_view("true") : std::string_view("false"));
}

void JsonWriter::Int(std::int64_t i) {
    Separate();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, i);
    Put(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

void JsonWriter::UInt(std::uint64_t u) {
    Separate();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, u);
    Put(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
}

void JsonWriter::Float(float f) {
    // JSON has no NaN or infinity; null reads back as NaN.
    if (!std::isfinite(f)) return Null();
    Separate();
    char buf[40];
    Put(Floating(buf, f));
}

void JsonWriter::Double(double d) {
    if (!std::isfinite(d)) return Null();
    Separate();
    char buf[40];
    Put(Floating(buf, d));
}

namespace {
// True when none of the eight bytes needs escaping or checking: no control character, quote, backslash
// or byte of a multi-byte sequence.
bool PlainAscii8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    auto hasZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    const std::uint64_t control = (w - ones * 0x20) & ~w & highs; // a byte below 0x20 (or high bit)
    return ((w & highs) | control | hasZero(w ^ (ones * '"')) | hasZero(w ^ (ones * '\\'))) == 0;
}

// How many bytes from p on go out as they stand (at most n; it may stop short of the first byte that
// needs care when fewer than eight are left). Long texts are mostly plain ASCII: sixteen bytes a step.
std::size_t PlainRun(const char* p, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(0x20), quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Compared as signed bytes, 0x80 and up are below a space too: controls and multi-byte starts.
        const __m128i care = _mm_or_si128(
            _mm_cmplt_epi8(v, space), _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)));
        if (const int mask = _mm_movemask_epi8(care))
            return i + static_cast<std::size_t>(__builtin_ctz(mask));
    }
#endif
    while (i + 8 <= n && PlainAscii8(p + i))
        i += 8;
    return i;
}
} // namespace

void JsonWriter::String(std::string_view s) {
    Separate();
    Put('"');
    std::size_t run = 0; // start of the bytes that go out unchanged
    for (std::size_t i = 0; i < s.size();) {
        i += PlainRun(s.data() + i, s.size() - i);
        if (i == s.size()) break;
        unsigned char kind = kBytes.of[static_cast<unsigned char>(s[i])];
        if (kind == 0) {
            ++i;
            continue;
        }
        if (kind == 2) {
            if (std::size_t n = Utf8::SequenceLength(s, i)) {
                i += n;
                continue;
            }
            Put(s.substr(run, i - run));
            Put("\xEF\xBF\xBD");
            run = ++i;
            continue;
        }
        Put(s.substr(run, i - run));
        auto c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '"':
            Put("\\\"");
            break;
        case '\\':
            Put("\\\\");
            break;
        case '\n':
            Put("\\n");
            break;
        case '\r':
            Put("\\r");
            break;
        case '\t':
            Put("\\t");
            break;
        case '\b':
            Put("\\b");
            break;
        case '\f':
            Put("\\f");
            break;
        default: {
            static const char* hex = "0123456789abcdef";
            Put("\\u00");
            Put(hex[c >> 4]);
            Put(hex[c & 15]);
        }
        }
        run = ++i;
    }
    Put(s.substr(run));
    Put('"');
}

void JsonWriter::String(std::u16string_view s) {
    String(std::string_view(Utf8::FromUtf16(s)));
}

void JsonWriter::BeginObject() {
    Separate();
    Put('{');
    needComma_ = false;
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    Put(':');
    needComma_ = false;
}

void JsonWriter::EndObject() {
    Put('}');
    needComma_ = true;
}

void JsonWriter::BeginArray() {
    Separate();
    Put('[');
    needComma_ = false;
}

void JsonWriter::EndArray() {
    Put(']');
    needComma_ = true;
}

void JsonWriter::Raw(std::string_view json) {
    Separate();
    Put(json);
}

} // namespace engine
