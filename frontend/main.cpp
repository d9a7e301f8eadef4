// Entry point of the game: reads the command line, makes the player, boots the first scene and runs
// frames until asked to quit (or for --frames N frames).
#include "engine/app/AppServices.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "engine/io/Folders.h"
#include "foundation/StartupHooks.h"
#include "frontend/CommandLine.h"
#include "frontend/FrontEnd.h"
#include "online/CloudSettings.h"
#include "online/LocalSignInView.h"
#include "online/LocalSupportView.h"
#include "platform/analytics/LocalAnalyticsCore.h"
#include "platform/analytics/LocalAnalyticsEventService.h"
#include "platform/analytics/LocalEngineAnalyticsService.h"
#include "platform/attribution/LocalAttributionService.h"
#include "platform/consent/LocalConsentService.h"
#include "platform/crashreporter/LocalCrashReporter.h"
#include "platform/crosspromo/LocalContentStore.h"
#include "platform/gamebackend/LocalGameBackendService.h"
#include "platform/geolocation/LocalGeolocationService.h"
#include "platform/nativeads/LocalNativeAds.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/offerwall/LocalOfferWallService.h"
#include "platform/os/LocalOsServices.h"
#include "platform/remoteconfig/LocalRemoteConfigService.h"
#include "platform/social/LocalSocialService.h"
#include "platform/store/LocalStoreService.h"
#include "platform/supportdesk/LocalSupportDesk.h"
#include "platform/supportdesk/LocalSupportStores.h"
#include "platform/surveywall/LocalSurveyWallService.h"
#include "scenes/GameScenes.h"
#include "scenes/OpenPuzzleScene.h"
#include "scenes/WordBitsTestScene.h"
#include "telemetry/ConsentFormView.h"
#include "telemetry/Frbs.h"
#include "telemetry/PrivacyFlow.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int) {
    quitSignal = 1;
}

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A file-size limit reached is a failed write (EFBIG), handled like a full disk, not a kill.
    std::signal(SIGXFSZ, SIG_IGN);
}

// The boot scene the game starts with.
const char* const kBootScene = "Boot";

} // namespace

int main(int argc, char** argv) {
    auto parsed = CommandLine::Parse(argc, argv);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "pictogrid: %s\nTry 'pictogrid --help'.\n", parsed.error.c_str());
        return 2;
    }
    const CommandLineOptions& options = parsed.options;
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }

    InstallQuitSignals();
    engine::Debug::SetVerbose(options.verbose && engine::Application::IsDevelopmentBuild());
    engine::Player player;
    // Folders, the key-value store (flushed at shutdown), the launch link and links from a second start.
    using Outcome = engine::AppServices::Outcome;
    switch (engine::AppServices::Start(
        player, {options.dataDir, options.assetsDir, options.link, !options.headless, options.offline})) {
    case Outcome::Run:
        break;
    case Outcome::HandedOver:
        std::fputs("pictogrid: the game is already running on this data folder; the link went to it\n",
                   stderr);
        return 0;
    case Outcome::AlreadyRunning:
        std::fputs("pictogrid: the game is already running on this data folder; not starting a second one\n",
                   stderr);
        return 1;
    case Outcome::LockFailed:
        std::fprintf(stderr,
                     "pictogrid: not starting: %s, so another game on this data folder can't be ruled out\n",
                     engine::Application::SingleInstanceError().c_str());
        return 1;
    }
    // The outside services' desktop stand-ins keep their records in the data folder.
    auto analyticsCore = std::make_unique<platform::LocalAnalyticsCore>();
    player.AddFrameHook(engine::FramePhase::Input, [core = analyticsCore.get()] { core->FrameTick(); });
    platform::AnalyticsCore::Install(std::move(analyticsCore));
    platform::AnalyticsEventService::Install(std::make_unique<platform::LocalAnalyticsEventService>());
    platform::EngineAnalyticsService::Install(std::make_unique<platform::LocalEngineAnalyticsService>());
    platform::CrashReporter::Install(std::make_unique<platform::LocalCrashReporter>());
    platform::AttributionService::Install(std::make_unique<platform::LocalAttributionService>());
    platform::OsServices::Install(std::make_unique<platform::LocalOsServices>());
    std::optional<int> openedFrom;
    if (options.openedFromNotification) // an id past the service's range is one it never gave
        openedFrom = static_cast<int>(std::min<long>(*options.openedFromNotification, -1L + (1L << 31)));
    platform::NotificationService::Install(
        std::make_unique<platform::LocalNotificationService>(std::filesystem::path(), openedFrom));
    // Remote config on the desktop comes from a local file of keys and values; what was fetched and
    // activated is kept between runs, and the service is there once the analytics platform is.
    auto remoteConfig = std::make_unique<platform::LocalRemoteConfigService>(
        options.remoteConfig.empty() ? platform::LocalRemoteConfigService::DefaultFile()
                                     : std::filesystem::path(options.remoteConfig),
        platform::LocalRemoteConfigService::DefaultStateFile());
    remoteConfig->FollowAvailability([] {
        switch (Common::Frbs::App::CurrentState()) {
        case Common::Frbs::App::State::Initialising:
            return platform::RemoteConfigAvailability::Starting;
        case Common::Frbs::App::State::Available:
            return platform::RemoteConfigAvailability::Available;
        case Common::Frbs::App::State::Unavailable:
            break;
        }
        return platform::RemoteConfigAvailability::Unavailable;
    });
    platform::RemoteConfigService::Install(std::move(remoteConfig));
    // Adverts on the desktop are pretend ones on screen, set up by NativeAds.json in the data folder.
    {
        bool fromFile = false;
        const auto file = platform::NativeAdsSettings::DefaultFile();
        platform::NativeAdsSettings settings = platform::NativeAdsSettings::Read(file, &fromFile);
        engine::Debug::Log("[Main] Adverts: " + settings.Describe() +
                           (fromFile ? " (from " + file.string() + ")" : " (defaults)"));
        platform::NativeAdsService::Install(std::make_unique<platform::LocalNativeAds>(settings, &player));
    }
    // Where the player is and what they consented to: local stand-ins of the outside services.
    auto geolocation = std::make_unique<platform::LocalGeolocationService>(options.location);
    platform::ConsentService::Install(std::make_unique<platform::LocalConsentService>(
        platform::LocalConsentService::DefaultFile(), geolocation->Country()));
    platform::GeolocationService::Install(std::move(geolocation));
    platform::LocalConsentService::SetPresenter(&ConsentFormView::Present);
    // Sign-in and the cloud copy of progress: one account and its record in the cloud folder, which two
    // data folders can share (--cloud-dir). The sign-in is asked through the game's own dialog.
    {
        const std::filesystem::path cloud = options.cloudDir.empty()
                                                ? platform::LocalGameBackendService::DefaultFolder()
                                                : std::filesystem::path(options.cloudDir);
        auto settings = CloudSettings::Load();
        platform::SocialService::Install(std::make_unique<platform::LocalSocialService>(
            cloud, platform::LocalSocialService::DefaultRememberFile(), settings->socialAppId));
        platform::GameBackendService::Install(
            std::make_unique<platform::LocalGameBackendService>(cloud, settings->titleId));
        platform::LocalSocialService::SetPresenter(&LocalSignInView::Present);
    }
    StartupHooks::Set(StartupHooks::Hook::PrivacyFlow, [] {
        PrivacyFlow::RuntimeInitializeOnLoad();
        PrivacyFlow::ConsentInformationUpdate();
    });
    // The offer-wall partner's side of the player's account is kept in the data folder and its wall is
    // drawn over the game; its wrapper delivers the answers once a frame.
    platform::OfferWallService::Install(std::make_unique<platform::LocalOfferWallService>(
        platform::LocalOfferWallService::DefaultFile(), &player));
    // The survey-wall partner likewise: its sample wall over the game, its side in the data folder.
    platform::SurveyWallService::Install(std::make_unique<platform::LocalSurveyWallService>(
        platform::LocalSurveyWallService::DefaultFile(), &player));
    // The support desk: the game's own support screen; messages and reports go to support/outbox/ in the
    // data folder, attachments come from support/attachments/ there.
    platform::SupportDeskService::Install(std::make_unique<platform::LocalSupportDesk>());
    platform::SupportStores::Install(std::make_unique<platform::LocalSupportStores>());
    platform::LocalSupportDesk::SetPresenter(&LocalSupportView::Present);
    // Store pages are kept in the data folder; https pages open in the browser in a windowed run.
    platform::StoreService::Install(std::make_unique<platform::LocalStoreService>());
    // The label's catalogue of its other apps ships with the game (or comes from an https store when
    // Settings/MoreGamesSettings.json names one).
    platform::ContentStore::Install(std::make_unique<platform::LocalContentStore>(
        engine::Folders::AssetsPath() / "MoreGames", platform::LocalContentStore::LoadSettings()));
    // A signal only sets a flag; the quit itself runs on the main thread between frames.
    player.AddFrameHook(engine::FramePhase::Input, [&player] {
        if (quitSignal) player.RequestQuit();
    });

    frontend::FrontEnd::Options frontOptions{options.headless, options.screenshot, options.input,
                                             !options.fixedStep};
    if (options.screenSize)
        frontOptions.headlessSize = {float(options.screenSize->first), float(options.screenSize->second)};
    if (options.frames) frontOptions.lastFrame = *options.frames;
    frontend::FrontEnd frontEnd(player, frontOptions);
    if (!frontEnd.Start()) {
        if (!options.headless) std::fputs("pictogrid: no window could be opened (try --headless)\n", stderr);
        return 1;
    }

    scenes::GameScenes::Register(player);
    const char* firstScene = kBootScene;
    if (options.openPuzzle) {
        if (!OpenPuzzleScene::CatalogueHas(static_cast<int>(*options.openPuzzle))) {
            std::fprintf(
                stderr,
                "pictogrid: --open-puzzle: the catalogue has no puzzle %ld\nTry 'pictogrid --help'.\n",
                *options.openPuzzle);
            return 2;
        }
        OpenPuzzleScene::Register(static_cast<int>(*options.openPuzzle));
        firstScene = OpenPuzzleScene::Name;
    }
    if (!options.devScene.empty()) {
        scenes::RegisterWordBitsTestScene();
        firstScene = scenes::WordBitsTestSceneName;
    }
    if (!player.Boot(firstScene)) {
        engine::Debug::LogError("[Main] The boot scene could not be loaded");
        return 1;
    }

    // Development: the privacy flow's view or revoke popup, once its start flow is done.
    if (!options.privacyPopup.empty()) {
        player.AddFrameHook(engine::FramePhase::Input,
                            [which = options.privacyPopup, shown = false]() mutable {
                                PrivacyFlow* flow = PrivacyFlow::Instance();
                                if (shown || !flow || !PrivacyFlow::HasDoneOnStart()) return;
                                shown = true;
                                if (which == "view")
                                    flow->_ShowViewPopup();
                                else
                                    flow->_ShowRevokePopup();
                            });
    }

    if (options.frames) {
        player.RunFrames(static_cast<int>(*options.frames), options.fixedStep.value_or(1.0 / 60.0));
    } else {
        // A headless run on a virtual clock has no one watching: its frames go back to back.
        player.Run(options.fixedStep.value_or(0.0), !options.headless || options.realTime);
    }
    // the last frame's picture first, while the world it shows still stands
    bool shot = frontEnd.Finish();
    // The adverts' worker stops before the quit step stops the main-thread dispatcher.
    platform::NativeAdsService::Install(nullptr);
    platform::OfferWallService::Install(nullptr);
    platform::SurveyWallService::Install(nullptr);
    player.Quit();
    // The stand-ins' threads end before the program does.
    platform::AnalyticsCore::Install(nullptr);
    platform::SocialService::Install(nullptr);
    platform::GameBackendService::Install(nullptr);
    platform::SupportDeskService::Install(nullptr);
    if (const auto& failure = frontEnd.ScriptFailure()) {
        std::fprintf(stderr, "pictogrid: input script %s: %s\n", options.input.c_str(), failure->c_str());
        return 3;
    }
    return shot ? 0 : 1;
}
