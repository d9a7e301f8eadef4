/*
 * Checks case mapping, character classes and UTF-8/UTF-16 conversion, then the conventions of
 * random ranges. The text checks keep no state. The random test drives one generator through
 * static calls: it seeds it, swaps in a fixed source and finally passes null, so the order of its
 * steps matters.
 */
#include "engine/core/Text.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

using engine::Text;

TEST(Text, InvariantCaseForTheFiveLanguages) {
    struct Case {
        const char* lower;
        const char* upper;
    };
    // Each pair is run both ways, so only text that maps one to one belongs here; ß is checked
    // separately because "straße" keeps it when uppercased.
    const Case cases[] = {
        {"abcxyz", "ABCXYZ"},     {"äöü", "ÄÖÜ"}, {"éèêëç", "ÉÈÊËÇ"}, {"ñ", "Ñ"},
        {"àìòùáíóú", "ÀÌÒÙÁÍÓÚ"}, {"œ", "Œ"},     {"ÿ", "Ÿ"},         {"123 -!", "123 -!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::ToUpperInvariant(c.lower), c.upper);
        EXPECT_EQ(Text::ToLowerInvariant(c.upper), c.lower);
    }
    EXPECT_EQ(Text::ToUpperInvariant("straße"), "STRAßE"); // no single capital
    EXPECT_EQ(Text::ToLower(u'\u1E9E'), u'ß');
    EXPECT_EQ(Text::ToUpper(u'×'), u'×');
}

TEST(Text, LettersAndDigits) {
    for (char16_t c : std::u16string(u"aZßäÖéÈçÑàìòù"))
        EXPECT_TRUE(Text::IsLetter(c)) << static_cast<int>(c);
    // × and ÷ sit among the Latin-1 letters (U+00D7 and U+00F7), so a plain range test would take
    // them for letters.
    for (char16_t c : std::u16string(u"0 9-'.×÷¿¡"))
        EXPECT_FALSE(Text::IsLetter(c)) << static_cast<int>(c);
    EXPECT_TRUE(Text::IsDigit(u'7'));
    EXPECT_FALSE(Text::IsDigit(u'a'));
    EXPECT_TRUE(Text::IsWhiteSpace(u'\u00A0'));
}

TEST(Text, Utf8AndUtf16) {
    std::string s = "Größe é 😀";
    std::u16string u = Text::Utf8ToUtf16(s);
    EXPECT_EQ(u, u"Größe é 😀");
    EXPECT_EQ(Text::Utf16ToUtf8(u), s);
    EXPECT_EQ(Text::Utf16ToUtf8(u'ß'), "ß");
    // Broken input: one replacement character per bad sequence, the rest kept.
    EXPECT_EQ(Text::Utf8ToUtf16("a\xC3"), u"a\uFFFD");
    EXPECT_EQ(Text::Utf8ToUtf16("\xE0\x80\x80z"), u"\uFFFDz"); // overlong
    // A high surrogate with no partner becomes U+FFFD, whose UTF-8 bytes are EF BF BD.
    EXPECT_EQ(Text::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Random, SeededRangesKeepTheirConventions) {
    engine::Random::InitState(42);
    std::vector<int> first;
    bool sawMin = false;
    // With four possible values, 2000 draws make missing the minimum by chance practically
    // impossible.
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7); // the end is excluded for integers
        sawMin |= v == 3;
        float f = engine::Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range gives its lower bound back.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    engine::Random::InitState(42);
    for (int v : first)
        EXPECT_EQ(engine::Random::Range(3, 7), v); // same seed, same numbers

    struct Fixed : engine::RandomSource {
        // All bits set is the largest possible draw.
        std::uint32_t NextUInt() override { return 0xFFFFFFFFu; }
    };
    engine::Random::SetSource(std::make_shared<Fixed>());
    EXPECT_EQ(engine::Random::Value(), 1.0f); // both ends can come out
    EXPECT_EQ(engine::Random::Range(0.0f, 4.0f), 4.0f);
    engine::Random::SetSource(nullptr);
}
