#pragma once
// The first-puzzle tutorial, in its least form until it lands: it is on from its start on the tutorial
// puzzle until the player is next home, and guides nothing.
#include "foundation/Singleton.h"

class Tutorial : public Singleton<Tutorial> {
public:
    // True while the tutorial runs.
    static inline bool isOn = false;
    void Begin() { isOn = true; }
    void PuzzleSelected() {}
    void HomeScreenShown() { isOn = false; }
};
