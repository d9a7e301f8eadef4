#pragma once
// Puts the engine's services in place for a run of the game: the folders, the key-value store in the
// persistent-data folder (flushed when the player shuts down), the launch link, and the hand-over of
// links from a second start.
#include <string>

namespace engine {

class Player;

class AppServices {
public:
    struct Settings {
        std::string dataDir;        // empty: the default persistent-data folder
        std::string assetsDir;      // empty: the assets beside the executable
        std::string link;           // the launch link, if any
        bool launchBrowser = false; // open web pages for real (the windowed game)
        bool offline = false;       // --offline: the network counts as unreachable
    };

    // False when the game is already running on this data folder and the link was handed to it:
    // this start should end there.
    static bool Start(Player& player, const Settings& settings);
};

} // namespace engine
