/*
 * Checks Format against a table of format strings with their expected text, then against strings
 * it can't fill in. The second test listens to the log event, so it sees both what is returned and
 * how many errors are reported.
 */
#include "engine/core/Format.h"
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

using engine::Format;

TEST(Format, Table) {
    struct Case {
        std::string got, want;
    };
    // Halves round away from zero, on the decimal digits as written: 2.5 gives 3, and 2.675 gives
    // 2.68 although the nearest double lies slightly below it.
    const Case cases[] = {
        {Format("{0} of {1}", 3, 16), "3 of 16"},
        {Format("{1}-{0}-{1}", "a", "b"), "b-a-b"},
        {Format("{0:000}", 7), "007"},
        {Format("{0:000}", 1234), "1234"},
        {Format("{0:D2}", 5), "05"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N0}", -1234), "-1,234"},
        {Format("{0:N0}", 999), "999"},
        {Format("{0:N0}", 2.5), "3"},
        {Format("{0:N2}", 1234.5), "1,234.50"},
        {Format("{0:F1}", 2.25f), "2.3"},
        {Format("{0:F2}", 2.675), "2.68"},
        {Format("{0:0.##}", 1.5), "1.5"},
        {Format("{0:#,##0}", 12345), "12,345"},
        {Format("{0:X}", 255), "FF"},
        {Format("{0:P0}", 0.25), "25 %"},
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1.5), "1.5"},
        {Format("{0}", true), "True"},
        {Format("{0,4}|{1,-3}|", 7, "ab"), "   7|ab |"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("no args"), "no args"},
        {Format("{0:N0} coins", std::uint64_t{1000000}), "1,000,000 coins"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(Format, MalformedOrMissingArgumentReturnsTextAsWrittenAndLogsOnce) {
    int errors = 0;
    auto t = engine::Debug::logMessageReceived.Subscribe(
        [&](const std::string&, const std::string&, engine::LogType type) {
            errors += type == engine::LogType::Error;
        });
    engine::Debug::SetConsoleEnabled(false);
    const char* bad[] = {"{0} and {1}", "{x}", "open {0", "close }", "{0:D2}"};
    for (const char* f : bad) {
        // D2 accepts the integers in the table, so this string only counts as malformed when given
        // a double.
        std::string got = f == std::string("{0:D2}") ? Format(f, 1.5) : Format(f, 1);
        EXPECT_EQ(got, f);
    }
    Format("{0} and {1}", 1); // same text again: no second line
    engine::Debug::SetConsoleEnabled(true);
    engine::Debug::logMessageReceived.Unsubscribe(t);
    // Five distinct strings give five errors; the repeated one adds none.
    EXPECT_EQ(errors, 5);
}
