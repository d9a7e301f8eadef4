/*
 * Checks on which thread and in which frame ad events are handled. Placements are driven from the
 * main thread while the scripted SDK, or bare threads in the last test, send events from
 * elsewhere; Frames advances the player so that waiting listener calls are delivered. The funnel's
 * thread is compared with the listeners' to show that it is published where the event arrived, not
 * at the drain.
 */
#include "game/adclient/AdClientFixture.h"

#include "adclient/QAdsAdEventCallback.h"

#include <atomic>
#include <random>

using platform::NativeAdsAdEvent;
using platform::NativeAdsThread;
using platform::ScriptedNativeAds;
using Kind = NativeAdsAdEvent::Kind;

using AdDeliveryThreadsTest = AdClientFixture;

TEST_F(AdDeliveryThreadsTest,
       ListenersHearEachEventInOrderOnTheMainThreadAtTheDrainWhileTheEventRunsOnTheWorker) {
    EventReport::EventLogging(true);
    auto first = std::make_shared<RecordingListener>("a.");
    auto second = std::make_shared<RecordingListener>("b.");
    Ql::Ads::Interstitials::AddListener(first);
    Ql::Ads::Interstitials::AddListener(second);
    ScriptedNativeAds::Load load;
    load.delayFrames = 2;
    sdk->SetLoad("2I", load);
    auto interstitial = Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit("I");
    const std::thread::id main = std::this_thread::get_id();
    const std::thread::id worker = sdk->WorkerId(NativeAdsThread::Worker);
    ASSERT_NE(worker, main);

    const std::int64_t start = engine::Time::FrameCount();
    // The load answers after two frames: nothing is heard after the first, and after the second
    // the state has changed and both listeners have a call stamped start + 2.
    interstitial->Preload();
    Frames(1);
    EXPECT_TRUE(first->Calls().empty());
    EXPECT_EQ(interstitial->State(), PlacementState::Loading);
    Frames(1);
    EXPECT_EQ(interstitial->State(), PlacementState::Ready);
    std::vector<std::string> texts;
    for (const auto& listener : {first, second})
        for (const auto& call : listener->Calls()) {
            texts.push_back(call.text);
            EXPECT_EQ(call.thread, main);
            EXPECT_EQ(call.frame, start + 2);
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"a.Loaded(true,TestNetwork)", "b.Loaded(true,TestNetwork)"}));
    // The funnel ran where the event arrived: on the SDK's worker.
    auto events = Funnel();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].thread, main); // start_load, from Preload
    EXPECT_EQ(events[1].thread, worker);

    // A whole show, events in their order, each listener in registration order.
    ASSERT_TRUE(interstitial->IsReady());
    interstitial->Show(ShowParams::Builder().SetEntryPoint("home").Build());
    // One frame carries the shown, impression and dismissed events, so the state is back at None.
    // The slice below skips the earlier Loaded line, and the second listener's four lines are that
    // one plus these three.
    Frames(1);
    EXPECT_EQ(interstitial->State(), PlacementState::None);
    auto calls = first->Texts();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()),
              (std::vector<std::string>{"a.Shown(true,TestNetwork,home)", "a.Impression(TestNetwork,home)",
                                        "a.Dismissed(TestNetwork,home)"}));
    EXPECT_EQ(second->Texts().size(), 4u);
}

TEST_F(AdDeliveryThreadsTest, ADeferredShowRunsAfterTheLoadWhenItsPredicateAnswersOnTheMainThread) {
    auto listener = std::make_shared<RecordingListener>();
    RewardedVideos::AddListener(listener);
    ScriptedNativeAds::Show show;
    show.dismissOnCommand = true;
    // With this off, no impression line is expected in the record below. The reward of 2.5 is
    // reported as 2, since halves round to even.
    show.impression = false;
    show.reward = 2.5;
    sdk->SetShow("4R", show);
    auto video = RewardedVideos::GetOrCreateQAdsAdUnit("R");
    std::thread::id askedOn;
    video->ShowAsync(ShowParams::Builder().SetEntryPoint("double").Build(), [&] {
        askedOn = std::this_thread::get_id();
        return true;
    });
    EXPECT_EQ(video->State(), PlacementState::Loading);
    Frames(1);
    // A predicate that was not asked would leave askedOn as the id of no thread, so this also
    // proves that it was called.
    EXPECT_EQ(askedOn, std::this_thread::get_id());
    EXPECT_EQ(video->State(), PlacementState::RequestingShow);
    EXPECT_EQ(sdk->CallsNamed("showAd").at(0).args[1], "double");
    Frames(1);
    EXPECT_EQ(video->State(), PlacementState::Showing);
    sdk->Dismiss("4R");
    Frames(1);
    EXPECT_EQ(
        listener->Texts(),
        (std::vector<std::string>{"Loaded(true,TestNetwork)", "Shown(true,TestNetwork,double)",
                                  "Rewarded(TestNetwork,coins,2,double)", "Dismissed(TestNetwork,double)"}));

    // A predicate answering false, and a failed load, both drop the deferred show.
    video->ShowAsync(std::nullopt, [] { return false; });
    Frames(2);
    EXPECT_EQ(video->State(), PlacementState::Ready);
    ScriptedNativeAds::Load failing;
    failing.outcome = ScriptedNativeAds::LoadOutcome::Failed;
    sdk->SetLoad("4R", failing);
    // The step before left the placement Ready, so the SDK is also made to deny readiness; the
    // show then waits for the load, whose failure drops it.
    sdk->SetAnswer("isReady", "4R", false);
    video->ShowAsync(std::nullopt, nullptr);
    Frames(2);
    EXPECT_EQ(video->State(), PlacementState::None);
    EXPECT_EQ(sdk->CallsNamed("showAd").size(), 1u);
}

TEST_F(AdDeliveryThreadsTest, TwoWorkersFiringWhileTheMainThreadMakesAndDisposesPlacements) {
    EventReport::EventLogging(true);
    auto listener = std::make_shared<RecordingListener>();
    Ql::Ads::Interstitials::AddListener(listener);
    RewardedVideos::AddListener(listener);
    Ql::Ads::Banners::AddListener(listener);
    ScriptedNativeAds::Load never;
    never.outcome = ScriptedNativeAds::LoadOutcome::Never;
    const std::vector<std::string> units{"a", "b", "c", "d"};
    const std::vector<std::string> ids{"2a", "4b", "1c", "2d"};
    for (const auto& id : ids)
        sdk->SetLoad(id, never);
    // Events go straight into this receiver on the firing threads. The loads are scripted to send
    // nothing, so the two workers are the only source of events.
    auto receiver = std::make_shared<QAdsAdEventCallback>();
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    auto fire = [&](unsigned seed) {
        std::mt19937 random(seed);
        while (!stop.load()) {
            NativeAdsAdEvent e;
            e.kind = static_cast<Kind>(random() % 10);
            e.id = ids[random() % ids.size()];
            e.network = "N";
            e.entryPoint = "ep";
            e.revenue = 0.01;
            e.amount = 1.5;
            e.SendTo(*receiver);
            ++sent;
        }
    };
    // The lambda holds locals by reference, so both threads must be joined before the test
    // returns. A failing ASSERT between here and the joins would return early and destroy joinable
    // threads, which terminates the process.
    std::thread one(fire, 1u), two(fire, 2u);
    // At least 200 rounds, and on until the workers have fired a good many events.
    for (int round = 0; round < 200 || (sent.load() < 20000 && round < 20000); ++round) {
        // The units pair with the ids above, for example interstitial a with 2a. A round disposes
        // what it made, so the next one creates new placements while events for the same ids keep
        // arriving.
        std::vector<std::shared_ptr<Placement>> made{Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit(units[0]),
                                                     RewardedVideos::GetOrCreateQAdsAdUnit(units[1]),
                                                     Ql::Ads::Banners::GetOrCreateQAdsAdUnit(units[2]),
                                                     Ql::Ads::Interstitials::GetOrCreateQAdsAdUnit(units[3])};
        for (auto& p : made)
            p->Preload();
        // The interstitial registration is taken out in rounds 0, 3, 6 and put back in rounds 1,
        // 4, 7, so events also race with changes to the listener list.
        if (round % 3 == 0) Ql::Ads::Interstitials::RemoveListener(listener);
        if (round % 3 == 1) Ql::Ads::Interstitials::AddListener(listener);
        Frames(1);
        for (auto& p : made)
            p->Dispose();
    }
    stop = true;
    one.join();
    two.join();
    // After the joins no new events come in; these frames drain what is still waiting before the
    // counts are read.
    Frames(2);
    EXPECT_GT(sent.load(), 0);
    EXPECT_EQ(QAdsAdManagementAux::Count(), 0u);
    EXPECT_FALSE(listener->Calls().empty());
}
