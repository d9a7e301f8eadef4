/*
 * Answers whether the network can be reached from one process-wide state. A query goes through the
 * offline switch, then the fixed setting, and only then the cached probe result, which is renewed
 * when it has aged. The probe and the clock can both be replaced, and replacing either drops the
 * cached answer.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <chrono>

namespace engine {

namespace {

constexpr double RefreshSeconds = 1.0;

struct State {
    bool offline = false;
    std::optional<NetworkReachability> setting;
    std::function<NetworkReachability()> probe;
    std::function<double()> clock;
    std::optional<NetworkReachability> cached;
    double cachedAt = 0;
};

State& S() {
    static State state;
    return state;
}

// A steady clock, so changes to the system time don't disturb the age of the cache.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Looks only at the local interfaces and sends nothing: one that is up, running, not loopback and
// has an IPv4 or IPv6 address is enough.
NetworkReachability ProbeInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool found = false;
    for (ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // ifa_addr may be null, so it is tested before the family is read from it.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) ||
            !(i->ifa_flags & IFF_RUNNING))
            continue;
        const int family = i->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return found ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

} // namespace

NetworkReachability Reachability::InternetReachability() {
    State& s = S();
    if (s.offline) return NetworkReachability::NotReachable;
    if (s.setting) return *s.setting;
    const double now = s.clock ? s.clock() : SteadySeconds();
    // A result from 10.0 still serves at 10.4 and is renewed at 11.0. A clock that has gone
    // backwards also forces a new probe; otherwise the old answer could last far longer than a
    // second.
    if (!s.cached || now - s.cachedAt >= RefreshSeconds || now < s.cachedAt) {
        s.cached = Probe();
        s.cachedAt = now;
    }
    return *s.cached;
}

bool Reachability::Offline() {
    return S().offline;
}
void Reachability::Offline(bool offline) {
    S().offline = offline;
}

std::optional<NetworkReachability> Reachability::Setting() {
    return S().setting;
}
void Reachability::Setting(std::optional<NetworkReachability> value) {
    S().setting = value;
}

// Bypasses the offline switch, the setting and the cache, and doesn't store its result.
NetworkReachability Reachability::Probe() {
    State& s = S();
    return s.probe ? s.probe() : ProbeInterfaces();
}

void Reachability::SetProbe(std::function<NetworkReachability()> probe) {
    S().probe = std::move(probe);
    S().cached.reset();
}

void Reachability::SetClock(std::function<double()> clock) {
    S().clock = std::move(clock);
    // cachedAt was read from the previous clock and can't be compared with times from the new one.
    S().cached.reset();
}

} // namespace engine
