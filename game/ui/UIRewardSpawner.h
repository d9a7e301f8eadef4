#pragma once
// Coin and token icons that fly from where a reward was earned to the counters of the top bar. They only
// show the reward: callers credit Currency as they start the icons (or a little later), so the counter
// counts up while the icons arrive.
#include "economy/CurrencyType.h"
#include "foundation/Singleton.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <functional>

namespace engine {
class Transform;
}
class UICoinRewardPool;
class UITokenRewardPool;
class UIReward;

class UIRewardSpawner : public Singleton<UIRewardSpawner> {
public:
    // However large the reward, no more icons than this fly for it.
    static constexpr int MaxIcons = 10;

    engine::Ref<engine::Transform> coinTarget;
    engine::Ref<engine::Transform> tokenTarget;
    engine::Ref<UICoinRewardPool> coinRewardPool;
    engine::Ref<UITokenRewardPool> tokenRewardPool;
    template <class V> void Fields(V& v) {
        v("coinTarget", coinTarget);
        v("tokenTarget", tokenTarget);
        v("coinRewardPool", coinRewardPool);
        v("tokenRewardPool", tokenRewardPool);
    }
    // Seconds between two icons, and of one flight.
    float interval = 0.1f;
    float moveDuration = 1.0f;

    // After `delay` seconds: "+amount" at the counter (when amount > 0), then `count` icons (never more
    // than MaxIcons) from the world position, `interval` apart. Start it on a component of your own.
    engine::Routine SpawnCoins(float delay, engine::Vector3 position, int count, int amount);
    engine::Routine SpawnTokens(float delay, engine::Vector3 position, int count, int amount);

    // One icon from the world position to its counter; back to its pool when it lands.
    void SpawnCoin(engine::Vector3 position);
    void SpawnToken(engine::Vector3 position);

    // Tester actions.
    void Debug_SpawnCoin();
    void Debug_SpawnToken();
    void Debug_Spawn(bool coins, int count);

private:
    template <class Pool>
    void Launch(Pool* pool, const char* what, engine::Vector3 position, engine::Transform* target);
    engine::Routine SpawnCR(CurrencyType type, float delay, engine::Vector3 position, int count, int amount);
    void SpawnReward(UIReward* reward, engine::Vector3 position, engine::Transform* target,
                     std::function<void()> onLanded);
    // Where the tester actions start: the visible screen's position, else the origin.
    engine::Vector3 TesterPosition() const;
};
