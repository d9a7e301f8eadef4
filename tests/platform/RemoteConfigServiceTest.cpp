/*
 * Checks how remote config values are read, fetched and activated, with one service backed by a
 * JSON file and one that follows a script. Fetching and activating are separate steps: fetched
 * values stay out of sight until an activation makes them current. Values are held as text and
 * converted when asked for, and text that does not fit the asked type throws. Scripted delays
 * count the player's frames, so those tests step the player by hand and no real time has to pass.
 */
#include "platform/remoteconfig/LocalRemoteConfigService.h"
#include "platform/remoteconfig/ScriptedRemoteConfigService.h"

#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace platform;

namespace {

// Picks a random name but creates no file, so a TempFile that was never written serves as the
// missing file. The destructor uses the error_code form of remove, which reports a failure there
// instead of throwing.
struct TempFile {
    std::filesystem::path path;
    TempFile() {
        std::random_device seed;
        path = std::filesystem::temp_directory_path() / ("pictogrid-rc-" + std::to_string(seed()) + ".json");
    }
    ~TempFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    // Replaces the whole content. The temporary stream closes at the end of the statement, so a
    // service can read the text right after the call.
    void Write(const std::string& text) const { std::ofstream(path) << text; }
};

// Loads an empty scene so that the player has something to run. The tests declare it ahead of the
// service, so it is destroyed after the service.
struct Frames {
    engine::Player player;
    Frames() {
        engine::SceneManager::Register("Test", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Test");
    }
    void Run(int n) { player.RunFrames(n); }
};

} // namespace

TEST(RemoteConfigValueTest, ReadsTextAsTheAskedType) {
    // Case does not matter for the words.
    EXPECT_TRUE((RemoteConfigValue{"TRUE"}).BooleanValue());
    EXPECT_TRUE((RemoteConfigValue{"1"}).BooleanValue());
    EXPECT_FALSE((RemoteConfigValue{"off"}).BooleanValue());
    EXPECT_FALSE(RemoteConfigValue{}.BooleanValue()); // an absent key reads as the static default
    EXPECT_EQ(RemoteConfigValue{}.LongValue(), 0);
    // Too large for 32 bits, so the value must be read as a 64-bit number.
    EXPECT_EQ((RemoteConfigValue{"-9000000000"}).LongValue(), -9'000'000'000LL);
    EXPECT_DOUBLE_EQ((RemoteConfigValue{"0.25"}).DoubleValue(), 0.25);
    EXPECT_THROW((RemoteConfigValue{"maybe"}).BooleanValue(), RemoteConfigValueError);
    // The whole text has to be a number: leading digits are not enough, and a fraction is refused
    // instead of being cut to 1.
    EXPECT_THROW((RemoteConfigValue{"12abc"}).LongValue(), RemoteConfigValueError);
    EXPECT_THROW((RemoteConfigValue{"1.5"}).LongValue(), RemoteConfigValueError);
    EXPECT_THROW((RemoteConfigValue{"nan"}).DoubleValue(), RemoteConfigValueError);
}

TEST(LocalRemoteConfigServiceTest, FileValuesAreActiveAndAFetchReadsTheFileAgain) {
    Frames frames;
    TempFile file;
    // One value of each JSON kind. Numbers and booleans become text, the object is kept as compact
    // JSON, and the null key counts as absent, so it is missing from Keys, which come back sorted.
    file.Write(R"({"ec_bin": 40, "vc_on": true, "name": "grid", "wotd": {"days": 5}, "gone": null})");
    LocalRemoteConfigService service(file.path);
    EXPECT_EQ(service.Availability(), RemoteConfigAvailability::Available);
    EXPECT_EQ(service.GetValue("ec_bin").LongValue(), 40);
    EXPECT_TRUE(service.GetValue("vc_on").BooleanValue());
    EXPECT_EQ(service.GetValue("name").StringValue(), "grid");
    EXPECT_EQ(service.GetValue("wotd").StringValue(), R"({"days":5})");
    EXPECT_EQ(service.Keys(), (std::vector<std::string>{"ec_bin", "name", "vc_on", "wotd"}));

    file.Write(R"({"ec_bin": 30})");
    // Nothing waits on a network here: each answer is in before the call returns.
    auto fetch = service.FetchAsync(std::nullopt);
    ASSERT_TRUE(fetch->IsCompletedSuccessfully());
    EXPECT_EQ(service.GetValue("ec_bin").LongValue(), 40); // fetched, not yet active
    auto activate = service.ActivateAsync();
    ASSERT_TRUE(activate->IsCompletedSuccessfully());
    EXPECT_EQ(service.GetValue("ec_bin").LongValue(), 30);
    // Activation replaces the whole set and does not merge: name was in the first file but not in
    // the second, so it falls back to the static default.
    EXPECT_EQ(service.GetValue("name").source, RemoteConfigValueSource::Static);
}

TEST(LocalRemoteConfigServiceTest, MissingFileHasNoValuesAndABrokenOneFailsTheFetch) {
    // The broken file is expected to be logged, so the console is muted and switched on again at
    // the end; the setting is global.
    engine::Debug::SetConsoleEnabled(false);
    Frames frames;
    TempFile file;
    LocalRemoteConfigService service(file.path);
    EXPECT_TRUE(service.Keys().empty());

    file.Write("[1, 2");
    // A zero expiration rules out a cached answer, so the fetch has to read the broken text and
    // fail.
    auto fetch = service.FetchAsync(engine::TimeSpan::Zero());
    EXPECT_EQ(fetch->Status(), RemoteConfigTaskStatus::Faulted);
    engine::Debug::SetConsoleEnabled(true);
}

// A remote-config file is outside input: one nested past the JSON cap, one past the size cap or one
// that is not a regular file is refused with its reason, and no value of it is taken.
TEST(LocalRemoteConfigServiceTest, HostileFilesAreRefused) {
    engine::Debug::SetConsoleEnabled(false);
    TempFile file;
    std::string error;
    // The brackets are balanced, so this is valid JSON, and only its depth of 10,000 arrays can
    // get it refused.
    file.Write(R"({"deep": )" + std::string(10000, '[') + std::string(10000, ']') + "}");
    EXPECT_FALSE(LocalRemoteConfigService::ReadFile(file.path, error));
    // The string alone fills the cap; the key, quotes and braces around it put the file 11 bytes
    // over.
    file.Write(R"({"big": ")" + std::string(LocalRemoteConfigService::MaxFileBytes, 'x') + R"("})");
    EXPECT_FALSE(LocalRemoteConfigService::ReadFile(file.path, error));
    file.Write(R"({"fine": {"a": [1, 2]}})");
    auto values = LocalRemoteConfigService::ReadFile(file.path, error);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->at("fine"), R"({"a":[1,2]})");
    // This device never reaches an end, so it has to be turned down before anything tries to read
    // it whole.
    EXPECT_FALSE(LocalRemoteConfigService::ReadFile("/dev/zero", error));
    engine::Debug::SetConsoleEnabled(true);
}

TEST(ScriptedRemoteConfigServiceTest, AvailabilityOutcomesAndDelaysFollowTheScript) {
    Frames frames;
    using Op = ScriptedRemoteConfigService::Operation;
    ScriptedRemoteConfigService service(RemoteConfigAvailability::Starting);
    // The change is due at frame 3: two frames leave the service starting, and the third makes it
    // available.
    service.ChangeAvailabilityAt(3, RemoteConfigAvailability::Available);
    // The number is a delay in frames. The fetch below is still pending after one frame and fails
    // on the second.
    service.SetOutcome(Op::Fetch, {RemoteConfigTaskStatus::Faulted, 2});
    service.SetOutcome(Op::Activate, ScriptedRemoteConfigService::Outcome::Never());
    service.SetServerValues({{"k", "v"}});

    frames.Run(2);
    EXPECT_EQ(service.Availability(), RemoteConfigAvailability::Starting);
    frames.Run(1);
    EXPECT_EQ(service.Availability(), RemoteConfigAvailability::Available);

    auto fetch = service.FetchAsync(engine::TimeSpan::Zero());
    auto activate = service.ActivateAsync();
    frames.Run(1);
    EXPECT_FALSE(fetch->IsDone());
    frames.Run(1);
    EXPECT_EQ(fetch->Status(), RemoteConfigTaskStatus::Faulted);
    frames.Run(100);
    EXPECT_FALSE(activate->IsDone());
    EXPECT_TRUE(service.Keys().empty()); // a failed fetch brings nothing

    // Calls are logged in the order they were made, each with the frame it was made on: three
    // frames had run before the fetch, so it holds 3.
    ASSERT_EQ(service.Calls().size(), 2u);
    EXPECT_EQ(service.Calls()[0].operation, Op::Fetch);
    EXPECT_EQ(service.Calls()[0].cacheExpiration, engine::TimeSpan::Zero());
    EXPECT_EQ(service.Calls()[0].frame, 3);

    // With a delay of 0 the tasks are complete when the calls return, so no frame is run between
    // fetching, activating and reading.
    service.SetOutcome(Op::Fetch, {RemoteConfigTaskStatus::Completed, 0});
    service.SetOutcome(Op::Activate, {RemoteConfigTaskStatus::Completed, 0});
    EXPECT_TRUE(service.FetchAsync(std::nullopt)->IsCompletedSuccessfully());
    EXPECT_TRUE(service.ActivateAsync()->IsCompletedSuccessfully());
    EXPECT_EQ(service.GetValue("k").StringValue(), "v");
}

TEST(ScriptedRemoteConfigServiceTest, ATaskOutlivingItsServiceEndsWithoutTouchingIt) {
    Frames frames;
    auto service = std::make_unique<ScriptedRemoteConfigService>();
    // The caller shares ownership of the task, so it outlives the service that reset destroys and
    // must still reach its end on the next frame.
    auto fetch = service->FetchAsync(std::nullopt);
    service.reset();
    frames.Run(1);
    EXPECT_TRUE(fetch->IsCompletedSuccessfully());
}

TEST(LocalRemoteConfigServiceTest, KeepsItsFetchesBetweenRunsAndReadsTheFileOnlyPastTheCache) {
    Frames frames;
    TempFile file, state;
    file.Write(R"({"ABTestName": "A"})");
    {
        LocalRemoteConfigService first(file.path, state.path);
        // With no saved state yet, the file's values are active at once and the time is stored as
        // a fetch. That stamp is what makes the later default fetch fall within the cache.
        EXPECT_EQ(first.GetValue("ABTestName").StringValue(), "A");
        ASSERT_TRUE(first.Info().fetchTime.has_value()) << "the first run counts as fetched";
    }
    file.Write(R"({"ABTestName": "B"})");
    // The file already says B, but the saved state wins at construction, so a changed file takes
    // effect only through a fetch and an activation.
    LocalRemoteConfigService later(file.path, state.path);
    EXPECT_EQ(later.GetValue("ABTestName").StringValue(), "A") << "what was active stays active";

    // Within the default expiration the file isn't read again; with a zero expiration it is.
    auto cached = later.FetchAsync(std::nullopt);
    frames.Run(1);
    ASSERT_TRUE(cached->IsCompletedSuccessfully());
    // The cached fetch succeeds without bringing anything new, so activating after it leaves A in
    // place.
    auto activate = later.ActivateAsync();
    frames.Run(1);
    ASSERT_TRUE(activate->IsCompletedSuccessfully());
    EXPECT_EQ(later.GetValue("ABTestName").StringValue(), "A");
    // Zero makes the stored fetch too old, so the file is read again, and the activation that
    // follows turns A into B.
    auto fresh = later.FetchAsync(engine::TimeSpan::Zero());
    frames.Run(1);
    ASSERT_TRUE(fresh->IsCompletedSuccessfully());
    auto again = later.ActivateAsync();
    frames.Run(1);
    ASSERT_TRUE(again->IsCompletedSuccessfully());
    EXPECT_EQ(later.GetValue("ABTestName").StringValue(), "B");
    EXPECT_EQ(later.Info().lastFetchStatus, "Success");

    // A damaged state file: back to the file's values, with one line.
    engine::Debug::SetConsoleEnabled(false);
    state.Write("{broken");
    // The console is muted just around the constructor, since that is where the saved state is
    // read and the damage is reported.
    LocalRemoteConfigService damaged(file.path, state.path);
    engine::Debug::SetConsoleEnabled(true);
    EXPECT_EQ(damaged.GetValue("ABTestName").StringValue(), "B");
}
