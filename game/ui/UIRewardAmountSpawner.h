#pragma once
// The "+N" that rises at a counter when currency is credited. It only shows the amount: the balance and
// the counter's count-up come from Currency, so a caller credits first and starts this beside it.
#include "economy/CurrencyType.h"
#include "foundation/Singleton.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}
class UIRewardAmount;
class UIRewardAmountPool;

class UIRewardAmountSpawner : public Singleton<UIRewardAmountSpawner> {
public:
    // The two counters of the top bar.
    engine::Ref<engine::Transform> coinTransform;
    engine::Ref<engine::Transform> tokenTransform;
    engine::Ref<UIRewardAmountPool> rewardAmountPool;
    template <class V> void Fields(V& v) {
        v("coinTransform", coinTransform);
        v("tokenTransform", tokenTransform);
        v("rewardAmountPool", rewardAmountPool);
    }

    // After `delay` seconds, "+amount" rises at the counter of that currency; nothing for an amount of 0
    // or less. Start it on a component of your own; it ends once the text has faded.
    static engine::Routine Spawn(float delay, CurrencyType type, int amount);

    // Tester action: the same, run on the spawner.
    void Debug_Spawn(float delay, CurrencyType type, int amount);

private:
    // Starts a text rising; it goes back to its pool when it has faded. Null when it can't be shown.
    UIRewardAmount* Show(CurrencyType type, int amount);
};
