#pragma once
// The privacy step before a partner's wall: the privacy flow's view popup when its rules call for it, with
// the UI input on meanwhile so the popup can be answered, then the input back as the caller left it.
#include "engine/core/Routine.h"

class PartnerPrivacyStep {
public:
    // Awaited by the routine that shows the wall; ends when the privacy flow's view step has run.
    static engine::Routine Run();
};
