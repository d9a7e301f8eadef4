/*
 * Downloads the remote configuration from a loopback server and checks which copy is in force
 * afterwards. A cached copy is stored before the component wakes; a good answer for the running
 * version replaces it, and any of the failures tried here leaves it alone and reports false once.
 * The download is a routine that moves with the player's frames, while the server answers in real
 * time, so the tests choose frame lengths to control the time-out separately from the wait.
 */
#include "ConfigFixture.h"
#include "ConfigServer.h"

#include "foundation/config/AWS.h"
#include "foundation/config/AWSConfig.h"

#include "engine/core/Time.h"
#include "engine/net/TlsLoopbackServer.h"
#include "engine/net/WebTransport.h"

#include <chrono>
#include <thread>

namespace {

// The cached text and the 2.4.0 entry below use different keys, so a look at the result tells
// which one is in force. The 2.3.0 entry shares the cached key, which would expose a pick of the
// wrong version.
const char* const kCached = R"({"disable_askforreview":true})";
const char* const kFile =
    R"({"2.3.0": {"disable_askforreview": false}, "2.4.0": {"disable_tapjoy_offerwall": true}})";

// Awaits the download inside a routine of its own, so ended turns true however the download
// finishes. The answers given to the callback are collected apart from that, because a success
// ends the routine without calling it.
struct Starter : engine::Component {
    bool ended = false;
    std::vector<bool> told;
    engine::Routine Run(engine::Routine download) {
        co_await std::move(download);
        ended = true;
    }
};

class AWSConfigTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // Web transfers move once per frame, in the early-update phase.
        world->player.AddFrameHook(engine::FramePhase::EarlyUpdate,
                                   [] { engine::WebTransport::Instance()->Poll(); });
        // Has to precede adding the component, which reads the cache as it wakes.
        store->SetString(AWSConfig::CacheKey, kCached);
        config = world->Add<AWSConfig>("AWSConfig");
        config->isReachable = [this] { return reachable; };
        starter = world->Add<Starter>("Boot");
        world->Frames(1);
    }

    void Download(std::optional<std::string> bucket, const std::string& version) {
        starter->StartCoroutine(starter->Run(
            config->GetAsync(std::move(bucket), version, [this](bool ok) { starter->told.push_back(ok); })));
    }
    // Frames of `step` seconds until the download has ended; a real millisecond passes between frames
    // so the server's answer can arrive. Short steps keep a slow machine's answer inside the time-out.
    void RunUntilEnded(double step, int maxFrames = 20000) {
        // Checks ended before each frame and sleeps only while the download is running. The frame
        // limit keeps a download that never ends from hanging the test.
        for (int i = 0; i < maxFrames && !starter->ended; ++i) {
            world->player.RunFrames(1, step);
            if (!starter->ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void ExpectCacheUntouched() {
        // Looks at both the stored text and the parsed copy in memory, since a failure could spoil
        // one and spare the other. The callback must have been given false exactly once.
        EXPECT_EQ(store->GetString(AWSConfig::CacheKey), kCached);
        ASSERT_TRUE(config->CurrentConfig());
        EXPECT_EQ(config->CurrentConfig()->ToCompactJson(), kCached);
        EXPECT_EQ(starter->told, std::vector<bool>{false});
    }

    ConfigServer server;
    AWSConfig* config = nullptr;
    Starter* starter = nullptr;
    bool reachable = true;
};

} // namespace

TEST_F(AWSConfigTest, TheRunningVersionsEntryReplacesTheCachedCopy) {
    ASSERT_TRUE(config->CurrentConfig()); // read from the cache in the wake step
    server.Serve(200, kFile);
    Download(server.Bucket(), "2.4.0");
    RunUntilEnded(0.001);
    ASSERT_TRUE(starter->ended);
    EXPECT_TRUE(starter->told.empty()); // success isn't told
    EXPECT_EQ(store->GetString(AWSConfig::CacheKey), R"({"disable_tapjoy_offerwall":true})");
    // The last thing done to the store is a flush, so the new copy is written out at once.
    EXPECT_EQ(store->calls.back(), "flush");
    bool off = false;
    EXPECT_TRUE(config->CurrentConfig()->TryGetValue("disable_tapjoy_offerwall", off));
    EXPECT_TRUE(off);
    EXPECT_FALSE(server.LastTicks().empty());
}

TEST_F(AWSConfigTest, FailuresLeaveTheCachedCopyInForce) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::string version;
        // Both default to true, so only the row without a network has to spell them out.
        bool network = true;
        bool fetched = true; // the request reaches the server
    };
    // The rows fail at different steps: reaching the server, the status, the size, the parsing and
    // the version lookup. The oversized body is well-formed and has a matching entry, so size
    // alone can reject it. Version 2.4.1 must not fall back to 2.4.0.
    const Case cases[] = {
        {"no network", 200, kFile, "2.4.0", false, false},
        {"404", 404, kFile, "2.4.0"},
        {"server error", 500, "", "2.4.0"},
        {"empty body", 200, "", "2.4.0"},
        {"malformed", 200, R"({"2.4.0": {"disable)", "2.4.0"},
        {"not an object", 200, "[1, 2]", "2.4.0"},
        {"entry not an object", 200, R"({"2.4.0": true})", "2.4.0"},
        {"no matching version", 200, kFile, "2.4.1"},
        {"oversized", 200, R"({"2.4.0": {"pad": ")" + std::string(AWSConfig::MaxBodyBytes, 'x') + R"("}})",
         "2.4.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a new world, with a fresh starter and the cached copy back in the store.
        TearDown();
        SetUp();
        reachable = c.network;
        server.Serve(c.status, c.body);
        // The server outlives that rebuild and keeps counting, so only the difference belongs to
        // this row.
        const int hitsBefore = server.Hits();
        Download(server.Bucket(), c.version);
        RunUntilEnded(0.001);
        ASSERT_TRUE(starter->ended);
        EXPECT_EQ(server.Hits() - hitsBefore, c.fetched ? 1 : 0);
        ExpectCacheUntouched();
    }
    EXPECT_FALSE(log.Contains("timed out")); // each case failed for its own reason
}

TEST_F(AWSConfigTest, NoBaseAddressOrAPlainAddressIsNotFetched) {
    for (std::optional<std::string> bucket :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("http://example.com"), std::optional<std::string>("ftp://127.0.0.1")}) {
        SCOPED_TRACE(bucket.value_or("(none)"));
        TearDown();
        SetUp();
        Download(bucket, "2.4.0");
        // No frame has been run since Download, so the refusal must come within the call that
        // starts the routine.
        EXPECT_TRUE(starter->ended); // ends at once
        ExpectCacheUntouched();
    }
    // Any named host will do over https, while plain http is allowed for the local machine only.
    // The host is compared whole: one that merely begins with the loopback address is refused, and
    // so is an address with no host.
    EXPECT_TRUE(AWSConfig::IsAllowedAddress("https://cdn.example.com/config/google.json"));
    EXPECT_TRUE(AWSConfig::IsAllowedAddress("http://localhost:8080/config/google.json"));
    EXPECT_FALSE(AWSConfig::IsAllowedAddress("http://127.0.0.1.example.com/config/google.json"));
    EXPECT_FALSE(AWSConfig::IsAllowedAddress("https://"));
}

TEST_F(AWSConfigTest, AServerWhoseCertificateCannotBeTrustedIsNotBelieved) {
    testnet::TlsLoopbackServer tls;
    // Shows that the server does answer when the certificate isn't checked, so the failure below
    // is due to the certificate and not to a dead server.
    ASSERT_TRUE(tls.AnswersWithoutVerification());
    Download(tls.Url(""), "2.4.0");
    RunUntilEnded(0.001);
    ASSERT_TRUE(starter->ended);
    ExpectCacheUntouched();
}

TEST_F(AWSConfigTest, ARequestStillRunningAtTheTimeOutIsAbandoned) {
    server.Serve(200, kFile);
    // The server takes the request but keeps its answer back, so only the player's clock can end
    // the download.
    server.Hold(true);
    Download(server.Bucket(), "2.4.0");
    // 0.5 s frames: the request has had 10 s at the 20th frame and is given up at the 21st.
    for (int i = 0; i < 20; ++i)
        world->player.RunFrames(1, 0.5);
    EXPECT_FALSE(starter->ended);
    world->player.RunFrames(1, 0.5);
    EXPECT_TRUE(starter->ended);
    ExpectCacheUntouched();
    server.Hold(false);
}

TEST_F(AWSConfigTest, AnAnswerJustBeforeTheTimeOutIsUsed) {
    server.Serve(200, kFile);
    server.Hold(true);
    Download(server.Bucket(), "2.4.0");
    for (int i = 0; i < 99; ++i)
        world->player.RunFrames(1, 0.1); // 9.9 s
    EXPECT_FALSE(starter->ended);
    // The last tenth of a second of the player's clock in steps so short that the answer has a good
    // ten seconds of real time to arrive, however loaded the machine.
    server.Hold(false);
    // The 0.1 s left, in steps of 0.00001 s, makes 10,000 frames, with a sleep of at least a
    // millisecond after each one that leaves the download running.
    RunUntilEnded(0.00001);
    ASSERT_TRUE(starter->ended);
    EXPECT_TRUE(starter->told.empty());
    EXPECT_EQ(store->GetString(AWSConfig::CacheKey), R"({"disable_tapjoy_offerwall":true})");
}

TEST_F(AWSConfigTest, TheBucketComesFromTheStorageSettings) {
    Common::AWS::Reset();
    WriteAsset(
        "Resources/Settings/AWSSettings.json",
        R"({"s3Bucket": "https://s3.example.com", "cloudfrontBucket": "https://cdn.example.com", "editor": 0})");
    // With both addresses set, the cloudfront one is used.
    EXPECT_EQ(Common::AWS::Bucket(), "https://cdn.example.com");
    EXPECT_TRUE(Common::AWS::settings()->EditorS3());
    // The settings are kept after the first read, so without this reset and the cleared resource
    // cache below the old address would still be returned.
    Common::AWS::Reset();
    engine::Folders::SetAssetsPath(assets.path / "nothing here");
    engine::Resources::ClearCache();
    EXPECT_EQ(Common::AWS::Bucket(), std::nullopt); // no settings asset: no address
    // Leaves nothing loaded here for the tests that follow.
    Common::AWS::Reset();
}
