#pragma once
#include <cstdint>

class SystemTime {
public:
    // Milliseconds since the machine booted (the boot-time clock, which also counts suspended time);
    // -1 when the clock can't be read.
    static std::int64_t UptimeSinceBoot();
};
