#include "ConfigFixture.h"

#include "telemetry/FrbsRemoteConfig.h"

#include "platform/remoteconfig/ScriptedRemoteConfigService.h"

using Common::FrbsRemoteConfig;
using platform::RemoteConfigAvailability;
using platform::RemoteConfigTaskStatus;
using platform::ScriptedRemoteConfigService;
using Op = ScriptedRemoteConfigService::Operation;
using Outcome = ScriptedRemoteConfigService::Outcome;
using State = FrbsRemoteConfig::InitState;

namespace {

// Runs one of the wrapper's routines the way the boot overlay does, and keeps what it reported.
struct Runner : engine::Component {
    std::vector<bool> results;
    bool ended = false;
    engine::Routine Run(engine::Routine step) {
        co_await std::move(step);
        ended = true;
    }
    FrbsRemoteConfig::Callback Record() {
        return [this](bool ok) { results.push_back(ok); };
    }
};

class FrbsRemoteConfigTest : public ConfigFixture {
protected:
    ScriptedRemoteConfigService*
    Install(RemoteConfigAvailability initial = RemoteConfigAvailability::Available) {
        auto owned = std::make_unique<ScriptedRemoteConfigService>(initial);
        auto* service = owned.get();
        platform::RemoteConfigService::Install(std::move(owned));
        return service;
    }
    FrbsRemoteConfig* AddWrapper() { return world->Add<FrbsRemoteConfig>("FrbsRemoteConfig"); }
};

} // namespace

TEST_F(FrbsRemoteConfigTest, StartUpStates) {
    struct Case {
        const char* name;
        bool installed;
        RemoteConfigAvailability becomes;
        Outcome defaults;
        State expected;
    };
    const Case cases[] = {
        {"available", true, RemoteConfigAvailability::Available, {}, State::Initialised},
        {"platform fails", true, RemoteConfigAvailability::Unavailable, {}, State::InitialisationFailed},
        {"defaults refused",
         true,
         RemoteConfigAvailability::Available,
         {RemoteConfigTaskStatus::Faulted, 1},
         State::InitialisationFailed},
        {"no service", false, RemoteConfigAvailability::Available, {}, State::InitialisationFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ScriptedRemoteConfigService* service = nullptr;
        if (c.installed) {
            service = Install(RemoteConfigAvailability::Starting);
            service->ChangeAvailabilityAt(20, c.becomes);
            service->SetOutcome(Op::SetDefaults, c.defaults);
            service->SetActiveValues({{"k", "1"}});
        }
        auto* wrapper = AddWrapper();
        if (c.installed) {
            world->Frames(18);
            EXPECT_EQ(wrapper->InitialisationState(), State::Initialising); // no limit on this wait
            EXPECT_FALSE(wrapper->ContainsKey("k"));                        // the service isn't taken yet
            EXPECT_EQ(wrapper->GetLong("k", 5), 5);
        }
        world->Frames(10);
        EXPECT_EQ(wrapper->InitialisationState(), c.expected);
        EXPECT_EQ(wrapper->GotData(), c.expected == State::Initialised);
        if (c.expected == State::Initialised) {
            EXPECT_EQ(service->CountOf(Op::Activate), 1); // an earlier run's fetch is activated
            EXPECT_TRUE(wrapper->ContainsKey("k"));
            EXPECT_EQ(wrapper->GetLong("k", 5), 1);
        }
    }
}

TEST_F(FrbsRemoteConfigTest, SettingsFetchAndActivateReportThroughTheirCallbacks) {
    auto* service = Install();
    service->SetServerValues({{"ec_bin", "30"}, {"flag", "maybe"}});
    service->SetOutcome(Op::Fetch, {RemoteConfigTaskStatus::Completed, 5});
    auto* wrapper = AddWrapper();
    world->Frames(3);
    ASSERT_EQ(wrapper->InitialisationState(), State::Initialised);

    auto* runner = world->Add<Runner>("Runner");
    runner->StartCoroutine(runner->Run(wrapper->SetConfigSettingsAsync(10'000, runner->Record())));
    world->Frames(2);
    ASSERT_TRUE(runner->ended);
    const auto minimumBefore = platform::RemoteConfigSettings{}.minimumFetchIntervalInMilliseconds;
    EXPECT_EQ(service->ConfigSettings().fetchTimeoutInMilliseconds, 10'000u);
    EXPECT_EQ(service->ConfigSettings().minimumFetchIntervalInMilliseconds, minimumBefore);

    runner->StartCoroutine(runner->Run(wrapper->FetchAsync(engine::TimeSpan::Zero(), runner->Record())));
    world->Frames(4);
    EXPECT_EQ(runner->results.size(), 1u); // the fetch takes five frames
    world->Frames(2);
    runner->StartCoroutine(runner->Run(wrapper->ActivateAsync(runner->Record())));
    world->Frames(2);
    EXPECT_EQ(runner->results, (std::vector<bool>{true, true, true}));
    ASSERT_EQ(service->Calls()[3].operation, Op::Fetch);
    EXPECT_EQ(service->Calls()[3].cacheExpiration, engine::TimeSpan::Zero());
    EXPECT_EQ(wrapper->GetLong("ec_bin", 50), 30);
    // A value that doesn't read as the type gives the caller's default.
    EXPECT_TRUE(wrapper->GetBool("flag", true));
    EXPECT_FALSE(wrapper->GetBool("flag", false));
    // A service that fails under a read answers the default too.
    service->FailReadsOf("ec_bin");
    EXPECT_EQ(wrapper->GetLong("ec_bin", 50), 50);
}

TEST_F(FrbsRemoteConfigTest, FailuresAndOperationsThatNeverEnd) {
    auto* service = Install();
    auto* wrapper = AddWrapper();
    world->Frames(3);
    service->SetOutcome(Op::SetConfigSettings, {RemoteConfigTaskStatus::Cancelled, 2});
    service->SetOutcome(Op::Fetch, Outcome::Never());
    auto* runner = world->Add<Runner>("Runner");
    runner->StartCoroutine(runner->Run(wrapper->SetConfigSettingsAsync(10'000, runner->Record())));
    auto fetch = runner->StartCoroutine(runner->Run(wrapper->FetchAsync(std::nullopt, runner->Record())));
    world->Frames(600);
    EXPECT_EQ(runner->results, std::vector<bool>{false}); // the fetch is still waiting
    EXPECT_TRUE(fetch.IsRunning());
    EXPECT_FALSE(service->Calls().back().cacheExpiration.has_value());
}

TEST_F(FrbsRemoteConfigTest, RoutinesWithoutAServiceReportFalseAtOnce) {
    auto* wrapper = AddWrapper();
    world->Frames(1);
    ASSERT_EQ(wrapper->InitialisationState(), State::InitialisationFailed);
    auto* runner = world->Add<Runner>("Runner");
    runner->StartCoroutine(runner->Run(wrapper->FetchAsync(std::nullopt, runner->Record())));
    EXPECT_EQ(runner->results, std::vector<bool>{false});
    EXPECT_EQ(wrapper->GetString("any", "dflt"), "dflt");
    EXPECT_FALSE(wrapper->ContainsKey("any"));
}
