/*
 * Answers time queries either from the system clock and time zone or from a frozen moment held in
 * one shared record. While frozen, time moves only through the setters and Advance, and one fixed
 * offset applies to every moment asked about. UseSystemClock ends that state.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
// Tick count at the system clock's epoch: added when reading the clock, subtracted before asking
// the C library for an offset.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

struct ClockState {
    bool fixed = false;
    std::int64_t utcTicks = 0;
    std::int64_t offsetTicks = 0;
};
ClockState clock;

std::int64_t SystemUtcTicks() {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return UnixEpochTicks + ns / 100;
}

std::int64_t SystemOffsetAtUtc(std::int64_t utcTicks) {
    std::time_t seconds = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    // An offset of zero, meaning UTC, stands in when the conversion fails.
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

void Freeze() {
    // An already frozen clock keeps its moment and offset. Otherwise the moment is captured first,
    // because the offset is looked up for it.
    if (clock.fixed) return;
    clock.utcTicks = SystemUtcTicks();
    clock.offsetTicks = SystemOffsetAtUtc(clock.utcTicks);
    clock.fixed = true;
}
} // namespace

DateTime WallClock::UtcNow() {
    return DateTime(clock.fixed ? clock.utcTicks : SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime WallClock::Now() {
    // Read once, so that the time and its offset belong to the same instant.
    std::int64_t utc = clock.fixed ? clock.utcTicks : SystemUtcTicks();
    TimeSpan offset = OffsetAtUtc(utc);
    return DateTime(utc + offset.Ticks(), DateTimeKind::Local, offset);
}

TimeSpan WallClock::LocalOffset() {
    return OffsetAtUtc(clock.fixed ? clock.utcTicks : SystemUtcTicks());
}

TimeSpan WallClock::OffsetAtUtc(std::int64_t utcTicks) {
    return TimeSpan(clock.fixed ? clock.offsetTicks : SystemOffsetAtUtc(utcTicks));
}

TimeSpan WallClock::OffsetAtLocal(std::int64_t localTicks) {
    if (clock.fixed) return TimeSpan(clock.offsetTicks);
    // The offset of the moment that local time names (a guess refined once, enough across DST changes).
    std::int64_t guess = SystemOffsetAtUtc(localTicks);
    // For local 12:00 at +2 h, the first lookup treats 12:00 as UTC and finds +2 h; the second
    // asks again at 10:00 UTC, the real moment.
    return TimeSpan(SystemOffsetAtUtc(localTicks - guess));
}

void WallClock::SetUtcNow(DateTime utc, TimeSpan localOffset) {
    clock.fixed = true;
    clock.utcTicks = utc.Ticks();
    clock.offsetTicks = localOffset.Ticks();
}

void WallClock::SetLocalNow(DateTime local, TimeSpan localOffset) {
    clock.fixed = true;
    // The moment is stored in UTC: local 12:00 with an offset of +2 h is kept as 10:00.
    clock.utcTicks = local.Ticks() - localOffset.Ticks();
    clock.offsetTicks = localOffset.Ticks();
}

void WallClock::SetLocalOffset(TimeSpan localOffset) {
    // Only the offset changes: the UTC moment stays, so the local time shifts.
    Freeze();
    clock.offsetTicks = localOffset.Ticks();
}

void WallClock::Advance(TimeSpan span) {
    Freeze();
    // A negative span moves the clock back.
    clock.utcTicks += span.Ticks();
}

void WallClock::UseSystemClock() {
    clock = ClockState{};
}

bool WallClock::IsFixed() {
    return clock.fixed;
}

} // namespace engine
