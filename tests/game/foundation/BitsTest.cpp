#include "foundation/Bits.h"

#include "game/LogCapture.h"

#include <gtest/gtest.h>

TEST(Bits, GrowsWithZeroWordsUpToTheBit) {
    struct Case {
        int bit;
        bool value;
        std::vector<std::uint32_t> words;
    };
    for (const Case& c : std::vector<Case>{{1, true, {1}},
                                           {32, true, {2147483648u}},
                                           {33, true, {0, 1}},
                                           {65, false, {0, 0, 0}},
                                           {100000, true, std::vector<std::uint32_t>(3125, 0)}}) {
        Bits bits;
        bits.Set(c.bit, c.value);
        auto expected = c.words;
        if (c.bit == 100000) expected.back() = 1u << 31;
        EXPECT_EQ(bits.list, expected) << "bit " << c.bit;
    }
}

TEST(Bits, ReadsOnlyInsideTheStoredWords) {
    Bits bits(512);
    EXPECT_TRUE(bits.list.empty());
    EXPECT_FALSE(bits.HasBit(1));

    bits.SetBit(33);
    EXPECT_TRUE(bits.HasBit(1));
    EXPECT_TRUE(bits.HasBit(64));
    EXPECT_FALSE(bits.HasBit(65));
    for (int b = 1; b <= 64; ++b)
        EXPECT_EQ(bits.GetBit(b), b == 33) << b;
    EXPECT_FALSE(bits.GetBit(65)); // past the words: false, not a read past the end
    EXPECT_EQ(bits.GetNumSetBits(), 1);

    bits.Clear();
    bits.SetBit(1);
    EXPECT_EQ(bits.list, std::vector<std::uint32_t>{1});
}

TEST(Bits, VisitsSetBitsInAscendingOrder) {
    Bits bits;
    for (int b : {40, 2, 7})
        bits.SetBit(b);
    std::vector<int> seen;
    EXPECT_EQ(bits.ForAllSetBits([&](int b) { seen.push_back(b); }), 3);
    EXPECT_EQ(seen, (std::vector<int>{2, 7, 40}));
    bits.ClearBit(7);
    EXPECT_EQ(bits.GetNumSetBits(), 2);
}

TEST(Bits, CopyToReplacesTheOtherWords) {
    Bits small, longer;
    small.SetBit(3);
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
    EXPECT_EQ(log.Count(engine::LogType::Error), 12);
    EXPECT_TRUE(log.Contains("[Bits]"));

    Bits negative(-40); // a negative capacity reserves nothing instead of throwing
    EXPECT_TRUE(negative.list.empty());
}
