// Entry point of the game: reads the command line, makes the player, boots the first scene and runs
// frames until asked to quit (or for --frames N frames).
#include "engine/app/AppServices.h"
#include "engine/core/Debug.h"
#include "engine/core/Player.h"
#include "frontend/CommandLine.h"
#include "frontend/FrontEnd.h"
#include "platform/remoteconfig/LocalRemoteConfigService.h"
#include "platform/store/LocalStoreService.h"
#include "scenes/GameScenes.h"
#include "scenes/OpenPuzzleScene.h"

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
    engine::Player player;
    // Folders, the key-value store (flushed at shutdown), the launch link and links from a second start.
    if (!engine::AppServices::Start(
            player, {options.dataDir, options.assetsDir, options.link, !options.headless, options.offline}))
        return 0;
    // Remote config on the desktop comes from a local file of keys and values.
    platform::RemoteConfigService::Install(std::make_unique<platform::LocalRemoteConfigService>(
        options.remoteConfig.empty() ? platform::LocalRemoteConfigService::DefaultFile()
                                     : std::filesystem::path(options.remoteConfig)));
    // Store pages are kept in the data folder; https pages open in the browser in a windowed run.
    platform::StoreService::Install(std::make_unique<platform::LocalStoreService>());
    // A signal only sets a flag; the quit itself runs on the main thread between frames.
    player.AddFrameHook(engine::FramePhase::Input, [&player] {
        if (quitSignal) player.RequestQuit();
    });

    frontend::FrontEnd frontEnd(player, {options.headless, options.screenshot, options.input});
    if (!frontEnd.Start()) {
        if (!options.headless) std::fputs("pictogrid: no window could be opened (try --headless)\n", stderr);
        return 1;
    }

    scenes::GameScenes::Register(player);
    const char* firstScene = kBootScene;
    if (options.openPuzzle) {
        OpenPuzzleScene::Register(static_cast<int>(*options.openPuzzle));
        firstScene = OpenPuzzleScene::Name;
    }
    if (!player.Boot(firstScene)) {
        engine::Debug::LogError("[Main] The boot scene could not be loaded");
        return 1;
    }

    if (options.frames) {
        player.RunFrames(static_cast<int>(*options.frames), options.fixedStep.value_or(1.0 / 60.0));
    } else {
        player.Run(options.fixedStep.value_or(0.0));
    }
    // the last frame's picture first, while the world it shows still stands
    bool shot = frontEnd.Finish();
    player.Quit();
    return shot ? 0 : 1;
}
