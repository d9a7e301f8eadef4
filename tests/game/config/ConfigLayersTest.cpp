/*
 * Checks which layer a configuration value comes from: code defaults, built-in JSON assets, the
 * cached per-version settings or the remote-config service. Start lays out the stored copy and the
 * service first and only then adds the managers that read them, after which the tests ask through
 * GameConfig and RemoteConfig. The small records below stand for feature configs and list their
 * members through Fields. Much of the checking is on failure: a bad, absent or wrongly typed value
 * must leave the caller with its default.
 */
#include "ConfigFixture.h"

#include "foundation/config/AWSConfig.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/save/GameConfig.h"

#include "telemetry/FrbsRemoteConfig.h"

#include "platform/remoteconfig/ScriptedRemoteConfigService.h"

using Common::FrbsRemoteConfig;
using platform::ScriptedRemoteConfigService;

namespace {

// A feature's tunable record with code defaults, as Economy's is.
struct PricesConfig : GameConfigObject {
    int bin = 50;
    double chance = 0.25;
    std::vector<int> costs{1, 2};
    // Left out of Fields, so JSON can't set it and it counts nothing but calls of Init.
    int initCalls = 0;
    void Init() override { ++initCalls; }
    // Hands the visitor each JSON key with a reference to its member, so a reader can fill the
    // record in place and skip keys it doesn't find.
    template <class V> void Fields(V& v) {
        v("bin", bin);
        v("chance", chance);
        v("costs", costs);
    }
};

// A plain record without the GameConfigObject base, read as a nested object from the downloaded
// settings and from remote values.
struct Popup {
    int delay = 4;
    std::string title = "none";
    template <class V> void Fields(V& v) {
        v("delay", delay);
        v("title", title);
    }
};

struct Row {
    int number = 0, tokenCost = 0, tokenReward = 0, coinReward = 0;
    template <class V> void Fields(V& v) {
        v("number", number);
        v("tokenCost", tokenCost);
        v("tokenReward", tokenReward);
        v("coinReward", coinReward);
    }
};
struct EconomyLike : GameConfigObject {
    // Zero by default, so a positive value after loading must have come from the asset.
    int bin = 0;
    std::vector<Row> puzzles;
    template <class V> void Fields(V& v) {
        v("bin", bin);
        v("puzzles", puzzles);
    }
};
class ConfigLayersTest : public ConfigFixture {
protected:
    // The per-version settings as a cached copy from an earlier run, and the managers of the layers.
    void Start(const std::string& cachedSettings, bool withWrapper,
               std::map<std::string, std::string> remoteValues = {}) {
        // An empty argument leaves the key unset instead of storing empty text. The copy has to be
        // in the store before AWSConfig is added, or the manager comes up without it.
        if (!cachedSettings.empty()) store->SetString(AWSConfig::CacheKey, cachedSettings);
        auto service = std::make_unique<ScriptedRemoteConfigService>();
        service->SetActiveValues(std::move(remoteValues));
        // Takes over the service, so its values are set beforehand; it is installed before the
        // wrapper that works with it.
        platform::RemoteConfigService::Install(std::move(service));
        world->Add<AWSConfig>("AWSConfig");
        if (withWrapper) world->Add<FrbsRemoteConfig>("FrbsRemoteConfig");
        world->Add<RemoteConfig>("RemoteConfig");
        world->Add<GameConfig>("GameConfig");
        world->Frames(3); // the wrapper sets its defaults and activates
    }
};

} // namespace

TEST_F(ConfigLayersTest, BuiltInJsonOverCodeDefaults) {
    Start("", false);
    // Written after the managers are up, which is soon enough: the asset is read when the config
    // object is created, and WriteAsset clears the resource cache. The list [5] replaces the
    // default {1, 2} instead of adding to it, and the unknown key is ignored.
    WriteAsset("Resources/TextAsset/Prices.json", R"({"bin": 40, "costs": [5], "unknown": true})");
    auto prices = GameConfig::Instance()->CreateGameConfigObject<PricesConfig>("Prices");
    EXPECT_EQ(prices->bin, 40);
    EXPECT_DOUBLE_EQ(prices->chance, 0.25); // a member the JSON lacks keeps its default
    EXPECT_EQ(prices->costs, std::vector<int>{5});
    EXPECT_EQ(prices->initCalls, 1);
    EXPECT_TRUE(GameConfig::Instance()->Dic().count("Prices"));
    // The same name twice is refused.
    EXPECT_THROW(GameConfig::Instance()->CreateGameConfigObject<PricesConfig>("Prices"),
                 GameConfig::DuplicateKeyError);
    // Asking by key accepts a name that is already registered, where the call above throws.
    EXPECT_EQ(GameConfig::Instance()->CreateGameConfigObjectFromKey<PricesConfig>("Prices")->bin, 40);
}

TEST_F(ConfigLayersTest, BrokenOrMissingBuiltInJsonGivesTheCodeDefaults) {
    Start("", false);
    // Three different failures: valid JSON with a value of the wrong kind, text that isn't JSON,
    // and below them a name with no file at all.
    WriteAsset("Resources/TextAsset/Broken.json", R"({"bin": "forty"})");
    WriteAsset("Resources/TextAsset/NotJson.json", "{bin");
    for (const char* name : {"Broken", "NotJson", "Missing"}) {
        auto prices = GameConfig::Instance()->CreateGameConfigObject<PricesConfig>(name);
        ASSERT_TRUE(prices) << name;
        EXPECT_EQ(prices->bin, 50) << name;
        EXPECT_EQ(prices->initCalls, 1) << name;
    }
    // Counts log lines that begin with the tag, since rfind from position 0 can match only at the
    // start. Three lines mean one for each bad name.
    int lines = 0;
    for (const auto& line : log.lines)
        lines += line.text.rfind("[GameConfig]", 0) == 0;
    EXPECT_EQ(lines, 3);
}

TEST_F(ConfigLayersTest, TheEconomyRowsBuildFromTheirTextAsset) {
    Start("", false);
    // Reads the project's own assets instead of the temporary folder, so a change to the Economy
    // file that breaks the record shows up here.
    engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
    auto economy = GameConfig::Instance()->CreateGameConfigObject<EconomyLike>("Economy");
    EXPECT_GT(economy->bin, 0);
    ASSERT_FALSE(economy->puzzles.empty());
    EXPECT_EQ(economy->puzzles[0].number, 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(ConfigLayersTest, DownloadedSettingsKeepTheirKinds) {
    Start(R"({"on": true, "count": 3, "big": 4294967297, "ratio": 0.5, "name": "x",
              "switch_as_number": 1, "switch_as_text": "true", "nothing": null,
              "puzzle_completed_popup": {"delay": 2}, "list": [1, 2]})",
          false);
    bool on = false;
    EXPECT_TRUE(RemoteConfig::TryGetBool("on", on));
    EXPECT_TRUE(on);
    std::int64_t count = 0;
    EXPECT_TRUE(RemoteConfig::TryGetValue("count", count));
    EXPECT_EQ(count, 3);
    double ratio = 0;
    EXPECT_TRUE(RemoteConfig::TryGetValue("ratio", ratio));
    float ratioF = 0;
    EXPECT_TRUE(RemoteConfig::TryGetFloat("ratio", ratioF));
    EXPECT_FLOAT_EQ(ratioF, 0.5f);
    Popup popup;
    EXPECT_TRUE(RemoteConfig::TryGetValue("puzzle_completed_popup", popup));
    // The object holds only a delay, so that member is replaced and the title keeps its code
    // default.
    EXPECT_EQ(popup.delay, 2);
    EXPECT_EQ(popup.title, "none");
    std::vector<int> list;
    EXPECT_TRUE(RemoteConfig::TryGetList("list", list));
    EXPECT_EQ(list, (std::vector<int>{1, 2}));

    // Absent and null: false without a word.
    std::string text = "kept";
    EXPECT_FALSE(RemoteConfig::TryGetString("absent", text));
    EXPECT_FALSE(RemoteConfig::TryGetString("nothing", text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);

    // Wrong kinds: refused with three lines each, nothing converted.
    bool flag = false;
    EXPECT_FALSE(RemoteConfig::TryGetBool("switch_as_number", flag));
    EXPECT_FALSE(RemoteConfig::TryGetBool("switch_as_text", flag));
    EXPECT_FALSE(RemoteConfig::TryGetValue("count", ratio)); // a whole number isn't a double
    // Three refusals of three lines each; the log held no errors just before them.
    EXPECT_EQ(log.Count(engine::LogType::Error), 9);
    EXPECT_TRUE(log.Contains("Source type: int64"));

    // A whole number past 32 bits is refused, not cut to its low bits.
    int small = 7;
    // 4294967297 is 2^32 + 1, so its low 32 bits alone would read as 1. The refusal leaves the 7
    // in place.
    EXPECT_FALSE(RemoteConfig::TryGetInt("big", small));
    EXPECT_EQ(small, 7);
    EXPECT_TRUE(RemoteConfig::TryGetInt("count", small));
    EXPECT_EQ(small, 3);
}

TEST_F(ConfigLayersTest, RemoteValuesBehindTheKillSwitch) {
    // The service holds plain text and each getter reads it as its own type, so "30" becomes 30.
    // The entry under "bad" is cut-off JSON on purpose.
    const std::map<std::string, std::string> remote{{"ec_bin", "30"},
                                                    {"vc_on", "true"},
                                                    {"ratio", "0.75"},
                                                    {"popup", R"({"delay": 9})"},
                                                    {"bad", "{delay"}};
    struct Case {
        const char* name;
        std::string cached; // per-version settings from an earlier run
        bool wrapper;
        // False in two cases: the switch is a real true, or there is no wrapper to ask. The
        // getters then give back the caller's default.
        bool remoteWins;
    };
    const Case cases[] = {
        {"no settings", "", true, true},
        {"switch off", R"({"kill_firebase_remote_config": false})", true, true},
        {"switch on", R"({"kill_firebase_remote_config": true})", true, false},
        {"switch as a number counts as off", R"({"kill_firebase_remote_config": 1})", true, true},
        {"no wrapper", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch stays as first read, so each case needs a fresh world. Taking down before
        // setting up keeps the pairs balanced with the SetUp and TearDown the test framework runs
        // around the test.
        TearDown();
        SetUp();
        // The map is passed by value, so moving it into the service inside Start leaves this one
        // whole for the next case.
        Start(c.cached, c.wrapper, remote);
        EXPECT_EQ(RemoteConfig::FirebaseContainsKey("ec_bin"), c.remoteWins);
        // Remote value and default differ in each of these calls, so the result shows which one
        // was used.
        EXPECT_EQ(RemoteConfig::FirebaseGetLong("ec_bin", 50), c.remoteWins ? 30 : 50);
        EXPECT_EQ(RemoteConfig::FirebaseGetBool("vc_on", false), c.remoteWins);
        EXPECT_DOUBLE_EQ(RemoteConfig::FirebaseGetDouble("ratio", 0.5), c.remoteWins ? 0.75 : 0.5);
        EXPECT_EQ(RemoteConfig::FirebaseGetObject<Popup>("popup", Popup{}).delay, c.remoteWins ? 9 : 4);
        // An unreadable or absent object gives the caller's default record.
        EXPECT_EQ(RemoteConfig::FirebaseGetObject<Popup>("bad", Popup{}).delay, 4);
        EXPECT_EQ(RemoteConfig::FirebaseGetObject<Popup>("absent", Popup{}).delay, 4);
        // An absent key reads as the service's empty value, not the default: callers test first.
        EXPECT_EQ(RemoteConfig::FirebaseGetString("absent", "dflt"), c.remoteWins ? "" : "dflt");
        // Without a wrapper the switch isn't read, so it isn't fixed either.
        EXPECT_EQ(RemoteConfig::FirebaseKillSwitch().has_value(), c.wrapper);
    }
}

TEST_F(ConfigLayersTest, TheKillSwitchIsFixedAtItsFirstRead) {
    Start(R"({"kill_firebase_remote_config": true})", true, {{"ec_bin", "30"}});
    EXPECT_FALSE(RemoteConfig::FirebaseContainsKey("ec_bin"));
    // Settings downloaded later in the run change nothing.
    store->SetString(AWSConfig::CacheKey, R"({"kill_firebase_remote_config": false})");
    // Waking the manager again by hand makes it take up the new stored copy, as if a download had
    // just replaced the settings.
    AWSConfig::Instance()->Awake();
    EXPECT_FALSE(RemoteConfig::FirebaseContainsKey("ec_bin"));
    EXPECT_EQ(RemoteConfig::FirebaseGetLong("ec_bin", 50), 50);
}

TEST_F(ConfigLayersTest, AnUnreadableCachedCopyStartsWithNone) {
    Start("{not json", false);
    // Text that can't be parsed leaves no settings at all and logs one error; a lookup then fails
    // as it does for an absent key.
    EXPECT_FALSE(AWSConfig::Instance()->CurrentConfig());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    bool on = true;
    EXPECT_FALSE(RemoteConfig::TryGetBool("on", on));
}
