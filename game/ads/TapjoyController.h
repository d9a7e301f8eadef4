#pragma once
// The offer wall, in its least form until the partner offers land: no wall is ever available here.
#include "engine/core/Event.h"

#include <functional>
#include <string>

class TapjoyController {
public:
    // Shows the wall and tells `onClosed` once it has closed. Returns false, and never calls back, when
    // the wall cannot be shown, so callers that paused something can resume it at once.
    static bool ShowTapjoyOfferwall(std::function<void()> onClosed) {
        (void)onClosed;
        return false;
    }
    static bool IsPlacementAvailable(const std::string&) { return false; }
    // Raised when a placement becomes ready (never, in this form).
    static inline engine::Event<> onPlacementAvailable;
};
