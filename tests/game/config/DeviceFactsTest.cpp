/*
 * Checks that the back-key and reachability singletons build their own game objects on request,
 * and that a simulated key press and simulated network states come out through their static
 * interfaces.
 */
#include "ConfigFixture.h"

#include "foundation/config/InternetReachability.h"
#include "foundation/device/AndroidBackButton.h"

#include "engine/app/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIServices.h"

TEST_F(ConfigFixture, BackKeyAndReachabilityMakeTheirOwnObjects) {
    // Called twice on purpose: the count of one press further down has to hold with the repeated
    // call too.
    InternetReachability::CreateIfMissing();
    InternetReachability::CreateIfMissing();
    AndroidBackButton::CreateIfMissing();
    AndroidBackButton::CreateIfMissing();
    EXPECT_TRUE(InternetReachability::InstanceExists());
    EXPECT_EQ(InternetReachability::Instance()->gameObject()->Name(), "[InternetReachability]");
    ASSERT_TRUE(AndroidBackButton::Exists());

    int presses = 0;
    auto token = AndroidBackButton::onBackButtonPressed.Subscribe([&] { ++presses; });
    engine::UIServices::Install(world->player); // drains the input queue at the input phase
    world->Frames(1);
    engine::Input::Instance()->BackKey();
    world->Frames(3);
    EXPECT_EQ(presses, 1); // once for the frame in which the key went down, not for each object
    // The event is static and the handler refers to a local, so it must be gone before the test
    // returns.
    AndroidBackButton::onBackButtonPressed.Unsubscribe(token);

    engine::Application::InternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(InternetReachability::IsReachable());
    engine::Application::InternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(InternetReachability::IsReachable());
    engine::Application::InternetReachability(std::nullopt);
}
