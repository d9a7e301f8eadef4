/*
 * Holds the shared generator and its lock, both made on first use.
 */
#include "adclient/core/Collections.h"

Collections::Generator& Collections::RNG() {
    static Generator generator{std::random_device{}()};
    return generator;
}

std::mutex& Collections::Mutex() {
    static std::mutex mutex;
    return mutex;
}
