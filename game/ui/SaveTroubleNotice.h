#pragma once
// Tells the player once a session, in a message popup, when their progress can't be written (the data
// folder or its disk refuses the save store), and at boot when their save could not be read and was
// kept aside under another name. It waits for a quiet moment: no popup up, no tutorial.
#include "foundation/BaseSceneComponent.h"

#include "engine/core/Routine.h"

class SaveTroubleNotice : public BaseSceneComponent {
public:
    void Start() override;

    // True once the notice was shown in this run.
    static bool Shown() { return shown; }

private:
    engine::Routine WatchCR();
    static inline bool shown = false;
    static inline bool toldDamaged = false;
};
