#pragma once
// The wall clock behind DateTime::Now/UtcNow. By default the system clock and time zone; tests fix it
// at a moment with a fixed local offset and advance it by hand.
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine {

class WallClock {
public:
    static DateTime UtcNow();
    static DateTime Now();
    // Local offset now, and at a given moment (the system's time zone may change with daylight saving).
    static TimeSpan LocalOffset();
    static TimeSpan OffsetAtUtc(std::int64_t utcTicks);
    static TimeSpan OffsetAtLocal(std::int64_t localTicks);

    // ---- For tests ----
    // Freezes the clock at this UTC moment with a fixed local offset.
    static void SetUtcNow(DateTime utc, TimeSpan localOffset = TimeSpan());
    // Freezes the clock at this local wall time with a fixed local offset.
    static void SetLocalNow(DateTime local, TimeSpan localOffset);
    static void SetLocalOffset(TimeSpan localOffset); // freezes the clock if it wasn't
    static void Advance(TimeSpan span);               // freezes the clock if it wasn't
    static void UseSystemClock();
    static bool IsFixed();
};

} // namespace engine
