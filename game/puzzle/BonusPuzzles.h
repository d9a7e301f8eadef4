#pragma once
// The bonus puzzle slots, in their least form until the feature lands: no find is ever being shown.
#include "foundation/Singleton.h"

class BonusPuzzles : public Singleton<BonusPuzzles> {
public:
    bool IsShowingBonusPuzzleFound() const { return false; }
};
