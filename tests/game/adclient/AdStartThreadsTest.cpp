/*
 * Drives Configurator::StartQAds against a scripted native SDK and checks both directions of a
 * start: the calls that go down with their encoded arguments, and the answer that comes back to
 * the listener. A test scripts the SDK with SetStart, sets a listener, starts, and then runs
 * frames, because the answer is delivered while frames advance. Cases that need an SDK without a
 * past install a new ScriptedNativeAds and point sdk at it, since the service takes ownership of
 * the object. The last test leaves the start aside and covers the configuration calls and the
 * logging switch.
 */
#include "game/adclient/AdClientFixture.h"

#include "adclient/DoNotSellDataProtection.h"
#include "adclient/GDPRDataProtection.h"

#include <functional>

using platform::ScriptedNativeAds;

namespace {

// Records each answer together with the thread and the frame it arrived on. The three vectors grow
// in step, so one index describes the same answer in all of them.
struct StartListener : IConfiguratorListener {
    void OnQadsInitialized(bool ok, const std::optional<std::string>& error) override {
        // Keeps the three pushes of one answer together should callbacks come from different
        // threads.
        std::lock_guard lock(mutex);
        // Success without an error reads "true,null"; a failure reads "false," followed by its
        // reason.
        answers.push_back((ok ? "true," : "false,") + error.value_or("null"));
        threads.push_back(std::this_thread::get_id());
        frames.push_back(engine::Time::FrameCount());
    }
    std::mutex mutex;
    std::vector<std::string> answers;
    std::vector<std::thread::id> threads;
    std::vector<std::int64_t> frames;
};

using AdStartThreadsTest = AdClientFixture;

std::vector<std::string> Names(const std::vector<ScriptedNativeAds::Call>& calls) {
    std::vector<std::string> names;
    for (const auto& c : calls)
        names.push_back(c.name);
    return names;
}

} // namespace

TEST_F(AdStartThreadsTest, TheStartSendsItsCallsInOrderWithTheirEncodings) {
    struct Case {
        const char* name;
        std::shared_ptr<const IDataProtection> policy;
        std::optional<bool> children;
        std::optional<ContentRating> rating;
        std::vector<std::string> calls; // after "isInitialized"
        // Compared only when the row lists two calls, so the row without a policy leaves it empty.
        std::string policyArg;
        // The text the SDK should receive: -1 when the option was left unset, 1 or 0 for children
        // true or false, and 0, 1 or 3 for the ratings G, PG and MA.
        std::string childrenArg, ratingArg;
    };
    const Case cases[] = {
        {"null policy, nothing set", nullptr, {}, {}, {"startMediation"}, "", "-1", "-1"},
        {"GDPR consent, children true, rating MA",
         std::make_shared<GDPRDataProtection>(true),
         true,
         ContentRating::MA,
         {"setGDPRDataProtection", "startMediation"},
         "true",
         "1",
         "3"},
        {"GDPR refused, children false, rating G",
         std::make_shared<GDPRDataProtection>(false),
         false,
         ContentRating::G,
         {"setGDPRDataProtection", "startMediation"},
         "false",
         "0",
         "0"},
        {"do not sell",
         std::make_shared<DoNotSellDataProtection>(true),
         {},
         ContentRating::PG,
         {"setDoNotSellDataProtection", "startMediation"},
         "true",
         "-1",
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The raw pointer is taken before the move, because the unique_ptr is empty once the
        // service owns the object.
        auto scripted = std::make_unique<ScriptedNativeAds>(player.get());
        sdk = scripted.get();
        platform::NativeAdsService::Install(std::move(scripted));
        // No answer will come, so this test looks at the outgoing calls alone.
        sdk->SetStart({ScriptedNativeAds::StartOutcome::Never});
        InitParameters::Builder builder(QAdsMediation::AppLovin, c.policy);
        builder.SetAppKey("app-key");
        // An unset option skips its setter, so that the builder's own default is what gets encoded
        // as -1.
        if (c.children) builder.SetChildrenPrivacyProtection(*c.children);
        if (c.rating) builder.SetContentRating(*c.rating);
        Configurator::StartQAds(builder.Build());

        auto calls = sdk->Calls();
        std::vector<std::string> expected{"isInitialized"};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(Names(calls), expected);
        // Two names mean that a policy call sits between isInitialized and startMediation, which
        // puts it at index 1 of the recorded calls.
        if (c.calls.size() == 2) {
            EXPECT_EQ(calls[1].args, std::vector<std::string>{c.policyArg});
        }
        // startMediation is last in each row. Its first argument stands for the mediation: 1 for
        // AppLovin here, 2 for IronSource in the next test. Preload lists that were not given
        // arrive as [], an absent segment name and map as null.
        EXPECT_EQ(calls.back().args, (std::vector<std::string>{"1", c.childrenArg, "app-key", c.ratingArg,
                                                               "[]", "[]", "null", "null"}));
        EXPECT_EQ(Configurator::MediatorName(), "applovin");
    }
}

// Entries without a value are dropped on the way down: dev1, null, dev2 becomes [dev1,dev2], null,
// i1 becomes [i1], and the segment map loses b and keeps {a=1}.
TEST_F(AdStartThreadsTest, TestDevicesPreloadIdsAndSegmentsAreCleanedBeforeTheStart) {
    sdk->SetStart({ScriptedNativeAds::StartOutcome::Never});
    InitParameters::Builder builder(QAdsMediation::IronSource, nullptr);
    builder.SetTestMode(InitParameters::Ids{{"dev1", std::nullopt, "dev2"}})
        .SetInterstitialPreloadAdUnitIds(InitParameters::Ids{{std::nullopt, "i1"}})
        .SetRewardedVideoPreloadAdUnitIds(InitParameters::Ids{std::vector<std::optional<std::string>>{}})
        .SetSegments("seg", InitParameters::SegmentMap{{{"a", "1"}, {"b", std::nullopt}}});
    Configurator::StartQAds(builder.Build());
    auto calls = sdk->Calls();
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"isInitialized", "setTestMode", "startMediation"}));
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"[dev1,dev2]"});
    // No app key was set, hence the null in third place. The rewarded list was given but empty,
    // and looks the same as one never given.
    EXPECT_EQ(calls[2].args,
              (std::vector<std::string>{"2", "-1", "null", "-1", "[i1]", "[]", "seg", "{a=1}"}));
}

TEST_F(AdStartThreadsTest, TheAnswerComesFromTheWorkerAndReachesTheListenerOnTheMainThreadAtTheNextDrain) {
    struct Case {
        ScriptedNativeAds::StartOutcome outcome;
        std::string expected;
    };
    const Case cases[] = {
        {ScriptedNativeAds::StartOutcome::Completes, "true,null"},
        {ScriptedNativeAds::StartOutcome::Fails, "false,Mediation failed to start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        auto scripted = std::make_unique<ScriptedNativeAds>(player.get());
        sdk = scripted.get();
        platform::NativeAdsService::Install(std::move(scripted));
        // The error text is scripted for both outcomes, yet a completed start must reach the
        // listener without it, as "true,null".
        sdk->SetStart({c.outcome, "Mediation failed to start", 2});
        auto listener = std::make_shared<StartListener>();
        Configurator::SetListener(listener);
        // Read before the start, so that the frame noted by the listener can be measured from it.
        const std::int64_t start = engine::Time::FrameCount();
        Configurator::StartQAds(InitParameters::Builder(QAdsMediation::AppLovin, nullptr).Build());
        // With the 2 in the script, one frame is too early and the second one delivers: the
        // listener notes start + 2.
        Frames(1);
        EXPECT_TRUE(listener->answers.empty());
        Frames(1);
        ASSERT_EQ(listener->answers, std::vector<std::string>{c.expected});
        // This thread runs the frames, so equal ids show that the listener was called here,
        // whichever thread the SDK answered on.
        EXPECT_EQ(listener->threads[0], std::this_thread::get_id());
        EXPECT_EQ(listener->frames[0], start + 2);
        // Gives a repeated delivery the chance to show up.
        Frames(3);
        EXPECT_EQ(listener->answers.size(), 1u);
    }
    // A null listener is the one that ignores every answer.
    Configurator::SetListener(nullptr);
    EXPECT_NE(Configurator::Listener(), nullptr);
}

// A start that cannot begin (no platform facade, no native SDK, the SDK refusing the call) is told to
// the listener once, as a failure with its reason, and logged as an error.
TEST_F(AdStartThreadsTest, AStartThatCannotBeginIsReportedAsAFailure) {
    struct Case {
        const char* name;
        // Runs after the loop has put a working setup in place, so each row takes away just the
        // one thing it is about.
        std::function<void()> arrange;
        std::string answer;
    };
    const Case cases[] = {
        {"no facade for the platform",
         [] {
             QAdsInstanceFactories::RuntimePlatform("");
             QAdsInstanceFactories::Reset();
             QAdsSDK::Reset();
         },
         "false,No QAds facade - mediation can't start"},
        {"no native SDK", [] { platform::NativeAdsService::Install(nullptr); },
         "false,No native ads SDK - mediation can't start"},
        {"the SDK refuses the start",
         [this] {
             ScriptedNativeAds::Start refused;
             // Here the start call itself is turned down, unlike StartOutcome::Fails, where it is
             // accepted and the error follows later.
             refused.answer = false;
             sdk->SetStart(refused);
         },
         "false,The native SDK refused to start mediation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous row arranged. Otherwise the rows after the missing facade would
        // still run without one and report the wrong reason.
        QAdsInstanceFactories::RuntimePlatform("desktop");
        QAdsInstanceFactories::Reset();
        QAdsSDK::Reset();
        auto scripted = std::make_unique<ScriptedNativeAds>(player.get());
        sdk = scripted.get();
        platform::NativeAdsService::Install(std::move(scripted));
        // Has to follow the install: one row replaces the SDK just installed, another changes the
        // script of the object sdk now points at.
        c.arrange();
        auto listener = std::make_shared<StartListener>();
        Configurator::SetListener(listener);
        // Only lines logged by the start itself should count in the checks below.
        log.lines.clear();
        Configurator::StartQAds(InitParameters::Builder(QAdsMediation::AppLovin, nullptr).Build());
        Frames(3);
        ASSERT_EQ(listener->answers, std::vector<std::string>{c.answer});
        EXPECT_EQ(listener->threads[0], std::this_thread::get_id());
        // Cuts off the six characters of "false," and leaves the reason, which the log must
        // contain too.
        const std::string reason = c.answer.substr(6);
        EXPECT_TRUE(log.Contains(reason)) << "the failure is logged";
        EXPECT_GE(log.Count(engine::LogType::Error), 1);
    }
    // These settings are reached through static calls and don't belong to the test object, so they
    // are put back for the tests that follow.
    QAdsInstanceFactories::RuntimePlatform("desktop");
    QAdsInstanceFactories::Reset();
    QAdsSDK::Reset();
}

TEST_F(AdStartThreadsTest, ASecondStartOnlyLogsItsLineAndAStartThatNeverEndsTellsNobody) {
    auto listener = std::make_shared<StartListener>();
    Configurator::SetListener(listener);
    // Uses the script the fixture came with, which answers within two frames.
    Configurator::StartQAds(InitParameters::Builder(QAdsMediation::AdMob, nullptr).Build());
    Frames(2);
    ASSERT_EQ(listener->answers.size(), 1u);

    // Asks for another mediation on purpose: the logged line still names admob, the one that was
    // started first.
    Configurator::StartQAds(InitParameters::Builder(QAdsMediation::AppLovin, nullptr).Build());
    Frames(3);
    EXPECT_EQ(listener->answers.size(), 1u);
    EXPECT_TRUE(log.Contains("QAds SDK has already been initialized - Mediation: admob"));
    EXPECT_EQ(sdk->CallsNamed("startMediation").size(), 1u);

    // Already started by someone else: no start, no answer.
    auto scripted = std::make_unique<ScriptedNativeAds>(player.get());
    sdk = scripted.get();
    platform::NativeAdsService::Install(std::move(scripted));
    sdk->SetStart({ScriptedNativeAds::StartOutcome::AlreadyStarted});
    Configurator::StartQAds(InitParameters::Builder(QAdsMediation::AppLovin, nullptr).Build());
    EXPECT_TRUE(sdk->CallsNamed("startMediation").empty());

    // The SDK object before this one reports itself as started, so a pending start needs another.
    auto fresh = std::make_unique<ScriptedNativeAds>(player.get());
    sdk = fresh.get();
    platform::NativeAdsService::Install(std::move(fresh));
    sdk->SetStart({ScriptedNativeAds::StartOutcome::Never});
    Configurator::StartQAds(InitParameters::Builder(QAdsMediation::AppLovin, nullptr).Build());
    Frames(5);
    // Still the one answer of the AdMob start: neither the skipped start nor the pending one adds
    // to it.
    EXPECT_EQ(listener->answers.size(), 1u);
}

TEST_F(AdStartThreadsTest, ConfigurationCallsReachTheSdkAndTheGdprPolicyCanBeSentAgain) {
    Configurator::SetUserId("player-7");
    // Reaches the SDK as setLoggingDebug and also switches off QLAdsDebug::Log, which the end of
    // this test depends on.
    Configurator::SetLoggingEnabled(false);
    Configurator::SetSegment("seg", InitParameters::SegmentMap{{{"k", "v"}, {"gone", std::nullopt}}});
    Configurator::SetSegment(std::nullopt, std::nullopt);
    Configurator::ShowMediationDebugger();
    Configurator::SetGDPRDataProtectionPolicy(GDPRDataProtection(true));
    auto calls = sdk->Calls();
    EXPECT_EQ(Names(calls),
              (std::vector<std::string>{"setUserId", "setLoggingDebug", "setSegment", "setSegment",
                                        "showMediationDebugger", "setGDPRDataProtection"}));
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"seg", "{k=v}"}));
    // Clearing the segment is a call of its own with two nulls, not a call left out.
    EXPECT_EQ(calls[3].args, (std::vector<std::string>{"null", "null"}));
    EXPECT_EQ(Configurator::GetUserId(), "player-7");
    // Information lines stop with the switch; errors don't.
    log.lines.clear();
    QLAdsDebug::Log("quiet");
    QLAdsDebug::LogError("loud");
    EXPECT_FALSE(log.Contains("quiet"));
    EXPECT_TRUE(log.Contains("loud"));
}
