#pragma once
// The label's apps: a fixed table of their store pages and package ids, and whether each is installed on
// this device (fixed when the table is built). The boot overlay's sibling buttons and the classic map's
// advert tile open store pages through it.
#include "devtools/IControlPanelDrawer.h"
#include "foundation/Singleton.h"

#include "engine/math/Vector2.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class CrossPromo : public Singleton<CrossPromo>, public IControlPanelDrawer {
public:
    enum class Game {
        PuzzleKite = 1,
        WordGrove = 2,
        LetterFall = 3,
        TileHarbor = 4,
        QuizMeadow = 5,
        ClueLantern = 6,
        WordOrchard = 7,
        Pictogrid = 8,
        LetterLoom = 9,
        GridHarvest = 10,
        SpellPebble = 11,
    };
    static constexpr int GameCount = 11;

    struct Settings {
        std::vector<Game> excludeGames;
    };
    struct DevSettings {
        std::vector<Game> installedGames; // not read here: the store service answers
    };
    struct Info {
        Game game = Game::Pictogrid;
        std::string url;      // "market://details?id=" + bundleId
        std::string bundleId; // package id
        bool isInstalled = false;
    };

    // The enumeration name ("WordGrove"); the number as text for a value outside the list.
    static std::string GameName(Game game);
    // The app's package id: the label's prefix and the app's short code ("net.pictogrid.wordgrove").
    static std::string PackageId(Game game);

    Game thisGame = Game::Pictogrid;
    Settings iOS, amazon, google;
    DevSettings devSettings;

    void Awake() override;
    void Start() override;

    Game ThisGame() const { return thisGame; }
    const Info* GetInfo(Game game) const;
    std::optional<std::string> GetUrl(Game game) const;
    bool CanShowGameInAppStore(Game game) const;
    void ShowGameInAppStore(Game game) const;
    bool IsGameInstalled(Game game) const;

    void Init() override {}
    void Draw(const engine::Rect& rect) override;

private:
    std::map<Game, Info> gameInfo;
    engine::Vector2 pageScroll;
};

// Whether a package is installed, through the store service (false without one, or for an id that is
// not a package id).
class AndroidIsAppInstalled {
public:
    static bool IsAppInstalled(const std::string& packageId);
};
