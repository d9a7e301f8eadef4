#include "scenes/MainScene.h"

#include "scenes/BonusLayout.h"
#include "scenes/HomeScreenLayout.h"
#include "scenes/MapLayout.h"
#include "scenes/MoreGamesScene.h"
#include "scenes/OfferWallScene.h"
#include "scenes/OnlineManagers.h"
#include "scenes/OnlineViews.h"
#include "scenes/Popups.h"
#include "scenes/PuzzleScreenLayout.h"
#include "scenes/RewardsLayout.h"
#include "scenes/SceneBuilding.h"
#include "scenes/Screens.h"
#include "scenes/SplitWordLayout.h"
#include "scenes/StickersLayout.h"
#include "scenes/SupportDeskManagers.h"
#include "scenes/SurveyWallScene.h"
#include "scenes/TopBarLayout.h"
#include "scenes/TutorialLayout.h"

#include "ads/AdWrapper.h"
#include "ads/Ads.h"
#include "ads/Banners.h"
#include "ads/Interstitials.h"
#include "ads/QAdsController.h"
#include "ads/QAdsGoogleCMP.h"
#include "ads/SHOfferVideoToUnlock.h"
#include "ads/VideoAdsThrottle.h"
#include "devtools/ControlPanelCreator.h"
#include "economy/AskForReview.h"
#include "economy/ChapterRewards.h"
#include "economy/Currency.h"
#include "economy/DailyReward.h"
#include "economy/Economy.h"
#include "economy/Sale.h"
#include "economy/StickerCollection.h"
#include "economy/WOTD.h"
#include "foundation/Main.h"
#include "foundation/Settings.h"
#include "foundation/audio/Music.h"
#include "foundation/audio/MusicPlayer.h"
#include "foundation/audio/Sfx.h"
#include "foundation/audio/SfxPlayer.h"
#include "foundation/config/RemoteConfig.h"
#include "foundation/config/SegmentTesting.h"
#include "foundation/device/AppHistory.h"
#include "foundation/device/NewDay.h"
#include "foundation/save/GameConfig.h"
#include "foundation/save/GameSave.h"
#include "foundation/text/StringTable.h"
#include "puzzle/BonusPuzzles.h"
#include "puzzle/Map.h"
#include "puzzle/Map2.h"
#include "puzzle/Progress.h"
#include "puzzle/Puzzles.h"
#include "puzzle/SHPuzzles.h"
#include "puzzle/UIMap.h"
#include "puzzle/UIMap2.h"
#include "puzzle/UIPuzzle.h"
#include "puzzle/UIPuzzleScreen.h"
#include "telemetry/Analytics.h"
#include "telemetry/AnalyticsEventLogger.h"
#include "telemetry/InternalAnalytics.h"
#include "telemetry/LocalNotifications.h"
#include "telemetry/NotificationAssistant.h"
#include "ui/UIHomeScreen.h"
#include "ui/UIMain.h"
#include "ui/UIMenuBar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Transform.h"

namespace scenes {

namespace {

template <class T> T* Manager(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

} // namespace

void BuildMainManagers() {
    // Data owners; each class's execution order puts its start step before the views' start steps:
    // GameSave, SegmentTesting, RemoteConfig and GameConfig, Settings, then the maps and catalogues,
    // then Progress, Economy and Currency.
    Manager<GameSave>("GameSave");
    Manager<SegmentTesting>("SegmentTesting");
    Manager<RemoteConfig>("RemoteConfig");
    Manager<GameConfig>("GameConfig");
    Manager<Settings>("Settings");
    Manager<AppHistory>("AppHistory");
    Manager<NewDay>("NewDay");
    BuildSupportDeskManagers();
    Manager<Map>("Map");
    Manager<Map2>("Map2");
    Manager<Puzzles>("Puzzles");
    Manager<SHPuzzles>("SHPuzzles");
    Manager<Progress>("Progress");
    Manager<Economy>("Economy");
    Manager<Currency>("Currency");
    Manager<ChapterRewards>("ChapterRewards");
    Manager<BonusPuzzles>("BonusPuzzles");
    Manager<DailyReward>("DailyReward");
    Manager<Sale>("Sale");
    Manager<AskForReview>("AskForReview");
    Manager<WOTD>("WOTD");
    Manager<StickerCollection>("StickerCollection");
    // The event facade finds its logger on its own object; both wake before the launch statistics start.
    auto* analytics = engine::GameObject::Create("Analytics");
    analytics->AddComponent<AnalyticsEventLogger>();
    analytics->AddComponent<Analytics>();
    Manager<InternalAnalytics>("InternalAnalytics");
    // After the launch statistics, whose first-launch version the permission flow reads.
    Manager<NotificationAssistant>("NotificationAssistant");
    Manager<LocalNotifications>("LocalNotifications");
    Manager<StringTable>("StringTable");
    Manager<Interstitials>("Interstitials");
    Manager<Ads>("Ads");
    Manager<QAdsController>("QAdsController");
    // The ad module's consent form; only the ad page of the control panel asks it to show.
    Manager<QAdsGoogleCMP>("QAdsGoogleCMP");
    Manager<AdWrapper>("AdWrapper");
    Manager<Banners>("Banners");
    Manager<VideoAdsThrottle>("VideoAdsThrottle");
    Manager<SHOfferVideoToUnlock>("SHOfferVideoToUnlock");
    BuildOfferWallManagers();
    BuildSurveyWallManagers();
    BuildOnlineManagers();
    BuildCrossPromoManagers();

    auto* music = engine::GameObject::Create("Music");
    music->AddComponent<engine::AudioSource>()->Loop(true);
    music->AddComponent<MusicPlayer>()->AddClips({"BackgroundMusic"});
    music->AddComponent<Music>();
    auto* sfx = engine::GameObject::Create("Sfx");
    sfx->AddComponent<engine::AudioSource>();
    sfx->AddComponent<SfxPlayer>()->AddClips(Sfx::ClipNames());
    sfx->AddComponent<Sfx>();

    Manager<Main>("Main");
    // Makes the testers' control panel in development builds (F12 or three fingers open it).
    Manager<ControlPanelCreator>("ControlPanelCreator")->systemControlPanels =
        ControlPanelCreator::StockPages();
}

static void BuildMaps(UIHomeScreen* home) {
    engine::GameObject* area = HomeScreenLayout::MapArea(home);
    if (!area) return;
    // The classic map takes the place of the home screen's plain chapter view.
    for (engine::GameObject* child : area->Children())
        if (child->Name() == "ChapterButtons") {
            child->SetActive(false);
            engine::GameObject::Destroy(child);
        }
    home->SetMaps(MapLayout::Build(area), SplitWordLayout::BuildMap(area));
}

void BuildMainViews(engine::GameObject* canvas) {
    // Each screen starts hidden; the root UI shows the first one. Drawing order is sibling order: the
    // screens, then the top bar over them, then the popups, then the coins and tokens that fly to the
    // counters over everything.
    UIPuzzle* puzzle = PuzzleScreenLayout::Build(canvas);
    Screens screens = BuildScreens(canvas, puzzle ? puzzle->GetComponent<UIPuzzleScreen>() : nullptr);
    BuildMaps(screens.homeScreen);
    // The found overlay plays over the crossword, inside the screen's body.
    if (engine::GameObject* body = puzzle ? puzzle->gameObject()->Find("Body") : nullptr) {
        StickersLayout::FoundOverlay(body, engine::FindObjectOfType<StickerCollection>(true));
        BonusLayout::FoundOverlay(body, engine::FindObjectOfType<BonusPuzzles>(true));
    }
    UIMenuBar* bar = TopBarLayout::Build(canvas);
    BuildPopups(canvas);
    WireOnlineViews();
    auto counter = [](const engine::Ref<engine::Button>& pill) {
        return pill ? engine::Transform::Of(pill->gameObject()) : nullptr;
    };
    RewardsLayout::Build(canvas, bar ? counter(bar->coinsButton) : nullptr,
                         bar ? counter(bar->tokensButton) : nullptr);
    canvas->AddComponent<UIMain>();
    // The tutorial's speech panel is drawn above the screens and popups.
    TutorialLayout::Build(MakeCanvas("TutorialCanvas", 50));
}

void BuildMainScene(engine::Scene& /*scene*/) {
    BuildMainManagers();
    BuildMainViews(MakeCanvas("Canvas", 0));
}

} // namespace scenes
