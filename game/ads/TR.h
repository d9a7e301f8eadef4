#pragma once
// The survey wall, in its least form until the partner offers land: no placement is ever available.
#include "devtools/DevLogger.h"
#include "engine/core/Event.h"

#include <string>

class TR {
public:
    // The module's developer log (written only in development builds).
    static inline const DevLogger DL{"TR"};
    // Shows the placement's survey wall ("tokens" or "coins"); false when none can show.
    static bool ShowSurveyWall(const std::string& placement) {
        (void)placement;
        return false;
    }
    static bool IsSurveyWallAvailable(const std::string&) { return false; }
    // No survey-wall settings on this platform: the shop keeps the wall switched off.
    static constexpr bool isDummy = true;
    // Raised when a placement becomes ready (never, in this form).
    static inline engine::Event<> OnSurveyWallAvailableEvent;
};
