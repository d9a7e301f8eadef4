#pragma once
// Facts about this build of the app, read once at start-up from the platform: whether it was installed
// from a store (live builds report analytics as "all.", others as "dev.") and its version text, which
// also picks the entry of the downloaded per-version configuration.
#include <string>

class App {
public:
    struct Facts {
        std::string version;
        bool installedFromStore = false;
    };

    // Sets the facts; the boot calls it before any component reads them.
    static void Load(const Facts& facts);
    // The same with the platform's own facts.
    static void Load();

    static bool IsLiveBuild() { return isLiveBuild; }
    static const std::string& version() { return version_; }
    static bool isBrackenly() { return true; }

private:
    static inline bool isLiveBuild = false;
    static inline std::string version_;
};
