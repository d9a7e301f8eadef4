// Two devices of one account sharing a cloud folder claim the same gift at the same moment: the
// backend's compare-and-set lets exactly one of them win it.
#include "platform/gamebackend/LocalGameBackendService.h"

#include "game/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using platform::GameBackendCredential;
using platform::GameBackendData;
using platform::GameBackendError;
using platform::GameBackendLoginResult;
using platform::LocalGameBackendService;

// One device: signs in, reads the gift and claims what it read; answers what its claim won.
int ClaimOnce(const std::filesystem::path& cloud, const std::string& id, std::atomic<int>& ready) {
    LocalGameBackendService backend(cloud, "title");
    bool signedIn = false;
    backend.Login(
        GameBackendCredential::CustomId, "player", true,
        [&](const GameBackendLoginResult&) { signedIn = true; }, [](const GameBackendError&) {});
    if (!signedIn) return -1;
    // Both devices read before either claims: the race the claim must survive.
    GameBackendData seen;
    backend.GetUserData(
        std::nullopt, [&](const GameBackendData& d) { seen = d; }, [](const GameBackendError&) {});
    ready.fetch_add(1);
    while (ready.load() < 2)
        std::this_thread::yield();
    const std::string coins = seen.count("giftCoins") ? seen["giftCoins"] : std::string();
    if (coins.empty() || coins == "0") return 0;
    bool won = false;
    backend.UpdateUserDataIf(
        {{"giftCoins", coins}}, {{"giftCoins", "0"}, {"giftClaim", id}},
        [&](const bool& written) { won = written; }, [](const GameBackendError&) {});
    return won ? std::stoi(coins) : 0;
}

TEST(CloudGiftThreads, TwoDevicesClaimingOneGiftAtOnceArePaidItOnce) {
    TempFolder temp;
    const auto cloud = temp.path / "cloud";
    {
        LocalGameBackendService setup(cloud, "title");
        setup.Login(
            GameBackendCredential::CustomId, "player", true, [](const GameBackendLoginResult&) {},
            [](const GameBackendError&) {});
    }
    for (int trial = 0; trial < 100; ++trial) {
        SCOPED_TRACE(trial);
        {
            LocalGameBackendService grant(cloud, "title");
            grant.Login(
                GameBackendCredential::CustomId, "player", false, [](const GameBackendLoginResult&) {},
                [](const GameBackendError&) {});
            bool granted = false;
            grant.UpdateUserData(
                {{"giftCoins", "25"}}, {}, [&](const bool&) { granted = true; },
                [](const GameBackendError&) {});
            ASSERT_TRUE(granted);
        }
        std::atomic<int> ready{0};
        int paidA = -1, paidB = -1;
        std::thread a([&] { paidA = ClaimOnce(cloud, "a" + std::to_string(trial), ready); });
        std::thread b([&] { paidB = ClaimOnce(cloud, "b" + std::to_string(trial), ready); });
        a.join();
        b.join();
        ASSERT_GE(paidA, 0);
        ASSERT_GE(paidB, 0);
        EXPECT_EQ(paidA + paidB, 25);
    }
}

} // namespace
