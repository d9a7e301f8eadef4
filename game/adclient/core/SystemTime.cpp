/*
 * Reads the boot-time clock in whole milliseconds, dropping the rest: 2 s and 345,678,901 ns give
 * 2345.
 */
#include "adclient/core/SystemTime.h"

#include "engine/core/Debug.h"

#include <ctime>

std::int64_t SystemTime::UptimeSinceBoot() {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        engine::Debug::LogError("[SystemTime] The boot-time clock can't be read");
        return -1;
    }
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}
