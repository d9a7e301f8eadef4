// The cross-promotion screen over a scripted content store: loading the shipped catalogue, what a bad
// catalogue does, the icon cache, the news count and the taps.
#include "game/support/TempFolder.h"
#include "game/support/World.h"

#include "online/MoreGames.h"
#include "online/MoreGamesAssistant.h"
#include "online/MoreGamesDev.h"
#include "online/MoreGamesSubGameElement.h"
#include "online/MoreGamesTest.h"
#include "scenes/MoreGamesScene.h"

#include "platform/crosspromo/ScriptedContentStore.h"
#include "platform/store/ScriptedStoreService.h"

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Texture.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace {

using nlohmann::json;

const std::filesystem::path Shipped = std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets";

// Encodes a real 4 x 4 image in memory, so served icons can be decoded without a binary file among
// the test data.
std::string Png() {
    engine::Texture t(4, 4);
    auto bytes = engine::ImageCodec::EncodeToPNG(t);
    return std::string(bytes.begin(), bytes.end());
}

// A small catalogue: this game shows "a" (featured), "b" and "c".
json Small() {
    // The JSON library reads a braced list of string-keyed pairs as an object and other lists as
    // arrays, so "strings" becomes an array. It is read by position: the first text is the title.
    auto game = [](const char* id, const char* title) {
        return json{{"gameId", id},
                    {"googleBundleId", std::string("net.pictogrid.") + id + "app"},
                    {"googleStoreUrl", std::string("market://details?id=net.pictogrid.") + id + "app"},
                    {"icon", std::string(id) + ".png"},
                    {"iconVersion", 1},
                    {"supportedLanguages", {"english"}},
                    {"localisations", {{"english", {{"strings", {title, "info"}}}}}}};
    };
    json self = game("pgrd", "Pictogrid");
    self["displayedGameIds"] = {"a", "b", "c"};
    self["revision"] = 2;
    // Tests spoil entries by position: 0 is this game, and 1, 2 and 3 are "a", "b" and "c".
    return json{{"localisations", {{"english", {{"strings", {"More games"}}}}}},
                {"games", {self, game("a", "Alpha"), game("b", "Beta"), game("c", "Gamma")}}};
}

// Replaces the process-wide state the screen depends on, namely the folders, the content store,
// the store service and MoreGames' statics, and puts it back afterwards. The counters record how
// loads ended, which tells a failed load from one that never finished.
class MoreGamesScreenTest : public ::testing::Test {
protected:
    // Serves as the persistent data folder, so each test starts without a state file or cached
    // icons unless it writes them.
    TempFolder data;
    std::filesystem::path previousData, previousAssets;
    std::unique_ptr<World> world;
    // Both are borrowed: the services own the scripted objects until TearDown installs nullptr.
    platform::ScriptedContentStore* content = nullptr;
    platform::ScriptedStoreService* store = nullptr;
    int succeeded = 0, failed = 0;

    void SetUp() override {
        previousData = engine::Folders::PersistentDataPath();
        previousAssets = engine::Folders::AssetsPath();
        engine::Folders::SetPersistentDataPath(data.path);
        engine::Folders::SetAssetsPath(Shipped);
        engine::Resources::ClearCache();
        // The load state is static, and Load returns false while a catalogue is loaded. Without
        // the reset an earlier test's screen would block this one's load.
        MoreGames::ResetStatics();
        auto c = std::make_unique<platform::ScriptedContentStore>();
        content = c.get();
        platform::ContentStore::Install(std::move(c));
        auto s = std::make_unique<platform::ScriptedStoreService>();
        store = s.get();
        platform::StoreService::Install(std::move(s));
        world = std::make_unique<World>();
        scenes::RegisterMoreGamesScene();
        MoreGames::onLoadSucceeded.Subscribe([this] { ++succeeded; });
        MoreGames::onLoadFailed.Subscribe([this] { ++failed; });
    }
    void TearDown() override {
        // The world goes first, while the services and folders its objects may use are still in
        // place.
        world.reset();
        // Drops the reachability a test may have forced, so that it doesn't leak into the next
        // one.
        engine::Application::InternetReachability(std::nullopt);
        MoreGames::onLoadSucceeded.Clear();
        MoreGames::onLoadFailed.Clear();
        MoreGames::ResetStatics();
        platform::ContentStore::Install(nullptr);
        platform::StoreService::Install(nullptr);
        engine::Folders::SetPersistentDataPath(previousData);
        engine::Folders::SetAssetsPath(previousAssets);
        engine::Resources::ClearCache();
    }

    // Adds to the files already served and removes none. An icon is stored under whatever name the
    // catalogue gives it, even "../x.png", so when such a name fails, a missing file isn't the
    // cause.
    void Serve(const json& catalogue) {
        content->files["moregames.json"] = catalogue.dump();
        for (const auto& g : catalogue["games"])
            if (g.contains("icon")) content->files[g["icon"].get<std::string>()] = Png();
    }

    // Loads and runs frames until the load has ended; false when it never did.
    bool LoadAndWait(const std::string& gameId = "pgrd") {
        MoreGames::Config config;
        config.gameId = gameId;
        // A refused load returns at once; waiting would only observe the state left by the earlier
        // one.
        if (!MoreGames::Load(config)) return false;
        for (int i = 0; i < 300 && MoreGames::IsLoading(); ++i)
            world->Frames(1);
        world->Frames(3);
        // True means the load has ended, not that it succeeded. Tests of bad catalogues expect
        // true here and then check IsLoaded().
        return !MoreGames::IsLoading();
    }
};

TEST_F(MoreGamesScreenTest, ShippedCatalogueLoadsWithItsFeaturedAppAndGrid) {
    // Serves files from the shipped folder instead of the in-memory map, so this test also breaks
    // when the real catalogue changes its order or number of apps.
    content->folder = Shipped / "MoreGames";
    ASSERT_TRUE(LoadAndWait());
    ASSERT_TRUE(MoreGames::IsLoaded());
    EXPECT_EQ(succeeded, 1);
    EXPECT_FALSE(MoreGames::Load({})) << "a second load while loaded changes nothing";
    MoreGames* screen = MoreGames::Instance();
    ASSERT_NE(screen, nullptr);
    // The ten displayed apps are split on screen: the first is featured and the other nine become
    // grid tiles, counted below.
    ASSERT_EQ(screen->DisplayedGames().size(), 10u);
    EXPECT_EQ(screen->DisplayedGames().front().gameId, "wgrv");
    EXPECT_EQ(screen->featuredTitle->text, "Word Grove");
    EXPECT_EQ(screen->titleBarText->text, "More games");
    int tiles = 0;
    for (engine::GameObject* child : screen->grid->gameObject()->Children())
        if (child->ActiveSelf() && child->GetComponent<MoreGamesSubGameElement>()) ++tiles;
    EXPECT_EQ(tiles, 9);
    EXPECT_EQ(screen->grid->constraintCount, 3)
        << "a 1080 x 1920 screen is less than 1.8 times as high as wide";

    // The news count: the catalogue's revision against the one last seen, reset into the data folder.
    EXPECT_EQ(MoreGames::GetNotificationCount(), 3);
    EXPECT_FALSE(MoreGames::IsVisible());
    // The result says whether anything changed: the second call finds the screen visible and
    // returns false.
    EXPECT_TRUE(MoreGames::Show());
    EXPECT_FALSE(MoreGames::Show());
    MoreGames::ResetNotificationCount();
    EXPECT_EQ(MoreGames::GetNotificationCount(), 0);
    auto state = json::parse(*engine::Files::ReadText(data.path / "moregames.json"));
    EXPECT_EQ(state["revision"], 3);
    int closed = 0;
    MoreGames::onClose.Subscribe([&] { ++closed; });
    EXPECT_TRUE(MoreGames::Close());
    EXPECT_FALSE(MoreGames::IsVisible());
    EXPECT_EQ(closed, 1);
    // The handler captures a local by reference, and TearDown clears only the two load events, so
    // it has to be removed before the test returns.
    MoreGames::onClose.Clear();
}

TEST_F(MoreGamesScreenTest, TapsLaunchInstalledAppsAndOpenStorePagesForTheOthers) {
    Serve(Small());
    store->installed.insert("net.pictogrid.bapp");
    ASSERT_TRUE(LoadAndWait());
    ASSERT_TRUE(MoreGames::IsLoaded());
    EXPECT_TRUE(MoreGames::IsGameInstalled("b"));
    EXPECT_FALSE(MoreGames::IsGameInstalled("a"));
    EXPECT_FALSE(MoreGames::IsGameInstalled("nobody"));
    std::vector<std::string> mainClicks, subClicks;
    MoreGames::onMainGameClick.Subscribe([&](const std::string& id) { mainClicks.push_back(id); });
    MoreGames::onSubGameClick.Subscribe([&](const std::string& id) { subClicks.push_back(id); });

    // "a" isn't installed, so this tap leads to its store page, while "b" is installed and gets
    // launched.
    MoreGames::Instance()->OnFeaturedClick();
    MoreGames::Instance()->OnSubGameClick("b");
    world->Frames(4);
    EXPECT_EQ(store->pages, std::vector<std::string>{"market://details?id=net.pictogrid.aapp"});
    EXPECT_EQ(store->launches, std::vector<std::string>{"net.pictogrid.bapp"});
    // One entry for two taps: the visit to the store page is tracked and the launch of the
    // installed app is not.
    EXPECT_EQ(content->tracked, std::vector<std::string>{"platform=google&gamefrom=pgrd&gameto=a"});
    EXPECT_EQ(mainClicks, std::vector<std::string>{"a"});
    EXPECT_EQ(subClicks, std::vector<std::string>{"b"});
    // These handlers hold references to the local vectors, and TearDown doesn't clear these
    // events.
    MoreGames::onMainGameClick.Clear();
    MoreGames::onSubGameClick.Clear();
}

// Runs the spoiled catalogues one after another in the same world, so each case also relies on the
// failure before it having unloaded the scene. Each failure must be reported exactly once.
TEST_F(MoreGamesScreenTest, ABadCatalogueFailsTheLoadAndUnloadsTheScreen) {
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        bool raw = false; // serve text that isn't JSON
    };
    const Case cases[] = {
        {"not JSON", [](json&) {}, true},
        {"two entries of one id", [](json& c) { c["games"].push_back(c["games"][1]); }},
        {"no english texts", [](json& c) { c["localisations"] = json::object(); }},
        {"no displayed apps", [](json& c) { c["games"][0].erase("displayedGameIds"); }},
        {"none displayable",
         [](json& c) {
             // Starts at 1 to leave this game's own entry intact; the load fails because no app is
             // left to show.
             for (int i = 1; i <= 3; ++i)
                 c["games"][i]["display"] = false;
         }},
        {"this game missing", [](json& c) { c["games"].erase(c["games"].begin()); }},
        {"no icon loads",
         [](json& c) {
             // One bad icon name drops just its app, but here it happens to all three, which
             // leaves nothing to display.
             for (int i = 1; i <= 3; ++i)
                 c["games"][i]["icon"] = "../x.png";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        succeeded = failed = 0;
        json catalogue = Small();
        c.spoil(catalogue);
        // Serve only adds files, so without this the icons of the previous case would still be
        // available.
        content->files.clear();
        Serve(catalogue);
        // Comes after Serve, which has just written a valid catalogue under the same name.
        if (c.raw) content->files["moregames.json"] = "{not json";
        ASSERT_TRUE(LoadAndWait());
        EXPECT_FALSE(MoreGames::IsLoaded());
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(succeeded, 0);
        world->Frames(3);
        EXPECT_FALSE(engine::SceneManager::IsLoaded(MoreGames::SceneName));
        EXPECT_EQ(MoreGames::Instance(), nullptr);
    }
    // A later load may try again.
    content->files.clear();
    Serve(Small());
    ASSERT_TRUE(LoadAndWait());
    EXPECT_TRUE(MoreGames::IsLoaded());
}

TEST_F(MoreGamesScreenTest, IconsAreCachedByVersionInAFolderOfTheirOwn) {
    Serve(Small());
    // "c"'s icon was cached at version 1 but its file is gone; "b" is cached and present.
    engine::Files::WriteText(data.path / "moregames.json",
                             R"({"games":{"b":{"iconVersion":1},"c":{"iconVersion":1}},"revision":5})");
    engine::Files::WriteText(data.path / MoreGames::IconFolder / "b.png", Png());
    ASSERT_TRUE(LoadAndWait());
    ASSERT_TRUE(MoreGames::IsLoaded());
    // Icons are requested with a query after the name, so the match is on a prefix such as
    // "a.png?". With position 0, rfind tests only the start of the string.
    auto fetchedIcon = [&](const std::string& name) {
        for (const std::string& f : content->fetched)
            if (f.rfind(name + "?", 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(fetchedIcon("a.png")) << "never cached";
    EXPECT_FALSE(fetchedIcon("b.png")) << "cached at the catalogue's version";
    EXPECT_TRUE(fetchedIcon("c.png")) << "the cached file is missing";
    EXPECT_TRUE(engine::Files::Exists(data.path / MoreGames::IconFolder / "c.png"));
    // The stored revision is 5 and the catalogue's is 2; the count stops at 0 instead of becoming
    // -3.
    EXPECT_EQ(MoreGames::GetNotificationCount(), 0)
        << "a stored revision above the catalogue's counts as seen";
}

TEST_F(MoreGamesScreenTest, AnIconNameThatIsNotAPlainFileNameDropsOnlyThatApp) {
    json catalogue = Small();
    Serve(catalogue);
    // Changed after Serve, so the other icons are still served and only the catalogue text is
    // replaced. Position 2 is "b", which leaves "a" and "c" on screen.
    catalogue["games"][2]["icon"] = "../prefs.sqlite";
    content->files["moregames.json"] = catalogue.dump();
    ASSERT_TRUE(LoadAndWait());
    ASSERT_TRUE(MoreGames::IsLoaded());
    std::vector<std::string> ids;
    for (const auto& g : MoreGames::Instance()->DisplayedGames())
        ids.push_back(g.gameId);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "c"}));
    // One level above the icon folder, where the name would have led if it had been joined to the
    // folder unchecked.
    EXPECT_FALSE(std::filesystem::exists(data.path / "prefs.sqlite"));
}

TEST_F(MoreGamesScreenTest, AnUnreadableLocalStateStartsAfresh) {
    engine::Files::WriteText(data.path / "moregames.json", "garbage");
    Serve(Small());
    ASSERT_TRUE(LoadAndWait());
    // Nothing counts as seen when the state can't be read, so the count is the catalogue's
    // revision, 2 - 0 = 2.
    EXPECT_EQ(MoreGames::GetNotificationCount(), 2) << "every revision counts as news again";
    auto state = json::parse(*engine::Files::ReadText(data.path / "moregames.json"));
    // The load itself replaces the unreadable file with valid JSON. Loading doesn't mark the news
    // as seen, so the revision stays 0.
    EXPECT_EQ(state["revision"], 0);
}

TEST_F(MoreGamesScreenTest, DeletingThePersistentDataRemovesTheStateFileToo) {
    Serve(Small());
    ASSERT_TRUE(LoadAndWait());
    MoreGames::ResetNotificationCount();
    ASSERT_TRUE(engine::Files::Exists(data.path / "moregames.json")); // written, or about to be
    // Has to forget the state in memory as well as the file: the count below goes from 0 back to
    // 2.
    MoreGames::Debug_DeletePersistentData();
    EXPECT_FALSE(std::filesystem::exists(data.path / "moregames.json"));
    EXPECT_EQ(MoreGames::GetNotificationCount(), 2) << "every revision is news again";
}

TEST_F(MoreGamesScreenTest, TheLoaderWaitsForANetworkAndStopsOnceLoaded) {
    Serve(Small());
    // Forced before the loader is added, so that it never sees a network in its first frames.
    engine::Application::InternetReachability(engine::NetworkReachability::NotReachable);
    auto* loader = world->Add<MoreGamesAssistant>("MoreGamesAssistant");
    world->Frames(30);
    EXPECT_FALSE(MoreGames::IsLoading()) << "no load without a network";
    EXPECT_TRUE(content->fetched.empty());
    engine::Application::InternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The loader starts the load by itself, so the test only runs frames. The count of 1
    // afterwards shows that it didn't load again in the frames left over.
    world->Frames(200);
    EXPECT_TRUE(MoreGames::IsLoaded());
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(loader->config.gameId, "pgrd");
    EXPECT_FALSE(loader->config.createEventSystemIfRequired);
}

TEST_F(MoreGamesScreenTest, TheTestScenesButtonsLoadInTheirLanguageOnceAndThenShow) {
    json catalogue = Small();
    // Only "a" gets French texts. It is the featured app, so its title shows which language the
    // button passed on.
    catalogue["games"][1]["localisations"]["french"] = {{"strings", {"Alpha en français"}}};
    Serve(catalogue);
    auto* object = engine::GameObject::Create("MoreGamesTest");
    auto* dev = object->AddComponent<MoreGamesDev>();
    auto* test = object->AddComponent<MoreGamesTest>();
    auto* french = engine::GameObject::Create("French", object)->AddComponent<engine::Button>();
    auto* show = engine::GameObject::Create("Show", object)->AddComponent<engine::Button>();
    // The references are set by hand before the first frame runs, because the objects are created
    // here and not by a scene.
    test->dev = dev;
    test->loadButtons = {{engine::Ref<engine::Button>(french), "french"}};
    test->showButton = show;
    world->Frames(2);
    EXPECT_TRUE(french->Interactable());
    EXPECT_FALSE(show->Interactable());
    french->Click();
    // LoadAndWait can't be used, since it would start a load of its own; here the click has to
    // start it.
    for (int i = 0; i < 300 && !MoreGames::IsLoaded(); ++i)
        world->Frames(1);
    world->Frames(1);
    ASSERT_TRUE(MoreGames::IsLoaded());
    EXPECT_EQ(MoreGames::Instance()->featuredTitle->text, "Alpha en français");
    EXPECT_FALSE(french->Interactable());
    EXPECT_TRUE(show->Interactable());
    show->Click();
    EXPECT_TRUE(MoreGames::IsVisible());
}

// Columns takes width, then height: landscape gives 4, a height of at least 1.8 times the width
// gives 2 (2340 / 1080 is about 2.17), and the portrait sizes below that give 3. Rows leaves out
// the featured app and rounds up, with a minimum of 1: for 5 apps in 3 columns, 4 tiles need 2
// rows.
TEST(MoreGamesRulesTest, GridColumnsAndRows) {
    EXPECT_EQ(MoreGames::Columns(1920, 1080), 4);
    EXPECT_EQ(MoreGames::Columns(1080, 2340), 2);
    EXPECT_EQ(MoreGames::Columns(1080, 1920), 3);
    EXPECT_EQ(MoreGames::Columns(1080, 1500), 3);
    EXPECT_EQ(MoreGames::Rows(8, 2), 4) << "1 featured and 7 in the grid";
    EXPECT_EQ(MoreGames::Rows(5, 3), 2);
    EXPECT_EQ(MoreGames::Rows(1, 3), 1) << "a featured app alone";
}

// A store URL is used only when it is a market page with nothing but a valid package id. Otherwise
// the page is built from the bundle id, and if that isn't a valid package either there is no page.
// The third case shows that an extra parameter is enough to reject a URL whose id is fine.
TEST(MoreGamesRulesTest, StorePagesOpenOnlyAsMarketPagesOfValidPackages) {
    struct Case {
        const char* url;
        const char* bundle;
        // Empty when neither the URL nor the bundle gives a page to open.
        std::optional<std::string> page;
    };
    const Case cases[] = {
        {"market://details?id=net.pictogrid.a", "", "market://details?id=net.pictogrid.a"},
        {"https://evil.example/x", "net.pictogrid.b", "market://details?id=net.pictogrid.b"},
        {"market://details?id=net.pictogrid.a&x=../y", "net.pictogrid.b",
         "market://details?id=net.pictogrid.b"},
        {"javascript:alert(1)", "not a package", std::nullopt},
        {"", "", std::nullopt},
    };
    for (const Case& c : cases) {
        MoreGames::Game g;
        g.googleStoreUrl = c.url;
        g.googleBundleId = c.bundle;
        EXPECT_EQ(g.StorePage(), c.page) << c.url;
    }
}

} // namespace
