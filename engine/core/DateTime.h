#pragma once
// A point in time: ticks of 100 ns since 0001-01-01 00:00, of kind Utc, Local or Unspecified.
// A Local value keeps the local offset it was made with, for its ISO text. Comparison looks at the
// ticks only (a Local and a Utc value compare by their wall-clock figures, as the game expects).
// The clock behind Now/UtcNow is WallClock, which tests set and advance.
#include "engine/core/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL; // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Out-of-range ticks throw std::out_of_range. A Local value without an offset takes the local
    // offset of the wall clock at that moment.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(std::int64_t ticks, DateTimeKind kind, TimeSpan localOffset);
    // Invalid dates (month 13, 30 February, ...) throw std::out_of_range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();    // local
    static DateTime UtcNow(); // UTC
    static DateTime Today();  // local midnight
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    // The local offset of a Local value; zero for the others.
    TimeSpan Offset() const { return TimeSpan(offset_); }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const; // 1..366
    engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    DateTime Date() const; // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Results out of range throw std::out_of_range. Fractions are rounded to the nearest tick.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime Subtract(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime AddMonths(int months) const; // the day is clamped to the target month's length
    DateTime AddYears(int years) const;

    // Unspecified counts as local for ToUniversalTime and as UTC for ToLocalTime.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // ISO 8601 round-trip text: "2024-03-01T09:30:00.0000000+01:00" (Local), "...Z" (Utc), none
    // (Unspecified).
    std::string ToIsoString() const;
    // Reads ISO 8601 dates and date-times ("2024-03-01", "2024-03-01T09:30", seconds and fractions,
    // 'T' or ' ', "Z" or an offset "+01:00"/"+0100"). "Z" gives Utc; an offset gives the same instant in
    // local time (Local); none gives Unspecified. nullopt when malformed.
    static std::optional<DateTime> ParseIso(std::string_view text);
    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month); // 0 for a month outside 1..12

    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Subtract(span); }
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

private:
    struct DateParts {
        int year, month, day, dayOfYear;
    };
    DateParts Parts() const;
    DateTime WithTicks(std::int64_t ticks) const;

    std::int64_t ticks_ = 0;
    std::int64_t offset_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace engine
