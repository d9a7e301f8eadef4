/*
 * Drives the remote-config wrapper against a scripted service whose results, delays and
 * availability each test sets beforehand. The wrapper starts itself as the world's frames run: it
 * waits for the platform, the analytics wrapper and the service, sets the defaults, activates what
 * an earlier run fetched, and then settles the A/B test name. The tests therefore install the
 * service and fill the store first, add the wrapper next, and step frames before they look. Its
 * later operations are routines, run by a small component that records what their callbacks
 * report.
 */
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
    // One entry for each callback, in the order they came, so the size tells how many operations
    // have reported.
    std::vector<bool> results;
    bool ended = false;
    // The flag is set after the awaited step has finished and isn't reset, so with several
    // routines on one runner it speaks for the first to end.
    engine::Routine Run(engine::Routine step) {
        co_await std::move(step);
        ended = true;
    }
    // The callback holds this runner's address, so the runner has to outlive the routine it is
    // given to.
    FrbsRemoteConfig::Callback Record() {
        return [this](bool ok) { results.push_back(ok); };
    }
};

class FrbsRemoteConfigTest : public ConfigFixture {
protected:
    ScriptedRemoteConfigService*
    Install(RemoteConfigAvailability initial = RemoteConfigAvailability::Available) {
        // The plain pointer is taken before ownership moves to the service registry. It lets a
        // test go on scripting the service, and is good for as long as that service stays
        // installed.
        auto owned = std::make_unique<ScriptedRemoteConfigService>(initial);
        auto* service = owned.get();
        platform::RemoteConfigService::Install(std::move(owned));
        return service;
    }
    FrbsRemoteConfig* AddWrapper() { return world->Add<FrbsRemoteConfig>("FrbsRemoteConfig"); }
};

} // namespace

// Takes the start-up to each of its ends. A failed platform, refused defaults and an absent
// service all finish as InitialisationFailed, and GotData is true for the successful row alone.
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
        // Each row needs a fresh world and store. The framework has already run SetUp once, so the
        // row tears down first, and the framework's closing TearDown matches the last SetUp.
        TearDown();
        SetUp();
        ScriptedRemoteConfigService* service = nullptr;
        if (c.installed) {
            service = Install(RemoteConfigAvailability::Starting);
            // The change is set for 20: the first 18 frames stop short of it, and the next 10 pass
            // it with room for the defaults and the activation.
            service->ChangeAvailabilityAt(20, c.becomes);
            service->SetOutcome(Op::SetDefaults, c.defaults);
            service->SetActiveValues({{"k", "1"}});
        }
        auto* wrapper = AddWrapper();
        if (c.installed) {
            world->Frames(18);
            EXPECT_EQ(wrapper->InitialisationState(), State::Initialising); // no limit on this wait
            EXPECT_FALSE(wrapper->ContainsKey("k"));                        // the service isn't taken yet
            // The service already holds k = 1, yet the caller's 5 comes back, because reads don't
            // reach a service that is still starting.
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

// Follows one value from the server to a read: "30" can be read once it has been fetched and then
// activated, and each of the three routines adds one true to the results.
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
    // Setting the timeout must leave the other setting alone, so it is compared with that of a
    // default-constructed settings object.
    const auto minimumBefore = platform::RemoteConfigSettings{}.minimumFetchIntervalInMilliseconds;
    EXPECT_EQ(service->ConfigSettings().fetchTimeoutInMilliseconds, 10'000u);
    EXPECT_EQ(service->ConfigSettings().minimumFetchIntervalInMilliseconds, minimumBefore);

    runner->StartCoroutine(runner->Run(wrapper->FetchAsync(engine::TimeSpan::Zero(), runner->Record())));
    world->Frames(4);
    EXPECT_EQ(runner->results.size(), 1u); // the fetch takes five frames
    // Six frames in all, past the five the fetch needs, so its result is in before the activation
    // starts.
    world->Frames(2);
    runner->StartCoroutine(runner->Run(wrapper->ActivateAsync(runner->Record())));
    world->Frames(2);
    EXPECT_EQ(runner->results, (std::vector<bool>{true, true, true}));
    // Index 3 because three calls come earlier: the start-up's defaults and activation, then the
    // settings.
    ASSERT_EQ(service->Calls()[3].operation, Op::Fetch);
    EXPECT_EQ(service->Calls()[3].cacheExpiration, engine::TimeSpan::Zero());
    EXPECT_EQ(wrapper->GetLong("ec_bin", 50), 30);
    // A value that doesn't read as the type gives the caller's default.
    EXPECT_TRUE(wrapper->GetBool("flag", true));
    // "maybe" is asked for with both defaults, so a fixed answer of true or false couldn't pass.
    EXPECT_FALSE(wrapper->GetBool("flag", false));
    // A service that fails under a read answers the default too.
    service->FailReadsOf("ec_bin");
    EXPECT_EQ(wrapper->GetLong("ec_bin", 50), 50);
}

// A cancelled operation reports false, while one that doesn't end reports nothing: the wrapper
// puts no time limit of its own on a fetch.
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
    // Given no expiration, the wrapper hands none on instead of making up a value, unlike the
    // explicit zero in the test above.
    EXPECT_FALSE(service->Calls().back().cacheExpiration.has_value());
}

TEST_F(FrbsRemoteConfigTest, RoutinesWithoutAServiceReportFalseAtOnce) {
    auto* wrapper = AddWrapper();
    world->Frames(1);
    ASSERT_EQ(wrapper->InitialisationState(), State::InitialisationFailed);
    auto* runner = world->Add<Runner>("Runner");
    runner->StartCoroutine(runner->Run(wrapper->FetchAsync(std::nullopt, runner->Record())));
    // No frame is stepped between starting the routine and this check, so the callback has to run
    // inside StartCoroutine, before the routine's first wait.
    EXPECT_EQ(runner->results, std::vector<bool>{false});
    EXPECT_EQ(wrapper->GetString("any", "dflt"), "dflt");
    EXPECT_FALSE(wrapper->ContainsKey("any"));
}

// The stored name is offered to the service as a default, then the activated name is compared with
// it. A difference rewrites or deletes the stored key and logs one ABTEST event; equal names do
// neither.
TEST_F(FrbsRemoteConfigTest, TheABTestFollowsTheActivatedName) {
    struct Case {
        const char* name;
        const char* stored;    // "" none
        // nullptr and "" differ: with no entry the offered default answers and "A" stays, while an
        // empty entry overrides it and ends the test.
        const char* activated; // nullptr: the service holds no "ABTestName"
        const char* after;     // "" deleted
        bool logged;
    };
    const Case cases[] = {
        {"a new name", "A", "B", "B", true},
        {"an emptied name leaves the test", "A", "", "", true},
        {"the stored name stays in force", "A", nullptr, "A", false},
        {"the same name", "B", "B", "B", false},
        {"a first name", "", "B", "B", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Leaves LastEvent with nothing to find but what this row logs.
        telemetry.events->Clear();
        // Has to be stored before the wrapper is added, since its start-up reads the name.
        if (*c.stored) store->SetString(FrbsRemoteConfig::playerPrefs_KeyName, c.stored);
        auto* service = Install();
        if (c.activated) service->SetActiveValues({{"ABTestName", c.activated}});
        world->Frames(1); // the analytics wrapper is up
        auto* wrapper = AddWrapper();
        world->Frames(4);
        ASSERT_EQ(wrapper->InitialisationState(), State::Initialised);
        if (*c.stored) {
            EXPECT_EQ(service->Defaults().at("ABTestName"), c.stored) << "offered as the default";
        }
        EXPECT_EQ(store->GetString(FrbsRemoteConfig::playerPrefs_KeyName), c.after);
        // A deleted key also reads as "", so HasKey is what proves the deletion.
        EXPECT_EQ(store->HasKey(FrbsRemoteConfig::playerPrefs_KeyName), *c.after != '\0');
        const auto* ab = telemetry.events->LastEvent("ABTEST");
        EXPECT_EQ(ab != nullptr, c.logged);
        if (ab && c.logged) {
            EXPECT_EQ(std::get<std::string>(ab->parameters.at(0).value), c.activated);
        }
        EXPECT_EQ(FrbsRemoteConfig::ABTestName().value_or(""), c.after);
    }
}

TEST_F(FrbsRemoteConfigTest, AnAnalyticsWrapperLaterThanASecondSkipsTheABSetUp) {
    store->SetString(FrbsRemoteConfig::playerPrefs_KeyName, "A");
    // Only the platform's start-up in this scene: the analytics wrapper never comes.
    world.reset();
    // The old world is reset first; assigning directly would build the new one while the old still
    // lived.
    world = std::make_unique<World>();
    world->Add<Common::Frbs>("Frbs");
    save = world->Add<GameSave>("GameSave");
    auto* service = Install();
    service->SetActiveValues({{"ABTestName", "A"}});
    auto* wrapper = AddWrapper();
    // 55 frames fall short of the one-second limit, and the 20 after them, 75 in all, pass it.
    world->Frames(55);
    EXPECT_EQ(wrapper->InitialisationState(), State::Initialising) << "waits up to a second";
    world->Frames(20);
    ASSERT_EQ(wrapper->InitialisationState(), State::Initialised);
    EXPECT_EQ(service->Defaults().count("ABTestName"), 0u) << "the stored name isn't offered";
    // Compared with none, the activated name is news: the stored key is written again.
    EXPECT_EQ(store->GetString(FrbsRemoteConfig::playerPrefs_KeyName), "A");
    EXPECT_EQ(FrbsRemoteConfig::ABTestName().value_or(""), "A");
}

// Defaults and activated values are told apart here: both answer reads, but ContainsKey counts
// activated ones alone. The combined call must reach the service as one operation, not as a fetch
// followed by an activation.
TEST_F(FrbsRemoteConfigTest, FetchAndActivateIsOneCallAndContainsKeyReadsActivatedValuesOnly) {
    auto* service = Install();
    service->SetServerValues({{"ABTestName", "C"}, {"ec_bin", "30"}});
    auto* wrapper = AddWrapper();
    world->Frames(3);
    ASSERT_EQ(wrapper->InitialisationState(), State::Initialised);
    // This differs from having no service at all, where the caller's text is returned.
    EXPECT_EQ(wrapper->GetString("absent", "mine"), "") << "the service's empty value, not the caller's";
    auto* runner = world->Add<Runner>("Runner");
    runner->StartCoroutine(runner->Run(wrapper->SetDefaultsAsync({{"only_default", "1"}}, runner->Record())));
    world->Frames(2);
    EXPECT_FALSE(wrapper->ContainsKey("only_default"));
    EXPECT_EQ(wrapper->GetLong("only_default", 0), 1);
    runner->StartCoroutine(runner->Run(wrapper->FetchAndActivateAsync(runner->Record())));
    world->Frames(2);
    EXPECT_EQ(runner->results, (std::vector<bool>{true, true}));
    EXPECT_EQ(service->CountOf(Op::FetchAndActivate), 1);
    EXPECT_EQ(service->CountOf(Op::Fetch), 0);
    EXPECT_TRUE(wrapper->ContainsKey("ec_bin"));
    // The A/B name is settled again after this activation, not just at start-up, and reaches the
    // store as well.
    EXPECT_EQ(FrbsRemoteConfig::ABTestName().value_or(""), "C");
    EXPECT_EQ(store->GetString(FrbsRemoteConfig::playerPrefs_KeyName), "C");
    ASSERT_TRUE(wrapper->GetInfo().has_value());
    EXPECT_EQ(wrapper->GetInfo()->lastFetchStatus, "Success");
    // The bytes are the characters of the text "30", not the number.
    EXPECT_EQ(wrapper->GetByteArray("ec_bin", {}), (std::vector<std::uint8_t>{'3', '0'}));
}

TEST_F(FrbsRemoteConfigTest, AnUnavailablePlatformFailsTheStart) {
    platform::ScriptedAnalyticsCore::Script script;
    script.status = platform::DependencyStatus::UnavailableMissing;
    TelemetryStandIns down(script);
    // The service itself is available, so the failure can come from the platform alone.
    Install();
    auto* wrapper = AddWrapper();
    world->Frames(70); // the analytics wrapper, never up, is waited for a second
    EXPECT_EQ(wrapper->InitialisationState(), State::InitialisationFailed);
    EXPECT_FALSE(wrapper->ContainsKey("anything"));
}

TEST(FrbsRemoteConfigPage, MasksAddressesAndSecrets) {
    for (const char* key : {"slackWebhook", "authToken", "apiSecret"})
        EXPECT_TRUE(FrbsRemoteConfig::IsMaskedKey(key)) << key;
    for (const char* key : {"ec_bin", "ABTestName", "ads"})
        EXPECT_FALSE(FrbsRemoteConfig::IsMaskedKey(key)) << key;
}
