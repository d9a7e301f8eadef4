#pragma once
// How a reward popup holds its coins and tokens as pending currency, sends their icons flying to the
// counters and credits them, so every reward popup pays the same way.
#include "economy/Currency.h"

#include "engine/math/Vector3.h"

namespace engine {
class Component;
}

class RewardCredit {
public:
    // Adds each positive amount to what's pending under the id.
    static void AddPending(Currency::PendingId id, int coins, int tokens);
    // Flies at most ten icons of each positive amount from its position, on routines of the host.
    static void LaunchIcons(engine::Component& host, engine::Vector3 coinsFrom, engine::Vector3 tokensFrom,
                            int coins, int tokens);
    // Clears what's pending under the id and raises the balances by the amounts, in one step, so the
    // reward is never in neither. False (with a log line naming `owner`) when there is no currency.
    static bool Credit(const char* owner, Currency::PendingId id, int coins, int tokens);
};
