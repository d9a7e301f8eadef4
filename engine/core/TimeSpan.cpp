/*
 * Builds spans from components or fractional units, and converts them to and from text. All of it
 * reduces to one signed tick count. ToString and Parse share one layout, in which a leading minus
 * covers the whole span and the fraction has up to seven digits, one tick being the last digit's
 * unit.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
TimeSpan FromUnits(double value, double ticksPerUnit) {
    // llround takes halves away from zero, so 0.5 and -0.5 ticks become 1 and -1. The product must
    // fit a 64-bit integer.
    return TimeSpan(static_cast<std::int64_t>(std::llround(value * ticksPerUnit)));
}
} // namespace

// The constants are 64-bit, so the int arguments are widened before multiplying. Components aren't
// range-checked: 90 minutes simply carries into 1 h 30 min.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
             milliseconds * TicksPerMillisecond) {}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return FromUnits(ms, TicksPerMillisecond);
}

// Days and fraction appear only when they aren't zero: 1 day, 2 h, 3 min and 4.5 s gives
// 1.02:03:04.5000000. Taking the magnitude as unsigned lets even the lowest tick count be negated.
std::string TimeSpan::ToString() const {
    // Work on the magnitude; the sign goes in front.
    std::uint64_t t =
        ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    std::uint64_t days = t / TicksPerDay;
    // With whole days removed, the hours below stay under 24.
    t %= TicksPerDay;
    unsigned h = static_cast<unsigned>(t / TicksPerHour);
    unsigned m = static_cast<unsigned>((t / TicksPerMinute) % 60);
    unsigned s = static_cast<unsigned>((t / TicksPerSecond) % 60);
    unsigned f = static_cast<unsigned>(t % TicksPerSecond);
    char buf[64];
    int n = 0;
    if (ticks_ < 0) buf[n++] = '-';
    if (days) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", h, m, s);
    if (f) std::snprintf(buf + n, sizeof buf - n, ".%07u", f);
    return buf;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    // Reads up to maxDigits digits at i and moves i past them; false means there was none. Surplus
    // digits are left in place, so the check that follows rejects them.
    auto number = [&](std::int64_t& out, std::size_t maxDigits) {
        std::size_t start = i;
        out = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < maxDigits)
            out = out * 10 + (text[i++] - '0');
        return i > start;
    };
    std::int64_t days = 0, h = 0, m = 0, s = 0, frac = 0;
    std::int64_t first = 0;
    // This number may be days or hours; only the character after it tells, a dot meaning days.
    if (!number(first, 8)) return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        days = first;
        ++i;
        if (!number(h, 2)) return std::nullopt;
    } else {
        h = first;
    }
    if (i >= text.size() || text[i] != ':') return std::nullopt;
    ++i;
    if (!number(m, 2)) return std::nullopt;
    if (i < text.size() && text[i] == ':') {
        ++i;
        if (!number(s, 2)) return std::nullopt;
        if (i < text.size() && text[i] == '.') {
            ++i;
            std::size_t start = i;
            if (!number(frac, 7)) return std::nullopt;
            // Pads the fraction to seven digits so that it counts ticks: .5 reads as 5 and becomes
            // 5,000,000, half a second.
            for (std::size_t d = i - start; d < 7; ++d)
                frac *= 10;
        }
    }
    // Trailing text fails here, as do out-of-range fields: 24:00 is refused, and a full day has to
    // be written 1.00:00.
    if (i != text.size() || h > 23 || m > 59 || s > 59) return std::nullopt;
    std::int64_t ticks =
        days * TicksPerDay + h * TicksPerHour + m * TicksPerMinute + s * TicksPerSecond + frac;
    return TimeSpan(negative ? -ticks : ticks);
}

} // namespace engine
