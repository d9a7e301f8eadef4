#pragma once
// The game's command line. Add an option by adding a field to CommandLineOptions and a row to the
// option table in CommandLine.cpp (name, value name, help text, how to store it).
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CommandLineOptions {
    bool headless = false;                         // --headless: no window
    std::optional<std::pair<int, int>> screenSize; // --screen-size WxH: the headless screen's pixels
    std::optional<long> frames;                    // --frames N: stop after N frames and exit 0
    std::optional<double> fixedStep; // --fixed-step S: virtual clock advancing S seconds per frame
    std::string dataDir;             // --data-dir DIR: persistent-data folder (empty: the default)
    std::string assetsDir;           // --assets-dir DIR: assets folder (empty: beside the executable)
    std::string remoteConfig;        // --remote-config FILE: remote-config values (empty: the data folder's)
    std::string cloudDir;   // --cloud-dir DIR: the sign-in and cloud stand-ins' folder (empty: <data>/cloud)
    std::string link;       // --link URL: launch link
    std::string screenshot; // --screenshot FILE: PNG of the last frame
    std::string input;      // --input FILE: input script to play
    bool offline = false;   // --offline: the network counts as unreachable
    bool realTime = false;  // --real-time: a headless run on a fixed step keeps the frame rate
    bool verbose = false;   // --verbose: developers' traces on stderr (development builds)
    std::string devScene;   // --dev-scene NAME: development builds: start on that development scene
    std::optional<long> openPuzzle; // --open-puzzle N: development: open puzzle N on the crossword screen
    std::optional<std::string> location; // --location CC[-RR]|none: where the player is (none: unknown)
    std::string privacyPopup;            // --privacy-popup view|revoke: development: show that privacy popup
    std::optional<long>
        openedFromNotification; // --opened-from-notification ID: as if that reminder was tapped
    bool help = false;          // --help
};

class CommandLine {
public:
    struct Result {
        CommandLineOptions options;
        std::string error; // empty when the line was understood
        bool Ok() const { return error.empty(); }
    };

    // Accepts "--name value" and "--name=value".
    static Result Parse(const std::vector<std::string>& args);
    static Result Parse(int argc, char** argv);
    // The --help text.
    static std::string Usage(const std::string& program = "pictogrid");
};
