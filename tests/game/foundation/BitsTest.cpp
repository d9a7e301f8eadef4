/*
 * Exercises a set of numbered bits kept in 32-bit words, from growing and reading to its JSON
 * form. Bits count from 1, so bit b lives in word (b - 1) / 32 at position (b - 1) % 32. The word
 * list grows on writing and never on reading, and numbers out of range are logged and change
 * nothing.
 */
#include "foundation/helpers/Bits.h"

#include "game/LogCapture.h"

#include <gtest/gtest.h>

TEST(Bits, GrowsWithZeroWordsUpToTheBit) {
    struct Case {
        int bit;
        bool value;
        std::vector<std::uint32_t> words;
    };
    // Bit 32 is the top bit of the first word and bit 33 the lowest of the second. Writing false
    // grows the list as well: bit 65 lands in word 2, so three zero words appear.
    for (const Case& c : std::vector<Case>{{1, true, {1}},
                                           {32, true, {2147483648u}},
                                           {33, true, {0, 1}},
                                           {65, false, {0, 0, 0}},
                                           {100000, true, std::vector<std::uint32_t>(3125, 0)}}) {
        Bits bits;
        bits.Set(c.bit, c.value);
        auto expected = c.words;
        // Bit 100000 falls in word 99999 / 32 = 3124, the last of 3125, at position 31.
        if (c.bit == 100000) expected.back() = 1u << 31;
        EXPECT_EQ(bits.list, expected) << "bit " << c.bit;
    }
}

TEST(Bits, ReadsOnlyInsideTheStoredWords) {
    Bits bits(512);
    EXPECT_TRUE(bits.list.empty());
    EXPECT_FALSE(bits.HasBit(1));

    bits.SetBit(33);
    // HasBit tells whether the word holding the bit is stored, not whether the bit is set. Setting
    // bit 33 makes two words, so 1 to 64 are present and 65 is not.
    EXPECT_TRUE(bits.HasBit(1));
    EXPECT_TRUE(bits.HasBit(64));
    EXPECT_FALSE(bits.HasBit(65));
    for (int b = 1; b <= 64; ++b)
        EXPECT_EQ(bits.GetBit(b), b == 33) << b;
    EXPECT_FALSE(bits.GetBit(65)); // past the words: false, not a read past the end
    EXPECT_EQ(bits.GetNumSetBits(), 1);

    // Clear drops the words instead of zeroing them, otherwise a second word would remain after
    // bit 1 is set.
    bits.Clear();
    bits.SetBit(1);
    EXPECT_EQ(bits.list, std::vector<std::uint32_t>{1});
}

TEST(Bits, VisitsSetBitsInAscendingOrder) {
    Bits bits;
    for (int b : {40, 2, 7})
        bits.SetBit(b);
    std::vector<int> seen;
    // The return value is the number of bits visited.
    EXPECT_EQ(bits.ForAllSetBits([&](int b) { seen.push_back(b); }), 3);
    EXPECT_EQ(seen, (std::vector<int>{2, 7, 40}));
    bits.ClearBit(7);
    EXPECT_EQ(bits.GetNumSetBits(), 2);
}

TEST(Bits, CopyToReplacesTheOtherWords) {
    Bits small, longer;
    small.SetBit(3);
    // Bit 200 needs seven words, so the copy has to shrink the target to one and not merely
    // overwrite its start.
    longer.SetBit(200);
    small.CopyTo(longer);
    EXPECT_EQ(longer.list, small.list);
}

TEST(Bits, RefusesBitNumbersOutsideTheRange) {
    LogCapture log;
    Bits bits;
    for (int b : {0, -1, -100, Bits::MaxBit + 1}) {
        bits.SetBit(b);
        EXPECT_FALSE(bits.HasBit(b));
        EXPECT_FALSE(bits.GetBit(b));
    }
    EXPECT_TRUE(bits.list.empty());
    // Four bad numbers times three calls, with one error logged for each call.
    EXPECT_EQ(log.Count(engine::LogType::Error), 12);
    EXPECT_TRUE(log.Contains("[Bits]"));

    Bits negative(-40); // a negative capacity reserves nothing instead of throwing
    EXPECT_TRUE(negative.list.empty());
}

#include "engine/json/Json.h"

namespace {
// Holds the bits as a nested field, to check that a bad list inside makes reading the whole record
// fail.
struct BonusRecord {
    int version = 1;
    Bits completed;
    template <class V> void Fields(V& v) {
        v("version", version);
        v("completed", completed);
    }
};
} // namespace

TEST(Bits, RoundTripsThroughJsonOverTheWholeWordRange) {
    struct Case {
        std::vector<int> bits;
        const char* json;
    };
    // The words are written as unsigned decimals: bits 1 and 3 give 1 + 4 = 5, and a full word
    // gives 4294967295, which a signed 32-bit number could not hold.
    for (const Case& c : std::vector<Case>{{{}, R"({"list":[]})"},
                                           {{1, 3}, R"({"list":[5]})"},
                                           {{33}, R"({"list":[0,1]})"},
                                           {{32}, R"({"list":[2147483648]})"},
                                           {{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
                                            R"({"list":[4294967295]})"}}) {
        Bits bits;
        for (int b : c.bits)
            bits.SetBit(b);
        EXPECT_EQ(engine::Json::Write(bits), c.json);
        Bits back;
        back.SetBit(300); // loading replaces whatever was there
        ASSERT_TRUE(engine::Json::Read(c.json, back));
        EXPECT_EQ(back, bits) << c.json;
    }
    // Reserved capacity is not content, so it does not reach the JSON.
    Bits reserved(512);
    EXPECT_EQ(engine::Json::Write(reserved), R"({"list":[]})");
}

TEST(Bits, RefusesStoredListsPastTheLimit) {
    std::string huge = R"({"version":2,"completed":{"list":[)";
    // The loop runs up to and including MaxWords, which makes the list one word too long.
    for (std::size_t i = 0; i <= Bits::MaxWords; ++i)
        huge += i ? ",0" : "0";
    huge += "]}}";
    BonusRecord record;
    EXPECT_FALSE(engine::Json::Read(huge, record));
    EXPECT_TRUE(record.completed.list.empty());

    EXPECT_FALSE(engine::Json::Read(R"({"completed":{"list":[-1]}})", record)); // not an unsigned word
    // This is 2 to the power 32, one more than the largest word.
    EXPECT_FALSE(engine::Json::Read(R"({"completed":{"list":[4294967296]}})", record));
}
