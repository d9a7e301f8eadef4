#pragma once
// The older offer-wall wrapper switched off on this platform: every operation answers false.
#include "ads/TJSystem.h"

class DummyTJ : public TJSystem {
public:
    bool isDummy() const override { return true; }
};
