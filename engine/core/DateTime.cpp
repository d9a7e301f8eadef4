/*
 * Does calendar arithmetic on a tick count that starts at 0001-01-01. The constructor from parts
 * turns a date into ticks and Parts turns ticks back; the getters, month arithmetic and text
 * output build on that pair. Local values also store their UTC offset, so converting them to UTC
 * needs no new lookup. Constructors and Add methods throw when out of range, while ParseIso
 * answers malformed text with an empty optional.
 */
#include "engine/core/DateTime.h"

#include "engine/core/WallClock.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

// Running day totals, the second row for leap years. Entry m - 1 holds the days before month m,
// and the thirteenth entry lets December's length be found by subtraction like the others.
constexpr int DaysBeforeMonth[2][13] = {{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
                                        {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

// Counts the leap days of the years already complete. For 2024, y is 2023: 738395 + 505 - 20 + 5 =
// 738885 days.
std::int64_t DaysBeforeYear(int year) {
    std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) throw std::out_of_range("The date-time is out of range");
    return ticks;
}

std::int64_t AddChecked(std::int64_t ticks, double amount, std::int64_t ticksPerUnit) {
    double delta = std::round(amount * static_cast<double>(ticksPerUnit));
    // Tested before the cast, since converting NaN or a too large double to an integer is
    // undefined. The bound also keeps the sum below from overflowing.
    if (!std::isfinite(delta) || std::fabs(delta) > static_cast<double>(DateTime::MaxTicks))
        throw std::out_of_range("The added time is out of range");
    return CheckedTicks(ticks + static_cast<std::int64_t>(delta));
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {
    if (kind == DateTimeKind::Local) offset_ = WallClock::OffsetAtLocal(ticks_).Ticks();
}

// Takes an offset the caller already knows, so nothing is looked up; for other kinds it is stored
// as 0.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind, TimeSpan localOffset)
    : ticks_(CheckedTicks(ticks)), offset_(kind == DateTimeKind::Local ? localOffset.Ticks() : 0),
      kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    // The month is tested before DaysInMonth uses it. Seconds end at 59, so a leap second written
    // as 60 is refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("The date-time's parts are out of range");
    // For 2024-03-01 this is 738885 + 60 + 1 - 1 = 738945 whole days.
    std::int64_t days = DaysBeforeYear(year) + DaysBeforeMonth[IsLeapYear(year)][month - 1] + day - 1;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
    kind_ = kind;
    if (kind == DateTimeKind::Local) offset_ = WallClock::OffsetAtLocal(ticks_).Ticks();
}

DateTime DateTime::Now() {
    return WallClock::Now();
}
DateTime DateTime::UtcNow() {
    return WallClock::UtcNow();
}
DateTime DateTime::Today() {
    return WallClock::Now().Date();
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const int* table = DaysBeforeMonth[IsLeapYear(year)];
    return table[month] - table[month - 1];
}

DateTime::DateParts DateTime::Parts() const {
    int year, month, day, dayOfYear;
    // Whole 400-, 100-, 4- and 1-year cycles since 0001-01-01.
    std::int64_t n = ticks_ / TimeSpan::TicksPerDay;
    // 400 years have 146097 days, a century without the extra leap day 36524, and four years with
    // one 1461.
    std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    // The last day of a 400-year cycle has n = 146096, which divides to 4. Capped at 3, it stays
    // 31 December of the 400th year instead of opening a fifth century.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    // The same cap for the last day of a leap year: n = 1460 gives 4, and with 3 the rest is 365,
    // the 366th day.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    dayOfYear = static_cast<int>(n) + 1;
    const int* table = DaysBeforeMonth[IsLeapYear(year)];
    int m = 1;
    // Here n is the zero-based day of the year. In a leap year 59 passes 31 but not 60, so m is 2
    // and the day is 59 - 31 + 1 = 29. The thirteenth entry exceeds n, which ends the search.
    while (n >= table[m])
        ++m;
    month = m;
    day = static_cast<int>(n - table[m - 1]) + 1;
    return {year, month, day, dayOfYear};
}

int DateTime::Year() const {
    return Parts().year;
}
int DateTime::Month() const {
    return Parts().month;
}
int DateTime::Day() const {
    return Parts().day;
}
int DateTime::DayOfYear() const {
    return Parts().dayOfYear;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::WithTicks(std::int64_t ticks) const {
    // The offset is looked up afresh, as the new wall time may lie across a daylight-saving
    // change. Arithmetic on local values thus moves the wall clock, not the elapsed time.
    if (kind_ == DateTimeKind::Local) return DateTime(ticks, DateTimeKind::Local);
    return DateTime(ticks, kind_, TimeSpan());
}

DateTime DateTime::Date() const {
    return WithTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    if ((ticks > 0 && ticks_ > MaxTicks - ticks) || (ticks < 0 && ticks_ < -ticks))
        throw std::out_of_range("The added time is out of range");
    return WithTicks(ticks_ + ticks);
}
DateTime DateTime::AddMilliseconds(double ms) const {
    return WithTicks(AddChecked(ticks_, ms, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double s) const {
    return WithTicks(AddChecked(ticks_, s, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double m) const {
    return WithTicks(AddChecked(ticks_, m, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double h) const {
    return WithTicks(AddChecked(ticks_, h, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double d) const {
    return WithTicks(AddChecked(ticks_, d, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    auto [y, m, d, doy] = Parts();
    // Months are counted from zero on one scale. January 2024 minus one month is 24287, which
    // splits into year 2023 and remainder 11, so December.
    std::int64_t total = static_cast<std::int64_t>(y) * 12 + (m - 1) + months;
    std::int64_t ny = total / 12, nm = total % 12 + 1;
    // A negative total gives a year below 1 and is refused here, before its negative remainder
    // could serve as a month.
    if (ny < 1 || ny > 9999) throw std::out_of_range("The added months are out of range");
    // The day is cut to the new month's length: 31 January 2024 plus one month is 29 February, and
    // going back a month then gives 29 January.
    int nd = std::min(d, DaysInMonth(static_cast<int>(ny), static_cast<int>(nm)));
    DateTime date(static_cast<int>(ny), static_cast<int>(nm), nd);
    return WithTicks(date.ticks_ + ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    // Only keeps the multiplication within int; AddMonths checks the actual year.
    if (years < -10000 || years > 10000) throw std::out_of_range("The added years are out of range");
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    switch (kind_) {
    case DateTimeKind::Utc:
        return *this;
    case DateTimeKind::Local:
        // The stored offset tells apart the two passes of an hour repeated when clocks go back,
        // which the wall time alone can't.
        return DateTime(ticks_ - offset_, DateTimeKind::Utc, TimeSpan());
    case DateTimeKind::Unspecified:
        // A value of unspecified kind is read as local wall time.
        return DateTime(ticks_ - WallClock::OffsetAtLocal(ticks_).Ticks(), DateTimeKind::Utc, TimeSpan());
    }
    return *this;
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    TimeSpan offset = WallClock::OffsetAtUtc(ticks_);
    // Passes on the offset found for the UTC instant; looking it up again from the wall time would
    // be ambiguous in a repeated hour.
    return DateTime(ticks_ + offset.Ticks(), DateTimeKind::Local, offset);
}

namespace {
// Writes `value` as exactly `width` digits (the value fits) and returns the end.
char* Digits(char* out, std::int64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + width;
}
} // namespace

std::string DateTime::ToIsoString() const {
    // Written digit by digit: the save store stamps every flush with it.
    auto [y, mo, d, doy] = Parts();
    // Date, time and fraction take 27 characters; the rest is room for the offset, whose hours may
    // need more than two digits.
    char buf[48];
    char* p = Digits(buf, y, 4);
    *p++ = '-';
    p = Digits(p, mo, 2);
    *p++ = '-';
    p = Digits(p, d, 2);
    *p++ = 'T';
    p = Digits(p, Hour(), 2);
    *p++ = ':';
    p = Digits(p, Minute(), 2);
    *p++ = ':';
    p = Digits(p, Second(), 2);
    *p++ = '.';
    p = Digits(p, ticks_ % TimeSpan::TicksPerSecond, 7);
    if (kind_ == DateTimeKind::Utc) {
        *p++ = 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        std::int64_t minutes = offset_ / TimeSpan::TicksPerMinute;
        *p++ = minutes < 0 ? '-' : '+';
        // The sign is removed before splitting, as the remainder of -330 by 60 would be -30; this
        // way it is written -05:30.
        if (minutes < 0) minutes = -minutes;
        const std::int64_t hours = minutes / 60;
        int width = 2;
        for (std::int64_t rest = hours / 100; rest > 0; rest /= 10)
            ++width;
        p = Digits(p, hours, width);
        *p++ = ':';
        p = Digits(p, minutes % 60, 2);
    }
    return std::string(buf, p);
}

std::string DateTime::ToString() const {
    auto [y, mo, d, doy] = Parts();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, Hour(), Minute(), Second());
    return buf;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    std::size_t i = 0;
    // Reads exactly count digits and moves the shared position, which stays where the reading
    // failed. Signs and spaces are refused.
    auto digits = [&](int count, int& out) {
        out = 0;
        for (int k = 0; k < count; ++k, ++i) {
            if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    auto expect = [&](char c) {
        if (i < text.size() && text[i] == c) {
            ++i;
            return true;
        }
        return false;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::int64_t fraction = 0;
    if (!digits(4, y) || !expect('-') || !digits(2, mo) || !expect('-') || !digits(2, d)) return std::nullopt;
    // The time may be absent, and so may the seconds and the fraction within it.
    if (i < text.size() && (text[i] == 'T' || text[i] == ' ')) {
        ++i;
        if (!digits(2, h) || !expect(':') || !digits(2, mi)) return std::nullopt;
        if (expect(':')) {
            if (!digits(2, s)) return std::nullopt;
            if (expect('.')) {
                int count = 0;
                while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                    // Digits after the seventh are consumed but dropped without rounding. Shorter
                    // fractions are padded below, so ".5" becomes 5000000 ticks.
                    if (count < 7) fraction = fraction * 10 + (text[i] - '0');
                    ++count;
                    ++i;
                }
                if (count == 0) return std::nullopt;
                for (; count < 7; ++count)
                    fraction *= 10;
            }
        }
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetTicks = 0;
    if (expect('Z')) {
        kind = DateTimeKind::Utc;
    } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        int sign = text[i] == '-' ? -1 : 1;
        ++i;
        int oh = 0, om = 0;
        if (!digits(2, oh)) return std::nullopt;
        // The result is ignored on purpose: the colon is optional, so +0530 and +05:30 read alike.
        expect(':');
        if (!digits(2, om) || oh > 14 || om > 59) return std::nullopt;
        offsetTicks = sign * (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute);
        kind = DateTimeKind::Local;
    }
    if (i != text.size()) return std::nullopt;
    // Checked here because the constructor below would throw on these values, where bad text
    // should give an empty result.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    std::int64_t wall = DateTime(y, mo, d, h, mi, s).ticks_ + fraction;
    if (kind != DateTimeKind::Local) return DateTime(wall, kind, TimeSpan());
    // The text names an instant: 12:00+02:00 is 10:00 UTC. The result shows it in this machine's
    // zone, so the offset as written is not kept.
    std::int64_t utc = wall - offsetTicks;
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc, TimeSpan()).ToLocalTime();
}

} // namespace engine
