// The desktop's pretend advert as the player sees it: drawn above the game's own canvases, and closed by
// an input script that taps its close button by name while the game's input is off.
#include "frontend/FrontEnd.h"
#include "frontend/PngFile.h"
#include "platform/nativeads/LocalNativeAds.h"
#include "support/WavWriter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Player.h"
#include "engine/io/Folders.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

using namespace engine;

namespace {

// Counts how often an advert was dismissed and ignores the other callbacks. The mutex guards the
// count, so onAdDismissed may run on a different thread from the one that calls Count.
class Dismissals : public platform::NativeAdsAdEventCallback {
public:
    int Count() {
        std::lock_guard lock(mutex);
        return dismissed;
    }
    void onAdLoaded(const std::string&, const std::string&) override {}
    void onAdFailedToLoad(const std::string&, const std::string&) override {}
    void onAdShown(const std::string&, const std::string&, const std::string&) override {}
    void onAdShowFailed(const std::string&, const std::string&, const std::string&,
                        const std::string&) override {}
    void onAdClicked(const std::string&, const std::string&, const std::string&) override {}
    void onAdDismissed(const std::string&, const std::string&, const std::string&) override {
        std::lock_guard lock(mutex);
        ++dismissed;
    }
    void onAdImpressionRegistered(const std::string&, const std::string&, const std::string&,
                                  const std::string&, std::optional<double>, const std::string&) override {}
    void onAdRewarded(const std::string&, const std::string&, const std::string&, const std::string&,
                      double) override {}
    void onAdExpanded(const std::string&, const std::string&, const std::string&) override {}
    void onAdCollapsed(const std::string&, const std::string&, const std::string&) override {}

private:
    std::mutex mutex;
    int dismissed = 0;
};

} // namespace

TEST(NativeAdsOverlayThreadsTest, TheAdvertCoversTheGameAndAScriptClosesItByNameWithInputOff) {
    testsupport::TempFolder dir{"native-ads"};
    Display::Reset();
    // The assets path and the resource cache outlive a test, so the cache is emptied whenever the
    // path changes; otherwise entries loaded under the earlier path could be found again.
    Folders::SetAssetsPath(std::filesystem::path(PICTOGRID_BINARY_DIR) / "assets");
    Resources::ClearCache();
    {
        // Declared first in this block so that it is destroyed last: both the adverts and the
        // front end are handed this player.
        Player player;
        // The game's own canvas: white all over, its input switched off as for a playing advert.
        auto* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        // A high order for the game's canvas: the corner pixel read below is dark only if the
        // advert's overlay is drawn above it.
        root->AddComponent<Canvas>()->sortingOrder = 1000;
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        root->AddComponent<GraphicRaycaster>();
        auto* page = GameObject::Create("Page", root);
        page->AddComponent<RectTransform>()->Stretch();
        page->AddComponent<Image>()->color = Color::White();
        // With the event system off, the scripted tap has to reach the close button without the
        // game's own input.
        GameObject::Create("EventSystem")->AddComponent<EventSystem>()->Enabled(false);

        platform::NativeAdsSettings settings;
        settings.loadSeconds = 0.1;
        settings.advertSeconds = 0.5;
        auto ads = std::make_unique<platform::LocalNativeAds>(settings, &player);
        auto dismissals = std::make_shared<Dismissals>();
        ads->createAd("4R", dismissals);
        ads->loadAd("4R");

        auto script = dir.Path() / "advert.txt";
        // The script's frames include the ten run before the advert is shown. Frame 20 is thus the
        // tenth with the advert up, the tap follows at 50, and the second picture at 53 leaves a
        // few frames for the overlay to go. The temporary stream closes at the end of this
        // statement, so the file is complete before the front end gets its path.
        std::ofstream(script) << "20 screenshot " + (dir.Path() / "advert.png").string() +
                                     "\n"
                                     "50 tap NativeAdOverlay/Close\n"
                                     "53 screenshot " +
                                     (dir.Path() / "after.png").string() + "\n";
        frontend::FrontEnd front(player, {true, {}, script});
        ASSERT_TRUE(front.Start());
        // Loading takes 0.1 seconds of settings time, so frames have to run before isReady can be
        // expected to hold.
        player.RunFrames(10);
        ASSERT_TRUE(ads->isReady("4R"));
        ASSERT_TRUE(ads->showAd("4R", "hint", std::nullopt));
        Debug::SetConsoleEnabled(false);
        // Together with the first ten this makes 60 frames, enough to pass the script's last line
        // at 53.
        player.RunFrames(50);
        Debug::SetConsoleEnabled(true);
        EXPECT_EQ(dismissals->Count(), 1);
        EXPECT_EQ(ads->Overlay(), nullptr);

        auto advert = frontend::PngFile::Read(dir.Path() / "advert.png");
        auto after = frontend::PngFile::Read(dir.Path() / "after.png");
        ASSERT_TRUE(advert && after);
        // The backdrop's dark blue at a corner over the white page, and the page again once closed.
        const std::uint32_t corner = advert->GetPixel(4, 4), later = after->GetPixel(4, 4);
        // The top byte of a pixel is its red: close to 255 on the white page and low in the dark
        // blue backdrop, so this one channel tells the two apart.
        EXPECT_LT(corner >> 24, 60u);
        EXPECT_GT(later >> 24, 240u);
        // Ends the adverts while the front end still exists; left to the end of the block, front
        // would go first, as locals are destroyed in reverse order.
        ads.reset();
    }
    Folders::SetAssetsPath({});
    Resources::ClearCache();
    Display::Reset();
}
