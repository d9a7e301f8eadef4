#pragma once
// Whether the internet might be reachable. A desktop only knows "none" or "local network".
// Order of precedence: --offline (Offline(true)) forces none; else a set value (a setting, or a test);
// else a cheap probe of the machine's network interfaces (no traffic), refreshed at most once a second.
#include <functional>
#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaLocalAreaNetwork = 2 };

class Reachability {
public:
    static NetworkReachability InternetReachability();

    // --offline: nothing is reachable, whatever the setting or the probe says.
    static bool Offline();
    static void Offline(bool offline);

    // A fixed answer in place of the probe; nullopt goes back to probing.
    static std::optional<NetworkReachability> Setting();
    static void Setting(std::optional<NetworkReachability> value);

    // Asks the probe now: an interface that is up, not loopback, and has an address.
    static NetworkReachability Probe();

    // Tests replace the probe (nullptr restores the real one) and the clock the cache runs on (seconds).
    static void SetProbe(std::function<NetworkReachability()> probe);
    static void SetClock(std::function<double()> clock);
};

} // namespace engine
