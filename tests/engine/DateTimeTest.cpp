// Date-time arithmetic, day boundaries and the ISO text round trip under fixed local offsets.
#include "engine/core/DateTime.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The wall clock is shared by the whole process, so the system clock is put back after each test;
// otherwise a time pinned with SetLocalNow would leak into later tests. GoogleTest runs TearDown
// even when an ASSERT has ended the test early.
struct DateTimeTest : ::testing::Test {
    void TearDown() override { WallClock::UseSystemClock(); }
};
} // namespace

// The rows sit on leap-year edges. 2000 is a leap year because it divides by 400, while 1900 and
// 2100 are not, so 1 March is day 31 + 28 + 1 = 60 in 1900 but 31 + 29 + 1 = 61 in 2024.
TEST_F(DateTimeTest, CalendarFieldsAcrossBoundaries) {
    struct Case {
        int y, m, d;
        int dayOfYear;
        DayOfWeek weekday;
    };
    const Case cases[] = {
        {1, 1, 1, 1, DayOfWeek::Monday},        {1970, 1, 1, 1, DayOfWeek::Thursday},
        {2000, 2, 29, 60, DayOfWeek::Tuesday},  {2000, 12, 31, 366, DayOfWeek::Sunday},
        {1900, 3, 1, 60, DayOfWeek::Thursday},  {2023, 12, 31, 365, DayOfWeek::Sunday},
        {2024, 1, 1, 1, DayOfWeek::Monday},     {2024, 2, 29, 60, DayOfWeek::Thursday},
        {2024, 3, 1, 61, DayOfWeek::Friday},    {2100, 2, 28, 59, DayOfWeek::Sunday},
        {9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const auto& c : cases) {
        // The last millisecond of the day is used, so any rounding up while the fields are worked
        // out would show as the next date.
        DateTime t(c.y, c.m, c.d, 23, 59, 59, 999);
        SCOPED_TRACE(t.ToString());
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.m);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(t.DayOfWeek(), c.weekday);
        EXPECT_EQ(t.Hour(), 23);
        EXPECT_EQ(t.Millisecond(), 999);
        EXPECT_EQ(t.Date(), DateTime(c.y, c.m, c.d));
    }
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // One tick past the maximum has to throw rather than wrap round.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
}

// Days, hours and minutes carry over: 23:30 on 31 December plus 45 minutes is 00:15 on 1 January.
// Months and years clamp to the last day of the target month instead: 31 January 2024 plus a month
// is 29 February, not 2 March.
TEST_F(DateTimeTest, ArithmeticTable) {
    struct Case {
        const char* name;
        DateTime got, want;
    };
    DateTime eve(2023, 12, 31, 23, 30);
    const Case cases[] = {
        {"minutes over midnight into a new year", eve.AddMinutes(45), DateTime(2024, 1, 1, 0, 15)},
        {"a day into a leap day", DateTime(2024, 2, 28, 12, 0).AddDays(1), DateTime(2024, 2, 29, 12, 0)},
        {"a day past a leap day", DateTime(2024, 2, 29).AddDays(1), DateTime(2024, 3, 1)},
        {"no leap day in 2100", DateTime(2100, 2, 28).AddDays(1), DateTime(2100, 3, 1)},
        {"hours back over a month", DateTime(2024, 3, 1, 1, 0).AddHours(-2), DateTime(2024, 2, 29, 23, 0)},
        {"half a day", DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12, 0)},
        {"seconds", DateTime(2024, 1, 1).AddSeconds(86399.5), DateTime(2024, 1, 1, 23, 59, 59, 500)},
        {"a month from the 31st clamps", DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29)},
        {"a year from a leap day", DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
        {"months backwards over a year", DateTime(2024, 2, 15).AddMonths(-3), DateTime(2023, 11, 15)},
        {"ticks", DateTime(2024, 1, 1).AddTicks(TimeSpan::TicksPerDay), DateTime(2024, 1, 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got.ToString(), c.want.ToString()) << c.name;

    // Two days from 28 February 18:00 lead over the leap day to 1 March 18:00, and 12 hours 30
    // minutes more to 2 March 06:30. In hours that is 48 + 12.5 = 60.5.
    TimeSpan span = DateTime(2024, 3, 2, 6, 30) - DateTime(2024, 2, 28, 18, 0);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 12);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 60.5);
    EXPECT_EQ(span.ToString(), "2.12:30:00");
    // The minus sign stands once before the whole text; the parts keep their magnitudes.
    EXPECT_EQ((-span).ToString(), "-2.12:30:00");
    EXPECT_EQ(TimeSpan::Parse("2.12:30:00"), span);
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5")->TotalMilliseconds(), 1500);
    // Minutes beyond 59 give an empty result; they don't carry into the hour as 13:01.
    EXPECT_FALSE(TimeSpan::Parse("12:61"));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 1, 0, 0, 1));
}

TEST_F(DateTimeTest, IsoRoundTripUnderFixedOffsets) {
    // Half-hour and quarter-hour offsets are included, 330 for +05:30 and 345 for +05:45, so the
    // minutes part of the offset is exercised as well.
    const int offsetsMinutes[] = {0, 60, -300, 330, 840, -720, 345};
    for (int minutes : offsetsMinutes) {
        SCOPED_TRACE(minutes);
        TimeSpan offset = TimeSpan::FromMinutes(minutes);
        // Just before local midnight at the end of a leap year.
        WallClock::SetLocalNow(DateTime(2024, 12, 31, 23, 59, 59, 250), offset);
        DateTime now = DateTime::Now();
        EXPECT_EQ(now.Kind(), DateTimeKind::Local);
        EXPECT_EQ(now.Offset(), offset);
        EXPECT_EQ(now.DayOfYear(), 366);
        EXPECT_EQ(DateTime::Today(), DateTime(2024, 12, 31));
        // UTC is local time minus the offset: at +05:30 the pinned 23:59:59.25 is 18:29:59.25 UTC,
        // and at -05:00 it is already 04:59:59.25 on 1 January.
        EXPECT_EQ(DateTime::UtcNow().Ticks(), now.Ticks() - offset.Ticks());

        std::string text = now.ToIsoString();
        char sign = minutes < 0 ? '-' : '+';
        char expected[40];
        // The sign is written separately and the digits come from std::abs, since a negative
        // quotient would bring its own minus: -300 gives '-', 05 and 00.
        std::snprintf(expected, sizeof expected, "2024-12-31T23:59:59.2500000%c%02d:%02d", sign,
                      std::abs(minutes) / 60, std::abs(minutes) % 60);
        EXPECT_EQ(text, expected);
        auto back = DateTime::ParseIso(text);
        // ASSERT rather than EXPECT, because the lines below dereference `back`.
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Ticks(), now.Ticks());
        EXPECT_EQ(back->Kind(), DateTimeKind::Local);
        EXPECT_EQ(back->ToIsoString(), text);

        // A second later it is a new local day and a new year.
        WallClock::Advance(TimeSpan::FromSeconds(1));
        // 23:59:59.250 plus one second is 00:00:00.250, so day 366 gives way to day 1.
        DateTime next = DateTime::Now();
        EXPECT_EQ(next.Year(), 2025);
        EXPECT_EQ(next.DayOfYear(), 1);

        // UTC text keeps its kind; text with another offset names the same instant in local time.
        DateTime utc = DateTime::UtcNow();
        EXPECT_EQ(DateTime::ParseIso(utc.ToIsoString())->Ticks(), utc.Ticks());
        EXPECT_EQ(DateTime::ParseIso(utc.ToIsoString())->Kind(), DateTimeKind::Utc);
        auto foreign = DateTime::ParseIso("2025-01-01T12:00:00+09:00");
        // Noon at +09:00 is 03:00 UTC. Converting back to UTC makes the expected text the same for
        // each offset in the loop.
        EXPECT_EQ(foreign->ToUniversalTime().ToString(), "2025-01-01 03:00:00");
    }
}

// Most entries break a single rule: a one-digit month, a day February lacks even in a leap year,
// hour 25, an incomplete offset, a fraction point without digits, or text after the Z.
TEST_F(DateTimeTest, ParseRejectsMalformedText) {
    const char* bad[] = {"",
                         "2024-1-01",
                         "2024-02-30",
                         "2024-01-01T25:00",
                         "2024-01-01T10:00:00+1",
                         "yesterday",
                         "2024-01-01T10:00:00.",
                         "2024-01-01T10:00:00Zjunk"};
    for (const char* text : bad)
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    // Shorter forms are accepted: a date alone means midnight, and a space may replace the T with
    // the seconds left out. Without an offset the kind stays Unspecified.
    EXPECT_EQ(DateTime::ParseIso("2024-05-06")->ToString(), "2024-05-06 00:00:00");
    EXPECT_EQ(DateTime::ParseIso("2024-05-06 07:08")->Kind(), DateTimeKind::Unspecified);
}
