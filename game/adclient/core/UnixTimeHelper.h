#pragma once
// Seconds since 1970-01-01 00:00:00 UTC, to and from date-times.
#include "engine/core/DateTime.h"

class UnixTimeHelper {
public:
    static engine::DateTime Reference() {
        return engine::DateTime(1970, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
    }

    // The current UTC time, with fractions.
    static double Now();
    // A local time is converted to UTC first; one of unspecified kind is taken as local, with a warning.
    static double ToUnixTimestamp(const engine::DateTime& time);
    // UTC for the kinds unspecified and UTC, local time for local; another kind value warns and gives UTC.
    static engine::DateTime ToDateTime(double seconds, engine::DateTimeKind kind = engine::DateTimeKind::Utc);
};
