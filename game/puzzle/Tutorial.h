#pragma once
// The first-puzzle tutorial, in its least form until it lands: it never runs.
#include "foundation/Singleton.h"

class Tutorial : public Singleton<Tutorial> {
public:
    // True while the tutorial runs.
    static inline bool isOn = false;
    void HomeScreenShown() {}
};
