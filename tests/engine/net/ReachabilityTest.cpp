#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

using engine::NetworkReachability;
using engine::Reachability;

namespace {

// Leaves the process-wide reachability as the test found it.
struct ReachabilityScope {
    ~ReachabilityScope() {
        Reachability::Offline(false);
        Reachability::Setting(std::nullopt);
        Reachability::SetProbe(nullptr);
        Reachability::SetClock(nullptr);
    }
};

} // namespace

TEST(Reachability, OfflineBeatsTheSettingWhichBeatsTheProbe) {
    ReachabilityScope scope;
    Reachability::SetProbe([] { return NetworkReachability::ReachableViaLocalAreaNetwork; });
    constexpr auto none = NetworkReachability::NotReachable;
    constexpr auto lan = NetworkReachability::ReachableViaLocalAreaNetwork;
    struct Case {
        bool offline;
        std::optional<NetworkReachability> setting;
        NetworkReachability expected;
    };
    for (const Case& c : {Case{false, std::nullopt, lan}, Case{false, none, none}, Case{false, lan, lan},
                          Case{true, std::nullopt, none}, Case{true, lan, none}}) {
        Reachability::Offline(c.offline);
        Reachability::Setting(c.setting);
        EXPECT_EQ(Reachability::InternetReachability(), c.expected)
            << "offline " << c.offline << " setting " << (c.setting ? static_cast<int>(*c.setting) : -1);
    }
}

TEST(Reachability, TheProbeIsAskedAtMostOnceASecond) {
    ReachabilityScope scope;
    double now = 100;
    int probes = 0;
    auto answer = NetworkReachability::ReachableViaLocalAreaNetwork;
    Reachability::SetClock([&] { return now; });
    Reachability::SetProbe([&] {
        ++probes;
        return answer;
    });
    EXPECT_EQ(Reachability::InternetReachability(), answer);
    answer = NetworkReachability::NotReachable; // the cable comes out
    now += 0.5;
    EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(probes, 1);
    now += 0.6;
    EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(probes, 2);
}
