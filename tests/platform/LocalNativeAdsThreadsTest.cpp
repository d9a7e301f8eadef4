/*
 * Plays the pretend advert SDK on the scene's stepped clock and checks the events it sends and the
 * objects it puts on screen. The fixture makes a LocalNativeAds with three adverts that share one
 * Recorder; a test loads an advert, steps past its load time, shows it and compares the recorded
 * text. Load results come from a worker thread while the test reads on its own, so the Recorder
 * locks around its lists. The settings test needs no adverts and reads small JSON files from the
 * fixture's folder instead.
 */
#include "platform/nativeads/LocalNativeAds.h"

#include "engine/ui/UITestScene.h"

#include "game/LogCapture.h"

#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <mutex>
#include <thread>

using platform::LocalNativeAds;
using platform::NativeAdsSettings;

namespace {

// Every event the pretend SDK sends, as text, with the thread that brought it.
class Recorder : public platform::NativeAdsAdEventCallback {
public:
    // Returns a copy made under the lock, so a test can compare it while the worker adds more.
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex);
        return events;
    }
    // Entry i is the thread that brought event i of Events(), as Add appends to both lists under
    // one lock.
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(mutex);
        return threads;
    }
    // Empties both lists together, which keeps their indexes matched.
    void Clear() {
        std::lock_guard lock(mutex);
        events.clear();
        threads.clear();
    }

    void onAdLoaded(const std::string& id, const std::string&) override { Add("loaded " + id); }
    void onAdFailedToLoad(const std::string& id, const std::string& e) override {
        Add("load failed " + id + " " + e);
    }
    void onAdShown(const std::string& id, const std::string&, const std::string&) override {
        Add("shown " + id);
    }
    void onAdShowFailed(const std::string& id, const std::string&, const std::string&,
                        const std::string&) override {
        Add("show failed " + id);
    }
    void onAdClicked(const std::string& id, const std::string&, const std::string&) override {
        Add("clicked " + id);
    }
    // The entry is recorded here and left out of the shown and clicked texts, so a test can see
    // that the name passed to showAd comes back when the advert closes.
    void onAdDismissed(const std::string& id, const std::string& entry, const std::string&) override {
        Add("dismissed " + id + " " + entry);
    }
    void onAdImpressionRegistered(const std::string& id, const std::string&, const std::string&,
                                  const std::string& currency, std::optional<double>,
                                  const std::string& unit) override {
        Add("impression " + id + " " + currency + " " + unit);
    }
    void onAdRewarded(const std::string& id, const std::string&, const std::string&, const std::string&,
                      double) override {
        Add("rewarded " + id);
    }
    void onAdExpanded(const std::string& id, const std::string&, const std::string&) override {
        Add("expanded " + id);
    }
    void onAdCollapsed(const std::string& id, const std::string&, const std::string&) override {
        Add("collapsed " + id);
    }

private:
    void Add(std::string text) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(text));
        threads.push_back(std::this_thread::get_id());
    }
    std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

class LocalNativeAdsThreadsTest : public uitest::UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        // The cache is cleared after the path is set, so that nothing loaded earlier from another
        // path is served.
        engine::Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_SOURCE_DIR) / "assets");
        engine::Resources::ClearCache();
        // The test's own name is part of the folder's, which keeps the tests of this fixture out
        // of each other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("native-ads-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    // The adverts go first: they were given a pointer to the player and keep objects in the scene
    // that UIScene's own teardown ends.
    void TearDown() override {
        ads.reset();
        std::filesystem::remove_all(folder);
        UIScene::TearDown();
    }
    void Make(NativeAdsSettings settings = {}) {
        ads = std::make_unique<LocalNativeAds>(settings, &player);
        // One recorder serves all three ids, so Events() is a single sequence in which the order
        // between adverts can be checked.
        for (const char* id : {"1B", "2I", "4R"})
            ads->createAd(id, recorder);
    }
    // A tap as a finger makes it: down on one frame, up on the next.
    void TapOn(engine::GameObject* object) {
        // The centre is worked out once, before the press, so press and release land on the same
        // point even if the object moves or goes away.
        auto center = object->GetComponent<engine::RectTransform>()->WorldRect().Center();
        engine::Input::Instance()->PointerDown(0, center);
        Step();
        engine::Input::Instance()->PointerUp(0, center);
        Step();
    }
    // Rounds to whole frames at 60 a second: 0.9 s is 54 frames and 0.2 s is 12. Plain truncation
    // could lose a frame to a product just under a whole number.
    void Seconds(double s) { Step(static_cast<int>(std::lround(s * 60))); }

    std::filesystem::path folder;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::unique_ptr<LocalNativeAds> ads;
    LogCapture log;
};

} // namespace

// A file is taken whole or not at all: one bad value gives the defaults for everything and a
// single warning. A missing file gives the defaults in silence, and keys a good file leaves out
// keep their defaults.
TEST_F(LocalNativeAdsThreadsTest, SettingsComeFromTheFileOrTheDefaults) {
    struct Case {
        const char* name;
        const char* text; // null: no file
        bool fromFile;
        double interstitialFill, loadSeconds, advertSeconds;
        bool warns;
    };
    const Case cases[] = {
        {"missing", nullptr, false, 1, 1, 5, false},
        {"no interstitial fill", R"({"fillRate": {"interstitial": 0}, "loadSeconds": 2.5})", true, 0, 2.5, 5,
         false},
        {"advert length", R"({"advertSeconds": 8})", true, 1, 1, 8, false},
        {"malformed", R"({"fillRate": )", false, 1, 1, 5, true},
        {"not an object", R"([1, 2])", false, 1, 1, 5, true},
        {"a text for a number", R"({"loadSeconds": "3"})", false, 1, 1, 5, true},
        {"a fill past 1", R"({"fillRate": {"banner": 2}})", false, 1, 1, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / "NativeAds.json";
        // Clears what the case before wrote, so the case with no text really finds no file.
        std::filesystem::remove(file);
        if (c.text) {
            ASSERT_TRUE(engine::Files::WriteText(file, c.text));
        }
        log.lines.clear();
        // Starts as true, so the cases that expect false pass only if Read writes to it.
        bool fromFile = true;
        NativeAdsSettings settings = NativeAdsSettings::Read(file, &fromFile);
        EXPECT_EQ(fromFile, c.fromFile);
        EXPECT_EQ(settings.interstitialFill, c.interstitialFill);
        EXPECT_EQ(settings.loadSeconds, c.loadSeconds);
        EXPECT_EQ(settings.advertSeconds, c.advertSeconds);
        // No case sets the banner's period, so the default must come through each time.
        EXPECT_EQ(settings.bannerRefreshSeconds, 30);
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.warns ? 1 : 0);
        if (c.warns) {
            EXPECT_TRUE(log.Contains("[NativeAdsSettings]"));
        }
    }
}

TEST_F(LocalNativeAdsThreadsTest, LoadsFillByTheirRateAfterTheLoadTimeFromTheWorker) {
    NativeAdsSettings settings;
    settings.interstitialFill = 0;
    // A rate of a half is not left to chance here: the first load finds nothing and the second one
    // fills, as the two rounds below expect.
    settings.rewardedVideoFill = 0.5;
    Make(settings);
    EXPECT_TRUE(ads->loadAd("2I"));
    EXPECT_TRUE(ads->loadAd("4R"));
    // An id that was never created is refused by the return value alone; the events below hold
    // nothing for it.
    EXPECT_FALSE(ads->loadAd("2Unknown"));
    // The two waits lie on either side of the default load time of 1 s: 54 frames bring nothing,
    // and at 66 both answers are in.
    Seconds(0.9);
    EXPECT_TRUE(recorder->Events().empty());
    Seconds(0.2);
    EXPECT_EQ(recorder->Events(),
              (std::vector<std::string>{"load failed 2I No fill", "load failed 4R No fill"}));
    // The answer arrives on a thread other than the one stepping the scene, so a callback must not
    // assume it runs on the test's thread.
    EXPECT_NE(recorder->Threads()[0], std::this_thread::get_id());
    EXPECT_FALSE(ads->isReady("2I"));
    ads->loadAd("4R");
    Seconds(1.1);
    EXPECT_EQ(recorder->Events().back(), "loaded 4R");
    EXPECT_TRUE(ads->isReady("4R"));
}

TEST_F(LocalNativeAdsThreadsTest, TheRewardedAdvertCountsDownRewardsThenClosesOnATapWithInputOff) {
    Make();
    ads->loadAd("4R");
    Seconds(1.1);
    ASSERT_TRUE(ads->isReady("4R"));
    recorder->Clear();
    // The game switches its input off while an advert plays.
    events->Enabled(false);
    ASSERT_TRUE(ads->showAd("4R", "hint", std::nullopt));
    EXPECT_FALSE(ads->showAd("4R", "hint", std::nullopt)); // one advert at a time
    engine::GameObject* overlay = ads->Overlay();
    ASSERT_NE(overlay, nullptr);
    Step();
    EXPECT_EQ(recorder->Events(), (std::vector<std::string>{"shown 4R", "impression 4R USD R"}));
    // Above every other canvas.
    for (engine::Canvas* other : engine::Canvas::RootCanvases())
        if (other->gameObject() != overlay) {
            // Strictly lower, since an equal order would not guarantee that the advert is on top.
            EXPECT_LT(other->sortingOrder, overlay->GetComponent<engine::Canvas>()->sortingOrder);
        }
    engine::GameObject* close = overlay->Find("Close");
    auto* countdown = overlay->Find("Advert/Countdown")->GetComponent<engine::Text>();
    EXPECT_FALSE(close->ActiveSelf());
    EXPECT_EQ(countdown->text, "5");
    // One frame and 2.5 s leave about 2.48 s of the 5, and the countdown rounds up, so it reads 3.
    Seconds(2.5);
    EXPECT_EQ(countdown->text, "3");
    // A tap on the advert is a click; no close yet.
    TapOn(overlay->Find("Advert/Art"));
    EXPECT_EQ(recorder->Events().back(), "clicked 4R");
    // Frames since the show: 1 + 150 + 2 for the tap + 150 = 303, or 5.05 s, just past the
    // advert's 5.
    Seconds(2.5);
    EXPECT_TRUE(close->ActiveSelf());
    EXPECT_EQ(recorder->Events().back(), "rewarded 4R");
    TapOn(close);
    EXPECT_EQ(ads->Overlay(), nullptr);
    EXPECT_EQ(recorder->Events().back(), "dismissed 4R hint");
    // A showing uses up the load, so the next one needs a loadAd of its own.
    EXPECT_FALSE(ads->isReady("4R"));
}

TEST_F(LocalNativeAdsThreadsTest, AnInterstitialHasNoRewardAndAShowWithoutALoadFails) {
    Make();
    // The call itself answers true although nothing was loaded; the failure comes as an event.
    EXPECT_TRUE(ads->showAd("2I", "home", std::nullopt));
    Step();
    EXPECT_EQ(recorder->Events(), std::vector<std::string>{"show failed 2I"});
    EXPECT_EQ(ads->Overlay(), nullptr);
    ads->loadAd("2I");
    Seconds(1.1);
    ads->showAd("2I", "home", std::nullopt);
    // Just past the default advert length of 5 s, when the close button can be used.
    Seconds(5.1);
    // The close button takes a press and release in one frame, as every other button does, also when the
    // pointer jumped onto it in that frame.
    auto close = ads->Overlay()->Find("Close")->GetComponent<engine::RectTransform>()->WorldRect().Center();
    // The first move puts the pointer away from the button, so that the second is a real jump
    // within the same frame.
    engine::Input::Instance()->PointerMove(0, {1, 1});
    engine::Input::Instance()->PointerMove(0, close);
    engine::Input::Instance()->PointerDown(0, close);
    engine::Input::Instance()->PointerUp(0, close);
    Step();
    // The whole sequence is compared, so a "rewarded" event anywhere in it would fail the test.
    EXPECT_EQ(recorder->Events(), (std::vector<std::string>{"show failed 2I", "loaded 2I", "shown 2I",
                                                            "impression 2I USD I", "dismissed 2I home"}));
}

TEST_F(LocalNativeAdsThreadsTest, TheBannerStripSitsAtItsLayoutAndReloadsEveryRefreshPeriod) {
    Make();
    ads->loadAd("1B");
    Seconds(1.1);
    ASSERT_TRUE(ads->showBanner("1B", "", 1, 320, 50));
    Step();
    engine::GameObject* banner = ads->Banner();
    ASSERT_NE(banner, nullptr);
    auto* strip = banner->Find("Strip")->GetComponent<engine::RectTransform>();
    // The 320 x 50 asked for comes out three times as large on the 1080-wide canvas.
    EXPECT_EQ(strip->SizeDelta(), engine::Vector2(960, 150));
    // Layout 1 anchors the strip at the middle of the width, with y at 1.
    EXPECT_EQ(strip->AnchorMin(), engine::Vector2(0.5f, 1));
    auto* number = banner->Find("Strip/Number")->GetComponent<engine::Text>();
    EXPECT_EQ(number->text, "1");
    recorder->Clear();
    // With the step after the show this is 1789 frames, or 29.82 s, still short of the 30 s
    // period; the next 18 frames bring it to 30.12 s.
    Seconds(29.8);
    EXPECT_TRUE(recorder->Events().empty());
    Seconds(0.3);
    EXPECT_EQ(recorder->Events(), (std::vector<std::string>{"loaded 1B", "shown 1B", "impression 1B USD B"}));
    // The same Text object is read again, so the reload updates the strip in place instead of
    // building another.
    EXPECT_EQ(number->text, "2");
    EXPECT_TRUE(ads->hideBanner("1B"));
    // Hiding only deactivates the strip, so the pointer can still be read here; after removeBanner
    // it must not be.
    EXPECT_FALSE(banner->ActiveSelf());
    // "2I" was created but is not the banner on show, so there is nothing to hide and the answer
    // is false.
    EXPECT_FALSE(ads->hideBanner("2I"));
    EXPECT_TRUE(ads->removeBanner("1B"));
    Step();
    EXPECT_EQ(ads->Banner(), nullptr);
}
