#pragma once
// The survey wall, in its least form until the partner offers land: no placement is ever available.
#include <string>

class TR {
public:
    // Shows the placement's survey wall ("tokens" or "coins"); false when none can show.
    static bool ShowSurveyWall(const std::string& placement) {
        (void)placement;
        return false;
    }
    static bool IsSurveyWallAvailable(const std::string&) { return false; }
};
