/*
 * Tests turning records into JSON text and back with Json::Read, Json::Write and their relatives,
 * mostly by comparing whole texts or whole members. A record names its members in a Fields
 * template that serves both directions, while a type with its own form specialises
 * engine::JsonCodec instead. The reader tests start from a record that already holds values,
 * because what a read leaves alone matters as much as what it sets. Local date-times depend on the
 * offset held by engine::WallClock, which outlives a test, so a test that uses them sets the
 * offset first.
 */
#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"
#include "engine/json/Json.h"
#include "tests/engine/io/AllKindsRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

using engine::Json;

namespace {

using jsontest::Inner;
using jsontest::Mode;
using jsontest::Record;

// One row of the reader table. check may be null, and it can also be given for a read that must
// fail, to look at what the record holds afterwards.
struct ReadCase {
    const char* name;
    const char* json;
    bool ok;
    std::function<void(const Record&)> check;
};

TEST(JsonReader, FillsAnExistingRecordByTheStoredRules) {
    // With local time at +01:00, 14:07:09+01:00 keeps its clock time, while 14:07:09+02:00 is
    // 12:07:09 UTC and so 13:07:09 local. The expected values below hold only for this offset.
    engine::WallClock::SetLocalOffset(engine::TimeSpan::FromHours(1));
    const std::vector<ReadCase> cases = {
        {"local date-time with its offset", R"({"when":"2024-03-05T14:07:09.0000000+01:00"})", true,
         [](const Record& r) {
             // Inside a lambda, ASSERT_TRUE returns from the lambda alone: it guards the
             // dereferences below, and the loop goes on to the next case.
             ASSERT_TRUE(r.when);
             EXPECT_EQ(r.when->Kind(), engine::DateTimeKind::Local);
             // The expected value names no kind, which is why the kind has its own check above.
             EXPECT_EQ(*r.when, engine::DateTime(2024, 3, 5, 14, 7, 9));
         }},
        {"another offset is the same instant in local time", R"({"days":["2024-03-05T14:07:09+02:00"]})",
         true, [](const Record& r) { EXPECT_EQ(r.days.at(0), engine::DateTime(2024, 3, 5, 13, 7, 9)); }},
        {"UTC date-time", R"({"days":["2024-12-31T23:59:59Z"]})", true,
         [](const Record& r) { EXPECT_EQ(r.days.at(0).Kind(), engine::DateTimeKind::Utc); }},
        {"a date-time that isn't one", R"({"when":"yesterday"})", false, nullptr},
        {"a date-time as a number", R"({"when":638451000000000000})", false, nullptr},
        {"missing members keep their values", R"({"i":9})", true,
         [](const Record& r) {
             EXPECT_EQ(r.i, 9);
             // The text gives only i, so these three are the values a new Record starts with.
             EXPECT_EQ(r.s, "def");
             EXPECT_EQ(r.list, (std::vector<int>{1, 2, 3}));
             EXPECT_EQ(r.opt, 7);
         }},
        {"members the record lacks are ignored", R"({"gone":{"x":[1]},"i":2})", true,
         [](const Record& r) { EXPECT_EQ(r.i, 2); }},
        {"a list is replaced, not appended to", R"({"list":[7]})", true,
         [](const Record& r) { EXPECT_EQ(r.list, (std::vector<int>{7})); }},
        {"an empty list empties it", R"({"list":[]})", true,
         [](const Record& r) { EXPECT_TRUE(r.list.empty()); }},
        {"a nested record is replaced by a fresh one", R"({"inner":{"a":3}})", true,
         [](const Record& r) {
             // The text gives only a, so s must be the "x" of a new Inner and not the "changed"
             // that the loop stored before the read.
             EXPECT_EQ(r.inner, (Inner{3, "x"}));
         }},
        {"a nested record's unknown member doesn't reach the outer record",
         R"({"inner":{"a":2,"opt":5},"opt":6})", true,
         [](const Record& r) {
             EXPECT_EQ(r.inner.a, 2);
             EXPECT_EQ(r.opt, 6);
         }},
        {"members in another order than declared", R"({"b":true,"i":3,"s":"z","inner":{"s":"q","a":4}})",
         true,
         [](const Record& r) {
             EXPECT_TRUE(r.b);
             EXPECT_EQ(r.i, 3);
             EXPECT_EQ(r.s, "z");
             EXPECT_EQ(r.inner, (Inner{4, "q"}));
         }},
        {"records in a list", R"({"inners":[{"a":4},{"s":"y"}]})", true,
         [](const Record& r) {
             // Each element starts from a new Inner, {1, "x"}: the first keeps "x" and the second
             // keeps 1, with nothing carried over between them.
             EXPECT_EQ(r.inners, (std::vector<Inner>{{4, "x"}, {1, "y"}}));
         }},
        {"int-keyed table, negative keys too", R"({"byInt":{"-3":1,"10":2,"2":3}})", true,
         [](const Record& r) {
             // The map orders its keys as numbers, -3, 2, 10, so the order in the text plays no
             // part in the comparison.
             EXPECT_EQ(r.byInt, (std::map<int, int>{{-3, 1}, {2, 3}, {10, 2}}));
         }},
        {"enum-keyed table", R"({"byMode":{"1":[4]}})", true,
         [](const Record& r) { EXPECT_EQ(r.byMode.at(Mode::Mixup), std::vector<int>{4}); }},
        {"a table key that is no number", R"({"byInt":{"x":1}})", false, nullptr},
        {"a table key with trailing text", R"({"byInt":{"1x":1}})", false, nullptr},
        {"null optional", R"({"opt":null,"maybe":null})", true,
         [](const Record& r) {
             // A null empties an optional that held 7, unlike a missing member, which leaves the 7
             // in place.
             EXPECT_FALSE(r.opt);
             EXPECT_FALSE(r.maybe);
         }},
        {"present optional record", R"({"maybe":{"a":8}})", true,
         [](const Record& r) {
             EXPECT_EQ(r.maybe, (Inner{8, "x"}));
         }},
        {"enum as its integer", R"({"mode":1})", true,
         [](const Record& r) { EXPECT_EQ(r.mode, Mode::Mixup); }},
        {"enum as its name is refused", R"({"mode":"Mixup"})", false, nullptr},
        {"u32 max", R"({"u":4294967295})", true, [](const Record& r) { EXPECT_EQ(r.u, 4294967295u); }},
        {"u32 max + 1", R"({"u":4294967296})", false, nullptr},
        {"negative into unsigned", R"({"u":-1})", false, nullptr},
        {"int out of range", R"({"i":3000000000})", false, nullptr},
        {"64-bit values", R"({"big":-9223372036854775808})", true,
         [](const Record& r) { EXPECT_EQ(r.big, INT64_MIN); }},
        {"a fraction is no integer", R"({"i":2.0})", false, nullptr},
        {"text is no number", R"({"i":"5"})", false, nullptr},
        {"an integer fills a float", R"({"f":2,"d":-3})", true,
         [](const Record& r) {
             // The conversion goes one way: 2 is accepted for a float, but 2.0 is refused for an
             // int in the case above.
             EXPECT_EQ(r.f, 2.0f);
             EXPECT_EQ(r.d, -3.0);
         }},
        {"a number is no flag", R"({"b":1})", false, nullptr},
        {"UTF-16 letters", R"({"letters":"ÄBç😀","letter":"É"})", true,
         [](const Record& r) {
             // The emoji lies outside the 16-bit range and takes a surrogate pair, so these four
             // characters fill five UTF-16 units.
             EXPECT_EQ(r.letters, u"ÄBç😀");
             EXPECT_EQ(r.letter, u'É');
         }},
        {"a letter must be one character", R"({"letter":"AB"})", false, nullptr},
        {"malformed text", R"({"i":)", false, nullptr},
        {"not an object", R"([1,2])", false, nullptr},
        {"members before the fault stay read", R"({"f":1.5,"s":"new","u":"bad","i":8})", false,
         [](const Record& r) {
             EXPECT_EQ(r.f, 1.5f); // members are read in the order of the text
             EXPECT_EQ(r.s, "new");
             // The member at fault keeps its old value too. A failed read can therefore leave a
             // record partly updated, here with f and s new and the rest old.
             EXPECT_EQ(r.u, 0u);
             EXPECT_EQ(r.i, 5); // after the fault: never reached
         }},
        {"a member given twice: the last one holds", R"({"i":1,"i":2})", true,
         [](const Record& r) { EXPECT_EQ(r.i, 2); }},
        {"text after the value", R"({"i":1} x)", false, nullptr},
        {"escapes and surrogate pairs", R"({"s":"a\"\u00e9\ud83d\ude00\n"})", true,
         [](const Record& r) { EXPECT_EQ(r.s, "a\"é😀\n"); }},
        {"a lone surrogate", R"({"s":"\ud83d"})", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, so no case sees what an earlier one read.
        Record r;
        r.inner.s = "changed"; // must not survive a read of "inner"
        engine::JsonResult result = Json::Read(c.json, r);
        EXPECT_EQ(result.ok, c.ok) << result.message;
        if (!c.ok) {
            EXPECT_FALSE(result.message.empty());
        }
        // Calling an empty std::function throws, hence the test. The call isn't tied to c.ok, so a
        // failing case can check the partly read record.
        if (c.check) c.check(r);
    }
}

TEST(JsonReader, RunawayNestingIsRefusedNotFollowed) {
    Record r;
    // The brackets balance and the text is valid JSON, so depth is the only ground for refusing
    // it. The nesting sits under a member the record lacks, which shows that skipped values are
    // limited as well.
    const std::string deep = R"({"gone":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    auto result = Json::Read(deep, r);
    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find("nested too deeply"), std::string::npos) << result.message;
}

// A parsed tree is written and copied level by level, so outside text nested past the cap is refused
// while parsing, before anything can serialise it; the cap itself is still fine.
TEST(JsonTree, ParsingRefusesNestingPastTheCap) {
    // nested(2) gives "[[]]": one pair of brackets for each level.
    auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    nlohmann::json tree;
    auto deep = Json::Parse(R"({"a":)" + nested(200000) + "}", tree);
    EXPECT_FALSE(deep);
    EXPECT_NE(deep.message.find("nested deeper"), std::string::npos) << deep.message;
    // The two sides of the limit: one level more than MaxDepth fails, and exactly MaxDepth parses.
    EXPECT_FALSE(Json::Parse(nested(Json::MaxDepth + 1), tree));
    ASSERT_TRUE(Json::Parse(nested(Json::MaxDepth), tree));
    // An unindented dump has two brackets per level and nothing else, so the size shows that no
    // level was lost.
    EXPECT_EQ(tree.dump().size(), std::size_t(2 * Json::MaxDepth));
    EXPECT_EQ(Json::Indent(nested(200000)), nested(200000)); // debug text is shown as it came
}

TEST(JsonReader, FailureMessageSaysWhere) {
    Record r;
    auto result = Json::Read(R"({"inners":[{"a":1},{"a":"two"}]})", r);
    ASSERT_FALSE(result);
    // The path counts from zero: inners[1] is the second element, whose a holds text where an
    // integer belongs.
    EXPECT_NE(result.message.find("inners[1].a"), std::string::npos) << result.message;
    EXPECT_TRUE(r.inners.empty()); // the faulty list was not half taken
}

TEST(JsonWriter, RoundTripOfEveryKindInDeclarationOrder) {
    Record r;
    r.i = -12;
    // The space after \x07 also ends the escape: hex digits directly behind it would be read as
    // part of it.
    r.s = "quote\" backslash\\ line\n tab\t bell\x07 é";
    r.u = 4294967295u;
    r.big = 9007199254740993; // not exact as a double: must stay an integer
    r.f = 2.0f;
    r.d = 0.1;
    r.b = true;
    r.mode = Mode::Mixup;
    // Written as [] and not left out. A new Record starts with {1, 2, 3}, and a missing member
    // would leave those in place when read back.
    r.list = {};
    r.byInt = {{-1, 10}, {2, 20}};
    // Given with b first, but the expected text has a first: the entries go out in key order.
    r.byName = {{"b", 1}, {"a", 2}};
    r.byMode = {{Mode::Mixup, {3}}};
    // Must be written as null: if the member were left out, reading the text into a new Record
    // would bring back its starting value 7.
    r.opt.reset();
    r.inner = {9, "in"};
    r.inners = {{1, "p"}, {2, "q"}};
    r.maybe = Inner{3, "m"};
    r.letters = u"WORT";
    r.letter = u'Ü';
    r.flags = {true, false};
    // Set before the write, because the local date-time below is expected to carry this offset,
    // -05:00, in its text.
    engine::WallClock::SetLocalOffset(engine::TimeSpan::FromHours(-5));
    r.when = engine::DateTime(2024, 2, 29, 23, 30, 0, 0, engine::DateTimeKind::Local);
    r.days = {engine::DateTime(2025, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc)};

    const std::string text = Json::Write(r);
    EXPECT_EQ(text, R"({"i":-12,"s":"quote\" backslash\\ line\n tab\t bell\u0007 é","u":4294967295,)"
                    R"("big":9007199254740993,"f":2.0,"d":0.1,"b":true,"mode":1,"list":[],)"
                    R"("byInt":{"-1":10,"2":20},"byName":{"a":2,"b":1},"byMode":{"1":[3]},"opt":null,)"
                    R"("inner":{"a":9,"s":"in"},"inners":[{"a":1,"s":"p"},{"a":2,"s":"q"}],)"
                    R"("maybe":{"a":3,"s":"m"},"letters":"WORT","letter":"Ü","flags":[true,false],)"
                    R"("when":"2024-02-29T23:30:00.0000000-05:00","days":["2025-01-01T00:00:00.0000000Z"]})");

    Record back;
    ASSERT_TRUE(Json::Read(text, back));
    // back started from the default values, so an equal text shows that what was written also came
    // back in.
    EXPECT_EQ(Json::Write(back), text);
    EXPECT_EQ(back.when->Kind(), engine::DateTimeKind::Local);
    // Float members keep their kind in the text, so a dynamic reader sees a float.
    auto tree = nlohmann::json::parse(text);
    EXPECT_TRUE(tree["f"].is_number_float());
    // 9007199254740993 is 2^53 + 1. Taken as a double it would become 9007199254740992.
    EXPECT_TRUE(tree["big"].is_number_integer());

    // Indented for debug pages: same members, same order.
    const std::string indented = Json::WriteIndented(r);
    EXPECT_NE(indented.find("\n  \"i\": -12,"), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(indented), tree);
}

struct Numbers {
    float f = 0;
    double d = 0;
    std::string s;
    // The same list serves reading and writing: the visitor gets each name with a reference to its
    // member. The order of the calls sets the order in the text, while reading goes by name.
    template <class V> void Fields(V& v) {
        v("f", f);
        v("d", d);
        v("s", s);
    }
};

TEST(JsonWriter, FloatsAndTextsReadBackExactly) {
    // Values that strain the number text: no exact binary form, very small and very large
    // exponents, and a negative zero. 16777217 is 2^24 + 1, which a float already rounds to
    // 16777216 before it is written.
    for (float f : {0.1f, 1e-7f, 3.4e38f, -0.0f, 16777217.0f, 1e20f}) {
        Numbers n{f, static_cast<double>(f) / 3, "x"}, back;
        ASSERT_TRUE(Json::Read(Json::Write(n), back));
        // Compared exactly, with no tolerance: the text must carry enough digits to give back the
        // same value.
        EXPECT_EQ(back.f, f);
        EXPECT_EQ(back.d, n.d);
    }
    // Bytes that are not UTF-8 become U+FFFD instead of making the whole record unreadable.
    Numbers bad{std::nanf(""), 0, "ok\xff\xc3"}, back;
    std::string text = Json::Write(bad);
    ASSERT_TRUE(Json::Read(text, back)) << text;
    // The stray \xff and the \xc3 that lacks its second byte are replaced separately, so two bad
    // bytes give two U+FFFD, each three bytes long in UTF-8.
    EXPECT_EQ(back.s, "ok\xEF\xBF\xBD\xEF\xBF\xBD");
    // JSON has no number for NaN, yet it must survive the trip. back.f started at 0, so a NaN here
    // was really read from the text.
    EXPECT_TRUE(std::isnan(back.f));
}

// Long plain runs are stepped over in blocks: a byte that needs care is found wherever it falls in or
// across a block, and the bytes around it go out unchanged.
TEST(JsonWriter, AByteNeedingCareIsFoundAnywhereInALongText) {
    // Pairs of raw text and its written form. \x1f is the last control character that needs an
    // escape, while the space right after it and \x7f go out as they are. The two-byte letter must
    // stay whole even where it crosses a block.
    const std::pair<std::string, std::string> cases[] = {
        {"\"", "\\\""},           {"\\", "\\\\"},      {"\n", "\\n"},
        {"\x01", "\\u0001"},      {"\x1f", "\\u001f"}, {"\xc3\xa9", "\xc3\xa9"},
        {"\xff", "\xEF\xBF\xBD"}, {"\x7f", "\x7f"},    {" ", " "},
    };
    for (const auto& [raw, written] : cases) {
        // Moves the byte one place at a time while the plain letters around it always add up to
        // 40.
        for (std::size_t at = 0; at < 40; ++at) {
            const std::string before(at, 'a'), after(40 - at, 'b');
            // The cast through unsigned char makes a failure print \xff as 255 and not as a
            // negative number.
            EXPECT_EQ(Json::Write(before + raw + after), "\"" + before + written + after + "\"")
                << "byte " << static_cast<int>(static_cast<unsigned char>(raw[0])) << " at " << at;
        }
    }
}

// Writing into a string that holds an older text (the save store hands a record's old text back for its
// next write) replaces that text whatever the two lengths and the string's spare room.
TEST(JsonWriter, AReplacingWriterLeavesOnlyTheNewText) {
    struct Case {
        std::size_t oldLength, capacity, newLength;
    };
    // The written text is two quotes longer than newLength, so {500, 500, 500} needs 502 bytes and
    // outgrows the room asked for. The 2020 pair differs only in spare room, and {0, 0, 0} must
    // still give a pair of quotes.
    const Case cases[] = {
        {3000, 3000, 10}, {10, 10, 3000}, {2020, 4040, 2021}, {2020, 2020, 2021}, {0, 0, 0}, {500, 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.oldLength) + " -> " + std::to_string(c.newLength));
        std::string out;
        // Reserved before the old text goes in. The string may get more room than asked for, but
        // not less.
        out.reserve(c.capacity);
        out.assign(c.oldLength, 'o');
        const std::string text(c.newLength, 'n');
        {
            // The enclosing block ends the writer before out is compared, so the check sees the
            // string as a finished writer leaves it.
            engine::JsonWriter writer(out, engine::JsonWriter::Replace);
            writer.Value(text);
        }
        EXPECT_EQ(out, Json::Write(text));
    }
}

// A derived record adds its fields after its base's.
struct BaseSave {
    int version = 1;
    template <class V> void Fields(V& v) { v("version", version); }
};
struct DerivedSave : BaseSave {
    std::unordered_map<std::string, int> counts;
    std::string name = "d";
    // This hides the base's Fields, so the base must be called by name. Without that call version
    // would be neither written nor read, and calling it first puts version at the front of the
    // text.
    template <class V> void Fields(V& v) {
        BaseSave::Fields(v);
        v("name", name);
        v("counts", counts);
    }
};

TEST(JsonRecords, DerivedRecordExtendsItsBase) {
    DerivedSave d;
    d.version = 3;
    // A single entry, because an unordered_map has no fixed order and the text is compared as a
    // whole.
    d.counts = {{"k", 2}};
    EXPECT_EQ(Json::Write(d), R"({"version":3,"name":"d","counts":{"k":2}})");
    auto back = Json::ReadNew<DerivedSave>(R"({"version":4,"counts":{"z":1}})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->version, 4);
    EXPECT_EQ(back->name, "d");
    EXPECT_EQ(back->counts, (std::unordered_map<std::string, int>{{"z", 1}}));
    std::string error;
    // The error string is optional, as the call above shows by leaving it out.
    EXPECT_FALSE(Json::ReadNew<DerivedSave>("{", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace

namespace {
// A type with its own JSON form, read from a tree.
struct Tally {
    std::vector<int> marks;
};
} // namespace

// A specialisation can't sit in the unnamed namespace, so that namespace is closed before it and
// opened again after. It must also come before the first use that would instantiate the codec for
// Tally.
template <> struct engine::JsonCodec<Tally> {
    // Only the number of marks is stored: three marks become 3, whatever their values.
    static void Write(JsonWriter& out, const Tally& t) { out.Int(static_cast<std::int64_t>(t.marks.size())); }
    static void Read(JsonReader& in, const nlohmann::json& j, Tally& t) {
        // The type is tested first, so get runs only on an unsigned number here; -1 and 2.0 stop
        // at that test. The bound of 100 is checked before the list is sized from the number.
        if (!j.is_number_unsigned() || j.get<std::uint64_t>() > 100) in.Fail("expected a small count");
        t.marks.assign(j.get<std::size_t>(), 1);
    }
};

namespace {
struct WithTally {
    Tally tally;
    int after = 0;
    template <class V> void Fields(V& v) {
        v("tally", tally);
        v("after", after);
    }
};

TEST(JsonRecords, TypesWithTheirOwnForm) {
    WithTally w;
    w.tally.marks = {1, 1, 1};
    EXPECT_EQ(Json::Write(w), R"({"tally":3,"after":0})");
    WithTally back;
    ASSERT_TRUE(Json::Read(R"({"tally":2,"after":4})", back));
    EXPECT_EQ(back.tally.marks.size(), 2u);
    // after follows tally in the text, so the 4 shows that the reader goes on at the right place
    // once the codec has had its value as a tree.
    EXPECT_EQ(back.after, 4);
    EXPECT_FALSE(Json::Read(R"({"tally":1000})", back));
}
} // namespace

namespace {
// A type whose JSON form is itself written as text inside the record.
struct Embedded {
    Inner inner;
};
} // namespace

template <> struct engine::JsonCodec<Embedded> {
    // Starts a second write while the outer one is under way, then adds its result as a string.
    // {"a":0,"s":"x"} goes into the outer text with each of its quotes escaped.
    static void Write(JsonWriter& out, const Embedded& e) { out.String(Json::Write(e.inner)); }
    static void Read(JsonReader& in, Embedded& e) {
        // text owns its characters, so the nested read doesn't depend on the storage behind what
        // ReadString returned.
        std::string text(in.ReadString());
        // The nested read reports its failure only through its result, so it has to be passed on
        // for the outer read to fail too.
        if (!Json::Read(text, e.inner)) in.Fail("bad embedded record");
    }
};

namespace {
TEST(JsonRecords, WritingInsideAWriteIsSafe) {
    // Fifty elements mean fifty nested writes within one outer write, and none of them may disturb
    // the text gathered so far.
    std::vector<Embedded> list(50);
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].inner.a = static_cast<int>(i);
    const std::string text = Json::Write(list);
    std::vector<Embedded> back;
    ASSERT_TRUE(Json::Read(text, back));
    ASSERT_EQ(back.size(), 50u);
    EXPECT_EQ(back[49].inner.a, 49);
    // rfind with position 0 looks only at the start of the text, so this is a test for a prefix.
    EXPECT_EQ(text.rfind(R"(["{\"a\":0,\"s\":\"x\"}")", 0), 0u) << text.substr(0, 40);
}
} // namespace
