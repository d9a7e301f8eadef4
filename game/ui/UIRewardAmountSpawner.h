#pragma once
// The "+N" that floats over a counter when currency is credited, in its least form until the reward
// effects land: the routine ends at once and shows nothing. The credit itself never depends on it.
#include "economy/CurrencyType.h"

#include "engine/core/Routine.h"

class UIRewardAmountSpawner {
public:
    static engine::Routine Spawn(float /*delay*/, CurrencyType /*type*/, int /*amount*/) { co_return; }
};
