/*
 * Walks the text once with a single cursor, pos_, checking JSON syntax and turning tokens into C++
 * values. The scalar readers look at the first character of a value to learn its kind, then
 * consume exactly that token. Containers are pulled by a Begin call followed by Next calls until
 * one gives false, with started_ and depth_ tracking the containers still open. Strings come back
 * as views, either into the text itself or into a scratch buffer when escapes had to be decoded.
 * Failures go through Fail, which combines path_ with the cursor to say where the reading stopped.
 */
#include "engine/json/JsonReader.h"

#include <cmath>

namespace engine {

namespace {
// Bytes that go through a text without a second look: printable ASCII other than quote and backslash.
struct PlainBytes {
    bool of[256];
    constexpr PlainBytes() : of() {
        // The loop stops below 0x80, so bytes of multi-byte characters are not plain and reach the
        // UTF-8 check in ReadStringToken.
        for (int c = 0x20; c < 0x80; ++c)
            of[c] = c != '"' && c != '\\';
    }
};
constexpr PlainBytes kPlain;
} // namespace

JsonReader::JsonReader(std::string_view text) : text_(text) {
    // For a text shorter than three bytes substr gives what there is, so the comparison is false
    // and reading starts at 0.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3; // a byte-order mark from some editor
}

void JsonReader::KeepName() {
    // Called by PushName when the name lies in key_, which the next escaped member name
    // overwrites. The step keeps an index rather than a view because owned_ may move its strings
    // as it grows. PopName drops the copy, so owned_ must be pushed and popped in step with path_.
    owned_.emplace_back(path_[pathLength_ - 1].name);
    path_[pathLength_ - 1].owned = static_cast<int>(owned_.size() - 1);
}

// ---- Failures ----

void JsonReader::Fail(std::string_view what) const {
    // Builds the path from the outermost step inward: names are joined by dots and indexes are put
    // in brackets, so "items", 2, "name" gives items[2].name. It stays empty for a fault at the
    // top level.
    std::string where;
    for (int k = 0; k < pathLength_; ++k) {
        const Step& s = path_[k];
        if (s.isIndex) {
            where += '[' + std::to_string(s.index) + ']';
        } else {
            if (!where.empty()) where += '.';
            where += s.owned < 0 ? s.name : std::string_view(owned_[static_cast<std::size_t>(s.owned)]);
        }
    }
    // Line and column are counted from the start of the text on failure, so successful reads pay
    // nothing for them. Columns count bytes: a two-byte character moves the column by two.
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
        if (text_[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string message = where.empty() ? std::string() : "at '" + where + "': ";
    message += what;
    message += " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
    throw JsonReadError(message);
}

void JsonReader::FailSyntax(std::string_view what) const {
    Fail("malformed JSON: " + std::string(what));
}

const char* JsonReader::KindName() {
    // Peek moves the cursor past spaces, so the Fail that follows in FailKind reports the start of
    // the offending value.
    switch (Peek()) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "a flag";
    case Kind::Number:
        return "a number";
    case Kind::String:
        return "a text";
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return "?";
}

void JsonReader::FailKind(std::string_view expected) {
    Fail("expected " + std::string(expected) + ", found " + KindName());
}

// ---- Tokens ----

void JsonReader::FailExpected(char c) const {
    FailSyntax(std::string("expected '") + c + "'");
}

void JsonReader::FailNoValue() const {
    // Expects the cursor to be past any spaces already, as Next leaves it. The end test must come
    // first, since the second message reads text_[pos_].
    if (pos_ >= text_.size()) FailSyntax("the text ends where a value should be");
    FailSyntax(std::string("unexpected character '") + text_[pos_] + "'");
}

bool JsonReader::TakeNullSlow() {
    // TakeNull has seen just the letter n, so the whole word is checked here; "nul" is malformed
    // rather than absent.
    if (text_.substr(pos_, 4) != "null") FailSyntax("expected null");
    pos_ += 4;
    return true;
}

bool JsonReader::ReadBool() {
    if (Peek() != Kind::Bool) FailKind("true or false");
    // Peek judged by the first letter alone, so the word itself still has to match. A run such as
    // "truex" passes here and fails at the x, where a comma, a closing bracket or the end is
    // expected.
    if (text_.substr(pos_, 4) == "true") {
        pos_ += 4;
        return true;
    }
    if (text_.substr(pos_, 5) == "false") {
        pos_ += 5;
        return false;
    }
    FailSyntax("expected true or false");
}

// Scans one number by the JSON grammar and leaves the cursor just after it. The caller must have
// seen Kind::Number, because the first character is read without a bounds check. Integers come
// back as sign and magnitude, so both the signed and unsigned readers can apply their own limits;
// other forms come back in value.
JsonReader::Number JsonReader::ReadNumberToken() {
    const std::size_t start = pos_;
    auto digit = [&] { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; };
    Number n;
    if (text_[pos_] == '-') {
        n.negative = true;
        ++pos_;
    }
    if (!digit()) FailSyntax("a number needs digits");
    if (text_[pos_] == '0') {
        ++pos_;
        // "0", "-0" and "0.5" pass, while "012" is refused.
        if (digit()) FailSyntax("a number can't start with 0");
    } else {
        while (digit())
            ++pos_;
    }
    const std::size_t integerEnd = pos_;
    if (pos_ < text_.size() && text_[pos_] == '.') {
        n.isFloat = true;
        ++pos_;
        if (!digit()) FailSyntax("a fraction needs digits");
        while (digit())
            ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        n.isFloat = true;
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (!digit()) FailSyntax("an exponent needs digits");
        while (digit())
            ++pos_;
    }
    const char* first = text_.data() + start;
    if (!n.isFloat) {
        const char* digits = first + (n.negative ? 1 : 0);
        const std::size_t count = static_cast<std::size_t>(text_.data() + integerEnd - digits);
        // The largest 19-digit number, 9999999999999999999, is below 2^64 (about 1.8e19), so the
        // loop can't wrap. With 20 digits it depends on the value: 18446744073709551615 fits and
        // 18446744073709551616 does not, which from_chars decides.
        if (count <= 19) { // fits 64 bits for sure: the common case, done by hand
            std::uint64_t m = 0;
            for (std::size_t k = 0; k < count; ++k)
                m = m * 10 + static_cast<std::uint64_t>(digits[k] - '0');
            n.magnitude = m;
            return n;
        }
        auto r = std::from_chars(digits, text_.data() + integerEnd, n.magnitude);
        if (r.ec == std::errc()) return n;
        n.overflow = true; // more digits than 64 bits hold: only a float can take it
    }
    auto r = std::from_chars(first, text_.data() + pos_, n.value);
    if (r.ec == std::errc::result_out_of_range) n.value = n.negative ? -HUGE_VAL : HUGE_VAL;
    return n;
}

std::int64_t JsonReader::ReadInt(std::int64_t min, std::int64_t max) {
    if (Peek() != Kind::Number) FailKind("a whole number");
    const std::size_t start = pos_;
    Number n = ReadNumberToken();
    auto out = [&]() {
        // The cursor goes back to the first digit or sign so that the message points at the
        // number, not behind it. The quoted part is cut at 24 characters to keep the message
        // short.
        pos_ = start;
        Fail("the number " + std::string(text_.substr(start, 24)) + " is out of range");
    };
    if (n.overflow) out();
    // The spelling decides, not the value: 1.0 and 1e3 are refused as well as 1.5.
    if (n.isFloat) {
        pos_ = start;
        Fail("expected a whole number, found a fraction");
    }
    if (!n.negative) {
        // The cast needs max to be zero or more; a negative one would turn into a huge limit.
        if (n.magnitude > static_cast<std::uint64_t>(max)) out();
        return static_cast<std::int64_t>(n.magnitude);
    }
    // -magnitude >= min, computed without overflow
    if (n.magnitude > static_cast<std::uint64_t>(-(min + 1)) + 1) out();
    // Subtracting one before the negation lets a magnitude of 2^63 become the smallest int64
    // without overflow. Zero is handled apart because 0 - 1 would wrap; this is how "-0" reads as
    // 0.
    return n.magnitude == 0 ? 0 : -static_cast<std::int64_t>(n.magnitude - 1) - 1;
}

std::uint64_t JsonReader::ReadUInt(std::uint64_t max) {
    if (Peek() != Kind::Number) FailKind("a whole number");
    const std::size_t start = pos_;
    Number n = ReadNumberToken();
    if (n.isFloat && !n.overflow) {
        pos_ = start;
        Fail("expected a whole number, found a fraction");
    }
    // A minus sign is tolerated on zero alone.
    if (n.overflow || (n.negative && n.magnitude != 0) || n.magnitude > max) {
        pos_ = start;
        Fail("the number " + std::string(text_.substr(start, 24)) + " is out of range");
    }
    return n.magnitude;
}

double JsonReader::ReadNumber() {
    if (TakeNull()) return std::numeric_limits<double>::quiet_NaN(); // how the writer puts NaN
    if (Peek() != Kind::Number) FailKind("a number");
    Number n = ReadNumberToken();
    if (n.isFloat || n.overflow) return n.value;
    double d = static_cast<double>(n.magnitude);
    // The sign is applied after the conversion, so "-0" gives negative zero. Integers above 2^53
    // may be rounded to the nearest double.
    return n.negative ? -d : d;
}

// Expects the cursor on the opening quote and leaves it after the closing one. The result points
// into the text when there were no escapes, otherwise into scratch, where it lasts until that
// buffer is used again.
std::string_view JsonReader::ReadStringToken(std::string& scratch) {
    ++pos_; // the opening quote
    const std::size_t start = pos_;
    bool escaped = false;
    // Fast path: no escapes, so the text can be handed out as it stands.
    for (;;) {
        while (pos_ < text_.size() && kPlain.of[static_cast<unsigned char>(text_[pos_])])
            ++pos_;
        if (pos_ >= text_.size()) FailSyntax("a text is not closed");
        auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') break;
        if (c == '\\') {
            escaped = true;
            break;
        }
        if (c < 0x20) FailSyntax("a control character inside a text");
        if (c < 0x80) {
            ++pos_;
            continue;
        }
        std::size_t n = Utf8::SequenceLength(text_, pos_);
        if (!n) FailSyntax("a text that is not UTF-8");
        pos_ += n;
    }
    // The length uses the cursor before the increment, which then steps over the closing quote.
    // For "ab" at position 0, start is 1 and the cursor 3: two characters are returned and the
    // cursor ends at 4.
    if (!escaped) return text_.substr(start, pos_++ - start);

    // Takes over what the fast path has already checked. The cursor still stands on the backslash,
    // so the loop below handles that first escape too.
    scratch.assign(text_.data() + start, pos_ - start);
    auto hex4 = [&]() -> char32_t {
        if (pos_ + 4 > text_.size()) FailSyntax("a \\u escape needs four hex digits");
        char32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            char h = text_[pos_++];
            // Each digit shifts the earlier ones up by four bits: 00e9 ends as 0xE9.
            v <<= 4;
            if (h >= '0' && h <= '9')
                v |= static_cast<char32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
                v |= static_cast<char32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                v |= static_cast<char32_t>(h - 'A' + 10);
            else
                FailSyntax("a \\u escape needs four hex digits");
        }
        return v;
    };
    for (;;) {
        if (pos_ >= text_.size()) FailSyntax("a text is not closed");
        auto c = static_cast<unsigned char>(text_[pos_]);
        if (c == '"') {
            ++pos_;
            return scratch;
        }
        if (c < 0x20) FailSyntax("a control character inside a text");
        if (c >= 0x80) {
            std::size_t n = Utf8::SequenceLength(text_, pos_);
            if (!n) FailSyntax("a text that is not UTF-8");
            scratch.append(text_.data() + pos_, n);
            pos_ += n;
            continue;
        }
        if (c != '\\') {
            scratch += static_cast<char>(c);
            ++pos_;
            continue;
        }
        if (++pos_ >= text_.size()) FailSyntax("a text is not closed");
        char e = text_[pos_++];
        switch (e) {
        case '"':
            scratch += '"';
            break;
        case '\\':
            scratch += '\\';
            break;
        case '/':
            scratch += '/';
            break;
        case 'b':
            scratch += '\b';
            break;
        case 'f':
            scratch += '\f';
            break;
        case 'n':
            scratch += '\n';
            break;
        case 'r':
            scratch += '\r';
            break;
        case 't':
            scratch += '\t';
            break;
        case 'u': {
            char32_t cp = hex4();
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                if (text_.substr(pos_, 2) != "\\u") FailSyntax("a lone surrogate in a \\u escape");
                pos_ += 2;
                char32_t low = hex4();
                if (low < 0xDC00 || low > 0xDFFF) FailSyntax("a lone surrogate in a \\u escape");
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                FailSyntax("a lone surrogate in a \\u escape");
            }
            Utf8::Append(scratch, cp);
            break;
        }
        default:
            FailSyntax("an unknown escape in a text");
        }
    }
}

std::string_view JsonReader::ReadString() {
    if (TakeNull()) return {};
    if (Peek() != Kind::String) FailKind("a text");
    // Values decode into str_ and member names into key_, so reading a text leaves the current
    // member's name intact.
    return ReadStringToken(str_);
}

// ---- Containers ----

void JsonReader::BeginObject() {
    Expect('{');
    // The limit bounds the recursion over nested values and keeps path_, which has a fixed size,
    // from overrunning. 200 open containers pass and the 201st fails.
    if (++depth_ > kMaxDepth) FailSyntax("nested too deeply");
    started_.push_back(false);
}

bool JsonReader::NextMember(std::string_view& name) {
    char c = Next();
    if (c == '}') {
        ++pos_;
        started_.pop_back();
        --depth_;
        return false;
    }
    // A comma is required before every member but the first. After it the code goes on to demand a
    // quote, so a trailing comma as in {"a":1,} is refused.
    if (started_.back()) {
        if (c != ',') FailSyntax("expected ',' or '}'");
        ++pos_;
        c = Next();
    }
    started_.back() = true;
    if (c != '"') FailSyntax("expected a member name");
    name = ReadStringToken(key_);
    Expect(':');
    return true;
}

void JsonReader::BeginArray() {
    Expect('[');
    if (++depth_ > kMaxDepth) FailSyntax("nested too deeply");
    started_.push_back(false);
}

bool JsonReader::NextElement() {
    char c = Next();
    if (c == ']') {
        ++pos_;
        started_.pop_back();
        --depth_;
        return false;
    }
    if (started_.back()) {
        if (c != ',') FailSyntax("expected ',' or ']'");
        ++pos_;
    }
    started_.back() = true;
    // True means that the caller must now read exactly one value. In [1,] the call after the comma
    // also gives true, and reading the value then fails on the bracket.
    return true;
}

// Skipped values go through the same token readers, so malformed text is refused even in members
// nobody wants. Numbers are checked for form but not for range. Escaped texts and names overwrite
// str_ and key_, so views into those don't survive a skip.
void JsonReader::SkipValue() {
    switch (Peek()) {
    case Kind::Null:
        TakeNull();
        break;
    case Kind::Bool:
        ReadBool();
        break;
    case Kind::Number:
        ReadNumberToken();
        break;
    case Kind::String:
        ReadStringToken(str_);
        break;
    case Kind::Array:
        BeginArray();
        while (NextElement())
            SkipValue();
        break;
    case Kind::Object: {
        BeginObject();
        std::string_view name;
        while (NextMember(name))
            SkipValue();
        break;
    }
    }
}

std::string_view JsonReader::RawValue() {
    // Moves past the spaces first, so that the slice begins at the value itself. The slice is raw
    // text with escapes undecoded, and as it points into text_, later reads don't disturb it.
    Next();
    const std::size_t start = pos_;
    SkipValue();
    return text_.substr(start, pos_ - start);
}

} // namespace engine
