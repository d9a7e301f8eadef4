/*
 * Checks which source decides the reported reachability: the offline switch first, then an
 * explicit setting, then the probe. A table of cases sets both inputs and reads the result.
 */
#include "engine/app/Application.h"

#include <gtest/gtest.h>

using engine::Application;
using engine::NetworkReachability;

TEST(Reachability, OfflineBeatsTheSettingWhichBeatsTheProbe) {
    constexpr auto none = NetworkReachability::NotReachable;
    constexpr auto lan = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Probed once up front, as the answer depends on the machine running the test.
    const auto probed = Application::ProbeReachability();
    struct Case {
        bool offline;
        std::optional<NetworkReachability> setting;
        NetworkReachability expected;
    };
    for (const Case& c : {Case{false, std::nullopt, probed}, Case{false, none, none}, Case{false, lan, lan},
                          Case{true, std::nullopt, none}, Case{true, lan, none}}) {
        Application::Offline(c.offline);
        Application::InternetReachability(c.setting);
        EXPECT_EQ(Application::InternetReachability(), c.expected)
            << "offline " << c.offline << " setting " << (c.setting ? static_cast<int>(*c.setting) : -1);
    }
    // The last case left offline on, so this shows that Reset clears it.
    Application::Reset();
    EXPECT_FALSE(Application::Offline());
}
