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

    enum class Outcome {
        Run,            // the game runs
        HandedOver,     // already running on this data folder: the link went to it; end this start
        AlreadyRunning, // already running on this data folder, no link to hand over; end this start
        LockFailed,     // the single-instance lock can't be taken: whether a game runs is unknown; end
    };
    // One game per data folder: a second start never touches the running one's saved data.
    static Outcome Start(Player& player, const Settings& settings);
};

} // namespace engine
