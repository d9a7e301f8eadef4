/*
 * Builds a table of the label's apps in Awake and answers questions about it: store address,
 * package id, and whether an app is installed or can be shown. The other methods read gameInfo
 * through GetInfo or directly, so they find nothing until Awake has run. An app left out of the
 * table cannot be shown in the store. Opening a page and checking for an installed package both go
 * through the platform store service.
 */
#include "online/CrossPromo.h"

#include "devtools/CP.h"

#include "platform/store/StoreService.h"

#include "engine/core/Debug.h"
#include "engine/gui/Gui.h"

#include <algorithm>

namespace {

struct GameRow {
    CrossPromo::Game game;
    const char* name;
    const char* code;
};

constexpr GameRow Rows[] = {
    {CrossPromo::Game::PuzzleKite, "PuzzleKite", "puzzlekite"},
    {CrossPromo::Game::WordGrove, "WordGrove", "wordgrove"},
    {CrossPromo::Game::LetterFall, "LetterFall", "letterfall"},
    {CrossPromo::Game::TileHarbor, "TileHarbor", "tileharbor"},
    {CrossPromo::Game::QuizMeadow, "QuizMeadow", "quizmeadow"},
    {CrossPromo::Game::ClueLantern, "ClueLantern", "cluelantern"},
    {CrossPromo::Game::WordOrchard, "WordOrchard", "wordorchard"},
    {CrossPromo::Game::Pictogrid, "Pictogrid", "pictogrid"},
    {CrossPromo::Game::LetterLoom, "LetterLoom", "letterloom"},
    {CrossPromo::Game::GridHarvest, "GridHarvest", "gridharvest"},
    {CrossPromo::Game::SpellPebble, "SpellPebble", "spellpebble"},
};

// Null for a value with no row; GameName then falls back to the number and PackageId to an empty
// string.
const GameRow* RowOf(CrossPromo::Game game) {
    for (const GameRow& row : Rows)
        if (row.game == game) return &row;
    return nullptr;
}

constexpr const char* PackagePrefix = "net.pictogrid.";

} // namespace

std::string CrossPromo::GameName(Game game) {
    if (const GameRow* row = RowOf(game)) return row->name;
    return std::to_string(static_cast<int>(game));
}

std::string CrossPromo::PackageId(Game game) {
    if (const GameRow* row = RowOf(game)) return std::string(PackagePrefix) + row->code;
    return {};
}

void CrossPromo::Awake() {
    Singleton<CrossPromo>::Awake();
    // Cleared first so that a repeated Awake rebuilds the table from the current exclusions and
    // leaves no old entries behind.
    gameInfo.clear();
    for (int value = 1; value <= GameCount; ++value) {
        Game game = static_cast<Game>(value);
        // An excluded app gets no entry at all, so GetInfo returns null for it and
        // CanShowGameInAppStore refuses it.
        if (std::find(google.excludeGames.begin(), google.excludeGames.end(), game) !=
            google.excludeGames.end())
            continue;
        Info info;
        info.game = game;
        info.bundleId = PackageId(game);
        info.url = "market://details?id=" + info.bundleId;
        // The store service has to exist by now: without it the app is recorded as not installed,
        // and the answer is not asked for again later.
        info.isInstalled = AndroidIsAppInstalled::IsAppInstalled(info.bundleId);
        gameInfo[game] = info;
    }
}

void CrossPromo::Start() {
    Singleton<CrossPromo>::Start();
}

// The pointer refers to an entry inside the map and stays valid until Awake clears the table, so
// callers should not keep it beyond that.
const CrossPromo::Info* CrossPromo::GetInfo(Game game) const {
    auto it = gameInfo.find(game);
    return it == gameInfo.end() ? nullptr : &it->second;
}

std::optional<std::string> CrossPromo::GetUrl(Game game) const {
    if (const Info* info = GetInfo(game)) return info->url;
    return std::nullopt;
}

bool CrossPromo::CanShowGameInAppStore(Game game) const {
    return game != thisGame && GetInfo(game) != nullptr;
}

void CrossPromo::ShowGameInAppStore(Game game) const {
    // This check also guarantees that GetInfo is not null when its url is read below.
    if (!CanShowGameInAppStore(game)) return;
    platform::StoreService* store = platform::StoreService::Instance();
    if (!store) {
        engine::Debug::LogWarning("[CrossPromo] No store service; the store page was not opened");
        return;
    }
    store->OpenStorePage(GetInfo(game)->url);
}

bool CrossPromo::IsGameInstalled(Game game) const {
    // The running game counts as installed even if it is excluded and has no entry.
    if (game == thisGame) return true;
    const Info* info = GetInfo(game);
    return info && info->isInstalled;
}

void CrossPromo::Draw(const engine::Rect& rect) {
    using engine::Gui;
    Gui::BeginArea(rect);
    pageScroll = Gui::BeginScrollView(pageScroll, CP::LO(1.0f, 1.0f, rect));
    for (const auto& [game, info] : gameInfo) {
        Gui::Label(GameName(game) + (CanShowGameInAppStore(game) ? "  Can show in app store"
                                                                 : "  Cannot show in app store"),
                   CP::LO(0.33f, 0.025f, rect));
        Gui::Label(info.url + "  " + info.bundleId + "  " +
                       (info.isInstalled ? "Installed" : "Not installed"),
                   CP::LO(0.33f, 0.025f, rect));
        // The button is drawn for every entry, including this game's own; ShowGameInAppStore
        // ignores the press where the page cannot be shown.
        if (Gui::Button("Show in app store", CP::LO(0.33f, 0.04f, rect))) ShowGameInAppStore(game);
        Gui::Space(CP::PH(0.03f, rect));
    }
    Gui::EndScrollView();
    Gui::EndArea();
}

bool AndroidIsAppInstalled::IsAppInstalled(const std::string& packageId) {
    platform::StoreService* store = platform::StoreService::Instance();
    // False therefore means either not installed or not known, and an id that fails the format
    // check never reaches the service.
    if (!store || !platform::StoreService::IsPackageId(packageId)) return false;
    return store->IsInstalled(packageId);
}
