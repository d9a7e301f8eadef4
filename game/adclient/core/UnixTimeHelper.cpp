/*
 * Converts between engine DateTime values and Unix seconds held as a double, by counting ticks
 * from Reference(). Both directions work in UTC, and the DateTimeKind decides whether a local-time
 * conversion is added.
 */
#include "adclient/core/UnixTimeHelper.h"

#include "engine/core/Debug.h"
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <string>

namespace {
const char* KindName(engine::DateTimeKind kind) {
    switch (kind) {
    case engine::DateTimeKind::Unspecified:
        return "Unspecified";
    case engine::DateTimeKind::Utc:
        return "Utc";
    case engine::DateTimeKind::Local:
        return "Local";
    }
    return "Unknown";
}
} // namespace

double UnixTimeHelper::Now() {
    return ToUnixTimestamp(engine::DateTime::UtcNow());
}

double UnixTimeHelper::ToUnixTimestamp(const engine::DateTime& time) {
    engine::DateTime utc = time;
    if (time.Kind() == engine::DateTimeKind::Local) {
        utc = time.ToUniversalTime();
    } else if (time.Kind() != engine::DateTimeKind::Utc) {
        engine::Debug::LogWarning(
            std::string("[UnixTimeHelper] Possible wrong conversion to Unix Timestamp due "
                        "to unknown DateTimeKind: ") +
            KindName(time.Kind()));
        utc = time.ToUniversalTime();
    }
    // The ticks are subtracted as integers and only the difference becomes a double, so fractions
    // survive: 1.5 s past the reference gives 1.5, and earlier times come out negative.
    return static_cast<double>(utc.Ticks() - Reference().Ticks()) / engine::TimeSpan::TicksPerSecond;
}

engine::DateTime UnixTimeHelper::ToDateTime(double seconds, engine::DateTimeKind kind) {
    // Rounds to the nearest tick instead of truncating; seconds must be finite and the tick count
    // must fit in 64 bits.
    auto ticks = static_cast<std::int64_t>(std::llround(seconds * engine::TimeSpan::TicksPerSecond));
    engine::DateTime utc = Reference().AddTicks(ticks);
    switch (kind) {
    case engine::DateTimeKind::Unspecified:
    case engine::DateTimeKind::Utc:
        return utc;
    case engine::DateTimeKind::Local:
        return utc.ToLocalTime();
    }
    // Reached only by a kind outside the three enumerators, which gets the UTC value.
    engine::Debug::LogWarning("[UnixTimeHelper] Possible wrong conversion from Unix Timestamp due to unknown "
                              "DateTimeKind: " +
                              std::to_string(static_cast<int>(kind)));
    return utc;
}
