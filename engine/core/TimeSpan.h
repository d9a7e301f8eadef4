/*
 * Wraps a single signed tick count as a small value type, with unit conversions, arithmetic and
 * ordering. The factories and constructors produce ticks, the component and total getters divide
 * them again by the same constants, and the operators work on the ticks directly.
 */
#pragma once
// A length of time in ticks of 100 ns (negative allowed).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    // One millisecond is 10,000 ticks of 100 ns. The larger units are built from each other in 64
    // bits, so a product with an int operand doesn't overflow at 32 bits.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so a bare integer never silently turns into a span.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // The first argument changes meaning with the argument count: (1, 2, 3) is 1 h 2 min 3 s, but
    // (1, 2, 3, 4) is 1 day 2 h 3 min 4 s.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    // Rounded to the nearest tick.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // Components, truncated toward zero (a negative span has negative components).
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // The remainder keeps the sign of the ticks: a span of -90 minutes gives Hours -1 and Minutes
    // -30, which still add up to the whole.
    int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    // The totals express the entire span in one unit, fraction included: for 90 minutes TotalHours
    // is 1.5 while Hours is 1.
    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }
    TimeSpan Negate() const { return TimeSpan(-ticks_); }

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    // Reads what ToString writes (and "hh:mm" / "d.hh:mm:ss"); nullopt when malformed.
    static std::optional<TimeSpan> Parse(std::string_view text);

    // Plain 64-bit addition with no range check; callers keep the result within range.
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    TimeSpan& operator+=(TimeSpan o) {
        ticks_ += o.ticks_;
        return *this;
    }
    TimeSpan& operator-=(TimeSpan o) {
        ticks_ -= o.ticks_;
        return *this;
    }
    // Compares the ticks, so negative spans sort before zero. The defaulted form also supplies
    // equality.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // The only state; two spans are equal exactly when their ticks are, however they were built.
    std::int64_t ticks_ = 0;
};

} // namespace engine
